#pragma once

#include "store/pileup_store.h"
#include "review/clip_playback.h"
#include "review/run_review.h"

#include <QDialog>
#include <QList>

class IAudioPlayer;
class IMessageBoxes;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class TChartPanel;

// "Review a Run": one run of a pileup against the pileup's calls, counted as
// the score counts them: the calls right, missed (with the seconds they were
// sent at and a Play button when the pileup has an answer key) and not in the
// pileup (with the calls they most likely were), the characters, and a chart
// of calls copied over the pileup. It shows what the core works out and
// forwards its events; created once, each run() opens it for a pileup.
class TfmReviewRun : public QDialog
{
    Q_OBJECT

public:
    TfmReviewRun(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent = nullptr);

    // Lists the pileup's runs on this machine, shows the review of the run
    // named `lastRunName` (the run just ended) or else of the newest run, and
    // returns when the window is closed. Reviews and charts are saved into
    // `saveFolder`. Without a run to review the reason is shown instead.
    void run(const TPileupStore &store, const TPileupName &pileup, const QString &lastRunName,
             const QString &saveFolder);

    const QList<TReviewRun> &runs() const { return m_runs; }
    const TRunReview &review() const { return m_review; }
    const TClipPlayback &playback() const { return m_playback; }

    // Closing by any road stops what this window plays.
    void done(int result) override;

public Q_SLOTS:
    // Public so that a test can drive them without waiting or clicking.
    void cbRunChange(int index);
    void lvMissedSelect();
    void bnPlayClick();
    void bnStopPlayClick();
    void tmPlayTimer();
    void bnSaveCsvClick();
    void bnSaveChartClick();

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QComboBox *cbRun;
    QLabel *lblCounts;
    QTabWidget *m_tabs;
    QGroupBox *gbRight;
    QGroupBox *gbMissed;
    QGroupBox *gbWrong;
    QListWidget *lvRight;
    QTableWidget *lvMissed;
    QComboBox *cbSending;
    QPushButton *bnPlay;
    QPushButton *bnStopPlay;
    QLabel *lblPlaying;
    QLabel *lblKeyNote;
    QTableWidget *lvWrong;
    QLabel *lblMarks;
    QTableWidget *lvCharacters;
    QListWidget *lvConfusions;
    TChartPanel *chCalls;
    QPushButton *bnSaveChart;
    QPushButton *bnSaveCsv;
    QPushButton *bnClose;
    QLabel *lblSaved;
    QTimer *tmPlay;

    QWidget *buildCallsTab();
    QWidget *buildCharactersTab();
    QWidget *buildChartTab();
    // Shows the page `step` pages on, round the ends.
    void turnPage(int step);
    void showReview();
    void fillMissed();
    void fillWrong();
    void fillCharacters();
    void showPlaying();
    const TMissedCall *selectedMissed() const;

    IMessageBoxes &m_messages;
    TClipPlayback m_playback;
    std::optional<TPileupName> m_pileup;
    QString m_saveFolder;
    TPileupStore m_store{QString(), QString()};
    QList<TReviewRun> m_runs;
    TRunReview m_review;
};
