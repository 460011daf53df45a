// Score-history rows and the start-up merge of the backup with the installed
// copy. Input: the backup's bytes, 0x1E, the installed copy's bytes.

#include "fuzz_support.h"

#include "common/file_system.h"
#include "common/text_tokens.h"
#include "scoring/score_history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::partsOf(fuzz::bytesOf(data, size), 2);
    TNameList backup;
    TextEncoding encoding = TextEncoding::Utf8;
    backup.addLines(splitTextLines(decodeText(parts.at(0), &encoding)));
    backup.setEncoding(encoding);
    const QStringList installed = fuzz::linesOf(parts.at(1));

    for (const QString &line : backup.lines() + installed) {
        const THistory row(line);
        FUZZ_CHECK(!row.WinnerSentence().isEmpty());
        FUZZ_CHECK(row.Event.isEmpty() || row.HasEvent(row.Event.toLower()));
        FUZZ_CHECK(row.TopMinusAverage <= 0xFFFFFFFFu);
    }

    const TNameList merged = TScoreHistoryFile::Merge(backup, installed);
    const QStringList &rows = merged.lines();
    for (qsizetype i = 1; i < rows.size(); ++i)
        FUZZ_CHECK(compareNames(rows.at(i - 1), rows.at(i)) < 0);
    for (const QString &line : backup.lines())
        FUZZ_CHECK(merged.contains(line));
    for (const QString &line : installed) {
        const QString pileup = firstCommaField(line);
        FUZZ_CHECK(std::any_of(rows.cbegin(), rows.cend(),
                               [&pileup](const QString &row) { return sameName(firstCommaField(row), pileup); }));
    }
    // The next start, with the same installed copy, changes nothing.
    FUZZ_CHECK(TScoreHistoryFile::Merge(merged, installed).lines() == rows);
    return 0;
}
