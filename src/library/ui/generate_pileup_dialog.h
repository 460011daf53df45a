#pragma once

#include "common/name_list.h"
#include "library/pileup_generation.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class IMessageBoxes;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// "Generate a Practice Pileup": the new pileup's name, a difficulty preset
// and every setting of it, the seed, the length and the rest, and a club's
// list of calls if wanted. Generate checks the entries as defining does,
// then runs a TPileupGenerationJob a step at a time, showing its progress,
// and closes once the pileup is written and registered. Cancel (or Esc)
// stops a generation before anything is written. Created once; the fields
// keep their contents from one use to the next.
class TfmGeneratePileup : public QDialog
{
    Q_OBJECT

public:
    TfmGeneratePileup(IMessageBoxes &messages, QWidget *parent = nullptr);
    ~TfmGeneratePileup() override;

    // Shows the dialog modally. `takenNames` are the names the pileup may
    // not have (TakenPileupNames); the pileup goes into `store`, its row into
    // the score history and its backup; the file picker opens in
    // `browseFolder`. Gives what was generated, or nothing when the dialog
    // was closed without a pileup.
    std::optional<TGenerationOutcome> run(const TNameList &takenNames, const TPileupStore &store,
                                          const QString &scoreHistoryFile, const QString &scoreHistoryBackupFile,
                                          const QString &browseFolder);

    // The entries as they stand.
    TPileupRequest request() const;
    // Puts settings into the fields (not the call list).
    void setSettings(const TPileupSettings &settings);
    bool isGenerating() const { return m_job != nullptr; }

    // Asks for a file to open; empty when cancelled. Tests replace it.
    std::function<QString(QWidget *parent, const QString &startFolder, const QString &filter)> chooseOpenFile;

    // Closing by any road stops a generation under way.
    void done(int result) override;

public Q_SLOTS:
    void bnGenerateClick();
    // One step of the generation; public so that a test can step it.
    void tmStepTimer();

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QLineEdit *ebPileupName;
    QComboBox *cbPreset;
    QLabel *lblPresetNote;
    QGroupBox *gbPileup;
    QSpinBox *seSeed;
    QPushButton *bnNewSeed;
    QSpinBox *seLength;
    QSpinBox *seIntro;
    QSpinBox *seCalls;
    QSpinBox *sePlayers;
    QLineEdit *ebCallList;
    QPushButton *bnBrowseCallList;
    QGroupBox *gbCallers;
    QSpinBox *seMinWpm;
    QSpinBox *seMaxWpm;
    QSpinBox *seMinGroup;
    QSpinBox *seMaxGroup;
    QSpinBox *sePitch;
    QSpinBox *sePitchSpread;
    QSpinBox *seZeroBeat;
    QSpinBox *seLevelSpread;
    QSpinBox *seHandSent;
    QSpinBox *seKeyFaults;
    QGroupBox *gbBand;
    QSpinBox *seFilter;
    QSpinBox *seNoise;
    QSpinBox *seFading;
    QSpinBox *seFlutter;
    QSpinBox *seCrashes;
    QSpinBox *seNearby;
    QProgressBar *pbProgress;
    QLabel *lblStage;
    QPushButton *bnGenerate;
    QPushButton *bnCancel;
    QTimer *tmStep;

    QWidget *buildPileupGroup();
    QWidget *buildCallersGroup();
    QWidget *buildBandGroup();
    QSpinBox *spin(const QString &name, int low, int high, const QString &suffix = {});
    void cbPresetChange(int index);
    void settingChanged();
    void bnBrowseCallListClick();
    void setEntriesEnabled(bool enabled);
    void showPresetOf(const TPileupSettings &settings);

    IMessageBoxes &m_messages;
    TNameList m_takenNames = TNameList::sortedUnique();
    std::unique_ptr<TPileupStore> m_store;
    QString m_scoreHistoryFile;
    QString m_scoreHistoryBackupFile;
    QString m_browseFolder;
    std::unique_ptr<TPileupGenerationJob> m_job;
    std::optional<TGenerationOutcome> m_outcome;
    bool m_applyingPreset = false;
};
