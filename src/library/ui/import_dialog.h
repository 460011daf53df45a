#pragma once

#include "common/name_list.h"
#include "library/pileup_import.h"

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

// "Import a Pileup": the name the pileup gets in this store, the root folder
// of the export tree, and the seconds of introduction a player may skip,
// found by listening to the tree's audio. The dialog only collects and
// checks; ImportPileup copies the tree. Created once; the fields keep their
// contents from one use to the next.
class TfmImport : public QDialog
{
    Q_OBJECT

public:
    TfmImport(IMessageBoxes &messages, IAudioPlayer &audio, QWidget *parent = nullptr);

    // Shows the dialog modally. `takenNames` are the names the pileup may not
    // have (TakenPileupNames). Gives the entries when the dialog was closed
    // with Import, nothing otherwise.
    std::optional<TPileupImport> run(const TNameList &takenNames);

    bool isAccepted() const { return m_isAccepted; }
    TPileupImport entries() const;
    const QString &foundAudioFile() const { return m_foundAudioFile; }
    const QString &foundValidCallsFile() const { return m_foundValidCallsFile; }

    // Asks for the root folder; empty when cancelled. Tests replace it.
    std::function<QString(QWidget *parent, const QString &startFolder)> chooseFolder;

    // Closing by any road stops the audio and the counter.
    void done(int result) override;

public Q_SLOTS:
    // Public so that a test can count seconds without waiting.
    void tmSkipSecsTimer();
    void bnApplyClick();

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QLabel *lblPileupName;
    QLineEdit *ebPileupName;
    QLabel *lblRootDir;
    QLineEdit *ebRootDir;
    QPushButton *bnBrowseRoot;
    TIntroSkipGroup *gbSkipSecs;
    QPushButton *bnApply;
    QPushButton *bnCancel;
    TFilePanelsBar *sbarFiles;

    QWidget *buildEntries();
    QLayout *buildButtons();
    void ebRootDirChange();
    void bnBrowseRootClick();
    QString browseStart() const;

    IMessageBoxes &m_messages;
    TNameList m_takenNames = TNameList::sortedUnique();
    TTreeFileLookup m_lookup;
    QString m_foundAudioFile;
    QString m_foundValidCallsFile;
    QString m_lastChosenFolder;
    bool m_isAccepted = false;
};
