#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder tree for tests: files are real files on disk.
class TempTree
{
public:
    TempTree();

    const QString &root() const { return m_root; }
    QString path(const QString &relative) const;

    // Writes bytes to a file, creating its folders.
    QString writeBytes(const QString &relative, const QByteArray &bytes);
    // Writes lines, each followed by CR LF, as UTF-8 without a mark.
    QString writeLines(const QString &relative, const QStringList &lines);
    QString makeFolder(const QString &relative);
    // Entries a reader must not take for files: a FIFO (opening it blocks
    // until a writer comes), a Unix socket, a symbolic link to `target`.
    QString makeFifo(const QString &relative);
    QString makeSocket(const QString &relative);
    QString makeLink(const QString &relative, const QString &target);
    // A file in the folder whose name is the raw bytes given, which need not
    // be valid UTF-8 (a file copied from a system with another code page).
    void writeRawName(const QString &folder, const QByteArray &name, const QByteArray &bytes);
    // A file of `size` bytes that takes no room on disk (all zero bytes).
    QString makeSparse(const QString &relative, qint64 size);

    QByteArray readBytes(const QString &relative) const;
    // The file's lines (CR LF, LF or CR); empty when it does not exist.
    QStringList readLines(const QString &relative) const;
    bool exists(const QString &relative) const;
    // Every file and folder in the tree, as sorted relative paths: compare two
    // listings to see that nothing was added or removed anywhere.
    QStringList listAll() const;

    static void setModified(const QString &absolutePath, const QDateTime &time);

private:
    QTemporaryDir m_dir;
    QString m_root;
};
