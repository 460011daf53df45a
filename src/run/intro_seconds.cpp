#include "intro_seconds.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

int IntroSeconds(const QString &scoreHistoryFile, const QString &pileup)
{
    TTextFile file;
    if (!fileExists(scoreHistoryFile) || !readTextFile(scoreHistoryFile, &file))
        return 0;
    int seconds = 0;
    for (const QString &line : std::as_const(file.lines)) {
        const QStringList fields = splitTokens(line, u",");
        // The row must be the pileup's own: a name that merely contains the
        // pileup's name ("Alpha" for "Alph") belongs to another pileup.
        if (fields.isEmpty() || !sameName(fields.first(), pileup))
            continue;
        seconds = static_cast<int>(leadingInteger(fields.last()));
    }
    return seconds;
}
