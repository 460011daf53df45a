/*
 * Asks whether the program runs as admin and backs a Yes by actually creating a file in the
 * program folder.
 */
#include "admin_question.h"

#include "common/file_system.h"
#include "common/message_boxes.h"

#include <QTemporaryFile>

bool CanWriteInFolder(const QString &folder)
{
    if (!folderExists(folder))
        return false;
    // QTemporaryFile fills the XXXXXX with unique characters and deletes the probe when it goes
    // out of scope.
    QTemporaryFile probe(joinPath(resolvePath(folder), QStringLiteral(".quorvex-write-probe-XXXXXX")));
    return probe.open();
}

bool ConfirmRunningAsAdmin(IMessageBoxes &messages, const QString &programFolder)
{
    switch (messages.askYesNoCancel(AdminTexts::Question)) {
    case TAnswer::Yes:
        if (CanWriteInFolder(programFolder))
            return true;
        messages.askOkCancel(AdminTexts::Restart);
        return false;
    case TAnswer::No:
        messages.askOkCancel(AdminTexts::Restart);
        return false;
    default:
        return false;
    }
}
