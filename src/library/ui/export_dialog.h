#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class IMessageBoxes;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeView;
class TNameList;
class TPileupStore;

// Chooses the folder a pileup is exported to: a tree of the file system's
// folders, the files of the chosen one, and a box to create a sub-folder. The
// dialog keeps its folder from one use to the next.
class TfmExport : public QDialog
{
    Q_OBJECT

public:
    explicit TfmExport(IMessageBoxes &messages, QWidget *parent = nullptr);

    // The command "Export the Current Pileup": checks that a pileup is
    // active, asks for the folder, and exports there after the confirmation.
    void ExportCurrentPileup(const TPileupStore &store, const QString &activePileup, const TNameList &pileupNames);

    // Shows the dialog modally for the pileup; the chosen folder when closed
    // with "Export", nothing when cancelled.
    std::optional<QString> run(const QString &pileup);
    bool isAccepted() const { return m_isAccepted; }

    // The folder chosen in the tree; the dialog opens on it the next time.
    const QString &currentFolder() const { return m_folder; }
    void setCurrentFolder(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *moInstruct;
    QTreeView *ExportDirectoryListBox1;
    QListView *ExportFileListBox1;
    QLineEdit *ebSubdir;
    QToolButton *bbSubDir;
    QPushButton *bnExport;
    QPushButton *bnCancel;

    void keepCurrentInView();
    void ExportDirectoryListBox1Change(const QModelIndex &current);
    void bbSubDirClick();
    void bnExportClick();
    void showFiles();

    IMessageBoxes &m_messages;
    QFileSystemModel *m_folders;
    QFileSystemModel *m_files;
    QString m_folder;
    bool m_isAccepted = false;
    bool m_followCurrent = false;
};
