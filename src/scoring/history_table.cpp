/*
 * Orders, formats and loads the rows of the score-history table and decides what a chosen row may
 * do. CompareHistory gives a three-way result (negative, zero, positive) that SortHistory hands to
 * the list's sort; each column has its own key, and most fall back to top score highest first.
 * HistoryRowCells turns one row into the seven cell texts in column order, while
 * ConfirmHistoryStart and WinnerLookupAddress act on a chosen row or winner.
 */
#include "history_table.h"

#include "common/file_system.h"
#include "common/message_boxes.h"
#include "common/text_tokens.h"
#include "store/pileup_name.h"
#include "scoring/practice_history.h"

namespace {

// Highest first.
int descending(quint32 a, quint32 b)
{
    if (a == b)
        return 0;
    // For a=90 and b=70 this gives -1, so 90 sorts before 70.
    return a > b ? -1 : 1;
}

// Rows without the flag come first.
int flagThenTop(bool a, bool b, const THistory &x, const THistory &y)
{
    // With a flagged and b not, the result is 1, so b comes first.
    if (a != b)
        return a ? 1 : -1;
    return descending(x.TopScore, y.TopScore);
}

int thenTop(int first, const THistory &a, const THistory &b)
{
    // Only a tie on the first key reaches the top-score comparison.
    return first != 0 ? first : descending(a.TopScore, b.TopScore);
}

} // namespace

QStringList HistoryColumnTitles()
{
    return {QStringLiteral("Event"),         QStringLiteral("Winner"),    QStringLiteral("Top Score"),
            QStringLiteral("Average Score"), QStringLiteral("Top - Average"), QStringLiteral("Test Data"),
            QStringLiteral("Timed Scores")};
}

int CompareHistory(THistoryColumn column, const THistory &a, const THistory &b)
{
    switch (column) {
    case THistoryColumn::Event:
        return compareNames(a.Event, b.Event);
    case THistoryColumn::Winner:
        return thenTop(compareNames(a.Winner, b.Winner), a, b);
    case THistoryColumn::TopScore: {
        const int byTop = descending(a.TopScore, b.TopScore);
        // Equal top scores are ordered by average score, highest first.
        return byTop != 0 ? byTop : descending(a.AverageScore, b.AverageScore);
    }
    case THistoryColumn::AverageScore:
        return thenTop(descending(a.AverageScore, b.AverageScore), a, b);
    case THistoryColumn::TopMinusAverage:
        return thenTop(descending(a.TopMinusAverage, b.TopMinusAverage), a, b);
    case THistoryColumn::TestData:
        return flagThenTop(a.HasTestData, b.HasTestData, a, b);
    case THistoryColumn::TimedScores:
        return flagThenTop(a.HasTimedScores, b.HasTimedScores, a, b);
    }
    // Reached only for a value outside the enumerators, which then counts as equal.
    return 0;
}

void SortHistory(THistoryList &history, THistoryColumn column)
{
    history.sort([column](const THistory &a, const THistory &b) { return CompareHistory(column, a, b); });
}

QStringList HistoryRowCells(const THistory &row)
{
    return {row.Event,
            row.Winner,
            QString::number(row.TopScore),
            QString::number(row.AverageScore),
            QString::number(row.TopMinusAverage),
            yesNo(row.HasTestData),
            yesNo(row.HasTimedScores)};
}

QList<QStringList> HistoryRows(const THistoryList &history)
{
    QList<QStringList> rows;
    // The list holds pointers; each row is dereferenced to build its cells.
    for (const THistory *row : history)
        rows.append(HistoryRowCells(*row));
    return rows;
}

TStatus LoadHistoryTable(const QString &scoreHistoryFile, THistoryList &history)
{
    // Cleared before any check, so every failure leaves the list empty.
    history.clear();
    // A missing file is reported with its own text, apart from a file that exists but cannot be
    // read.
    if (!fileExists(scoreHistoryFile))
        return TProblem::error(MissingScoreHistoryText);
    QString error;
    if (!TScoreHistoryFile::Load(scoreHistoryFile, history, &error))
        return TProblem::error(error);
    return TStatus::done();
}

TResult<bool> ConfirmHistoryStart(const THistory &row, IMessageBoxes &questions)
{
    // A row edited by hand may name a path; it stays listed but never starts.
    if (!TPileupName::isValid(row.Event))
        return TProblem::notice(QStringLiteral("Selected pileup ") + row.Event + HistoryNameNotUsableText);
    // Checked only after the name passes, so an unusable name is reported first.
    if (!row.HasTestData) {
        return TProblem::notice(QStringLiteral("Selected pileup ") + row.Event
                                + QStringLiteral(" has insufficient data to run - Please select another"));
    }
    // Only rows passing both checks reach the start question.
    return ConfirmPileupStart(row.Event, questions);
}

QString WinnerLookupAddress(const THistoryList &history, const QString &winner)
{
    // The first matching row wins; later rows with the same winner are never looked at.
    for (const THistory *row : history) {
        if (row->HasWinner(winner))
            return row->LookupAddress;
    }
    return {};
}
