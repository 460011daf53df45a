/*
 * Turns a pileup's ranked logs into the text rows the scoreboard window shows, and writes those
 * rows out as CSV. BuildPileupScoreboard resets the board, sets the caption and folders, ranks the
 * logs through RankPileupScores, and adds the rows and the winner sentence only when ranking
 * succeeds. IsHighlightedRow and PaperLogRevisionOf then work from a row's player and time stamp
 * joined by "_".
 */
#include "scoreboard.h"

#include "common/file_system.h"
#include "common/text_file.h"
#include "store/pileup_store.h"
#include "scoring/ranked_runs.h"
#include "scoring/score_history.h"

QStringList ScoreboardColumnTitles()
{
    return {QStringLiteral("Rank"),  QStringLiteral("Player"), QStringLiteral("Time Stamp"),
            QStringLiteral("Calls"), QStringLiteral("Chars*"), QStringLiteral("Logging Method")};
}

QList<TScoreboardRow> ScoreboardRows(const TPlayerScoreList &scores)
{
    QList<TScoreboardRow> rows;
    for (int i = 0; i < scores.count(); ++i) {
        const TPlayerScore *score = scores.at(i);
        // The rank comes from the loop position alone, so the list must arrive in rank order. The
        // two logging-method texts made here are the ones PaperLogRevisionOf tests against.
        rows.append({QString::number(i + 1), score->GetPlayer(), score->GetTimeStamp(),
                     QString::number(score->GetCallsCopied()), QString::number(score->GetCharsInCalls()),
                     score->GetIsComputerLog() ? QStringLiteral("Computer Log") : QStringLiteral("Paper Log")});
    }
    return rows;
}

TStatus BuildPileupScoreboard(const TPileupStore &store, const QString &scoreHistoryFile, const TPileupName &pileup,
                              TScoreboard *board)
{
    *board = TScoreboard();
    board->caption = QStringLiteral("Scores for ") + pileup.text();
    board->logsFolder = store.logsFolder(pileup);
    board->paperLogsFolder = store.paperLogsFolder(pileup);
    TPlayerScoreList scores;
    const TStatus ranked = RankPileupScores(store, pileup, scores);
    if (!ranked)
        return ranked;
    board->rows = ScoreboardRows(scores);
    board->winnerSummary = FindWinnerSummary(scoreHistoryFile, pileup.text());
    return ranked;
}

bool IsHighlightedRow(const TScoreboardRow &row, const QString &highlightName)
{
    return row.logName() == highlightName;
}

std::optional<TPaperLogRevision> PaperLogRevisionOf(const TScoreboardRow &row, const QString &logsFolder,
                                                    const QString &paperLogsFolder)
{
    // Any logging-method text other than "Computer Log" is handled as a paper log.
    if (sameName(row.loggingMethod, QStringLiteral("Computer Log")))
        return std::nullopt;
    const QString logName = row.logName();
    const QString fileName = logName + QStringLiteral(".log");
    // Both paths use the same file name in different folders, e.g. player "P" with time stamp "T"
    // gives "P_T.log" under the paper-logs folder and under the logs folder.
    return TPaperLogRevision{logName, childPath(paperLogsFolder, fileName), childPath(logsFolder, fileName)};
}

QStringList ScoreboardCsvLines(const QList<TScoreboardRow> &rows)
{
    QStringList lines = {QStringLiteral("Rank,Player,TimeStamp,CallsCopied,CharsInCalls,Logging Method")};
    for (const TScoreboardRow &row : rows)
        lines.append(row.cells().join(u','));
    return lines;
}

TStatus WriteScoreboardCsv(const QString &file, const QList<TScoreboardRow> &rows)
{
    // Checked before writing, so an empty board never replaces a file that already exists.
    if (rows.isEmpty())
        return TProblem::error(NoScoreboardDataText);
    QString error;
    if (!writeTextFile(file, ScoreboardCsvLines(rows), TextEncoding::Utf8, &error))
        return TProblem::error(error);
    return TStatus::done();
}
