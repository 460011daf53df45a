/*
 * Works out the texts of the define and import dialogs' file panels: whether a typed path names a
 * file, how many calls a valid-calls file holds, and the audio length in whole seconds.
 */
#include "pileup_file_panels.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

#include <QDir>

bool NamesExistingFile(const QString &path)
{
    return QDir::isAbsolutePath(path) && fileExists(path);
}

int CountValidCalls(const QString &validCallsFile)
{
    TTextFile file;
    if (!readTextFile(validCallsFile, &file))
        return -1;
    int count = 0;
    for (const QString &line : std::as_const(file.lines)) {
        // A line counts only when something is left after trimControls.
        if (!trimControls(line).isEmpty())
            ++count;
    }
    return count;
}

QString ValidCallsPanelText(const QString &validCallsFile)
{
    if (!NamesExistingFile(validCallsFile))
        return FilePanelTexts::NoValidCalls;
    const int count = CountValidCalls(validCallsFile);
    if (count < 0)
        return FilePanelTexts::ValidCallsUnreadable;
    return QStringLiteral("There are %1 calls to copy").arg(count);
}

QString AudioLengthPanelText(qint64 lengthMs)
{
    // Rounds up, and treats a negative length as zero: 1001 ms gives 2 seconds, 1000 ms gives 1,
    // and -5 gives 0.
    const qint64 seconds = (std::max<qint64>(0, lengthMs) + 999) / 1000;
    return QStringLiteral("The audio file is %1 seconds long").arg(seconds);
}
