#pragma once

#include "common/name_list.h"
#include "library/pileup_definition.h"

#include <QDialog>

#include <functional>
#include <optional>

class IAudioPlayer;
class IMessageBoxes;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TFilePanelsBar;
class TIntroSkipGroup;

// "Define a New Pileup": the new pileup's name, its valid-calls and audio
// files, and the seconds of introduction a player may skip, found by
// listening to the audio. The dialog only collects and checks; DefinePileup
// writes the pileup. Created once; the fields keep their contents from one
// use to the next.
class TfmDefinePileup : public QDialog
{
    Q_OBJECT

public:
    TfmDefinePileup(IMessageBoxes &messages, IAudioPlayer &audio, QWidget *parent = nullptr);

    // Shows the dialog modally. `takenNames` are the names the pileup may not
    // have (TakenPileupNames); the file pickers open in `browseFolder`. Gives
    // the entries when the dialog was closed with Apply, nothing otherwise.
    std::optional<TPileupDefinition> run(const TNameList &takenNames, const QString &browseFolder);

    bool isAccepted() const { return m_isAccepted; }
    TPileupDefinition definition() const;

    // Asks for a file to open; empty when cancelled. Tests replace it.
    std::function<QString(QWidget *parent, const QString &startFolder, const QString &filter)> chooseOpenFile;

    // Closing by any road stops the audio and the counter.
    void done(int result) override;

public Q_SLOTS:
    // Public so that a test can count seconds without waiting.
    void tmSkipSecsTimer();
    void bnApplyClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QLabel *lblPileupName;
    QLineEdit *ebPileupName;
    QLabel *lblValidCalls;
    QLineEdit *ebValidCalls;
    QPushButton *bnBrowseCalls;
    QLabel *lblAudioFile;
    QLineEdit *ebAudioFile;
    QPushButton *bnBrowseAudio;
    TIntroSkipGroup *GroupBox1;
    QPushButton *bnApply;
    QPushButton *bnCancel;
    TFilePanelsBar *sbarFiles;

    QWidget *buildEntries();
    QLayout *buildButtons();
    void ebValidCallsChange();
    void ebAudioFileChange();
    void bnBrowseCallsClick();
    void bnBrowseAudioClick();
    void pickInto(QLineEdit *field, const QString &filter, void (TfmDefinePileup::*changed)());

    IMessageBoxes &m_messages;
    TNameList m_takenNames = TNameList::sortedUnique();
    QString m_browseFolder;
    bool m_isAccepted = false;
};
