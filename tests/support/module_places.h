#pragma once

#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// Whether a file whose path holds `library` is mapped into this process
// (Linux: /proc/self/maps); how the module tests see a library load.
inline bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(library);
}

// A program folder beside its module (the build and portable folders) and the
// bin folder of an installation whose library folder holds it: `builtModule`
// copied into both. Gives the two program folders, or none when a copy fails.
inline QStringList ProgramFoldersWithModule(TempTree &tree, const QString &builtModule)
{
    const QString fileName = QFileInfo(builtModule).fileName();
    const QStringList copies = {tree.path(QStringLiteral("portable/") + fileName),
                                tree.path(QStringLiteral("usr/" QUORVEX_MODULE_INSTALL_DIR "/") + fileName)};
    for (const QString &copy : copies) {
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(builtModule, copy))
            return {};
    }
    return {tree.path(QStringLiteral("portable")), tree.makeFolder(QStringLiteral("usr/bin"))};
}

// What may lie where one of the program's modules should be without being a
// module it can load. The sound and chart module tests run every case through
// their own module, each showing how it carries on without.
struct TNoModuleCase
{
    enum class TKind { Missing, Folder, Fifo, NotAnObject, WithoutTheEntry };

    const char *label;
    TKind kind;

    // Makes it in `tree` where the module `fileName` would lie and gives its
    // path; `otherObject` is a shared object that lacks the module's entry.
    QString make(TempTree &tree, const QString &fileName, const QString &otherObject) const
    {
        switch (kind) {
        case TKind::Missing:
            return tree.path(fileName);
        case TKind::Folder:
            return tree.makeFolder(fileName);
        case TKind::Fifo:
            return tree.makeFifo(fileName);
        case TKind::NotAnObject:
            return tree.writeBytes(fileName, "not a shared object\n");
        case TKind::WithoutTheEntry:
            return otherObject;
        }
        return {};
    }

    // What the reason the program gives names: the file looked for, the
    // loader's complaint about it, or the entry it lacks.
    QString reason(const QString &fileName, const char *entry) const
    {
        switch (kind) {
        case TKind::NotAnObject:
            return fileName;
        case TKind::WithoutTheEntry:
            return QStringLiteral("no %1 in").arg(QLatin1String(entry));
        default:
            return QStringLiteral("no %1 in").arg(fileName);
        }
    }
};

inline const TNoModuleCase NoModuleCases[] = {
    {"Missing", TNoModuleCase::TKind::Missing},
    {"AFolder", TNoModuleCase::TKind::Folder},
    {"AFifo", TNoModuleCase::TKind::Fifo},
    {"NotAnObject", TNoModuleCase::TKind::NotAnObject},
    {"WithoutTheEntry", TNoModuleCase::TKind::WithoutTheEntry},
};

inline std::string NoModuleCaseName(const ::testing::TestParamInfo<TNoModuleCase> &info)
{
    return info.param.label;
}
