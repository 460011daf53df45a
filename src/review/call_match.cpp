#include "call_match.h"

#include "common/text_tokens.h"

#include <QPair>

#include <algorithm>
#include <vector>

// The distance and the alignment are written here rather than taken from a
// library: calls are a dozen characters, and the alignment has to choose
// among equally cheap ways in a fixed order (see AlignCalls) so that the
// marks and the character table are the same on every machine. The aligners
// packaged for Debian work on bytes and pick their own path among equals.

namespace {

// The table of distances between every prefix of `sent` and of `copied`.
class TDistanceTable
{
public:
    TDistanceTable(const QString &sent, const QString &copied)
        : m_rows(sent.size() + 1), m_columns(copied.size() + 1), m_cells(static_cast<size_t>(m_rows * m_columns))
    {
        for (qsizetype i = 0; i < m_rows; ++i)
            at(i, 0) = static_cast<int>(i);
        for (qsizetype j = 0; j < m_columns; ++j)
            at(0, j) = static_cast<int>(j);
        for (qsizetype i = 1; i < m_rows; ++i) {
            for (qsizetype j = 1; j < m_columns; ++j) {
                const int change = sent.at(i - 1) == copied.at(j - 1) ? 0 : 1;
                at(i, j) = std::min({at(i - 1, j - 1) + change, at(i - 1, j) + 1, at(i, j - 1) + 1});
            }
        }
    }

    int &at(qsizetype i, qsizetype j) { return m_cells[static_cast<size_t>(i * m_columns + j)]; }
    int at(qsizetype i, qsizetype j) const { return m_cells[static_cast<size_t>(i * m_columns + j)]; }
    int distance() const { return at(m_rows - 1, m_columns - 1); }

private:
    qsizetype m_rows;
    qsizetype m_columns;
    std::vector<int> m_cells;
};

// The brackets around a run of one kind of difference.
QPair<QChar, QChar> marksOf(TCharEditKind kind)
{
    switch (kind) {
    case TCharEditKind::Wrong:
        return {u'[', u']'};
    case TCharEditKind::Lost:
        return {u'(', u')'};
    case TCharEditKind::Added:
        return {u'{', u'}'};
    case TCharEditKind::Same:
        break;
    }
    return {};
}

} // namespace

int EditDistance(const QString &sent, const QString &copied)
{
    return TDistanceTable(sent, copied).distance();
}

QList<TCharEdit> AlignCalls(const QString &sent, const QString &copied)
{
    // The table is built over the reversed calls and walked from its far
    // corner, which walks the calls from their first characters: each step
    // takes the first cheapest way of same-or-wrong, lost, added, so the
    // characters a player copied first line up first ("K[1>7](ABC)", not
    // "K(1AB)[C>7]").
    QString sentBack = sent;
    QString copiedBack = copied;
    std::reverse(sentBack.begin(), sentBack.end());
    std::reverse(copiedBack.begin(), copiedBack.end());
    const TDistanceTable table(sentBack, copiedBack);
    QList<TCharEdit> edits;
    qsizetype i = sentBack.size();
    qsizetype j = copiedBack.size();
    while (i > 0 || j > 0) {
        const int here = table.at(i, j);
        if (i > 0 && j > 0) {
            const QChar s = sentBack.at(i - 1);
            const QChar c = copiedBack.at(j - 1);
            if (table.at(i - 1, j - 1) + (s == c ? 0 : 1) == here) {
                edits.append({s == c ? TCharEditKind::Same : TCharEditKind::Wrong, s, c});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && table.at(i - 1, j) + 1 == here) {
            edits.append({TCharEditKind::Lost, sentBack.at(i - 1), QChar()});
            --i;
            continue;
        }
        edits.append({TCharEditKind::Added, QChar(), copiedBack.at(j - 1)});
        --j;
    }
    return edits;
}

QString MarkedCall(const QList<TCharEdit> &edits)
{
    QString text;
    for (qsizetype k = 0; k < edits.size();) {
        const TCharEditKind kind = edits.at(k).kind;
        qsizetype end = k;
        while (end < edits.size() && edits.at(end).kind == kind)
            ++end;
        if (kind == TCharEditKind::Same) {
            for (; k < end; ++k)
                text += edits.at(k).sent;
            continue;
        }
        QString sent;
        QString copied;
        for (; k < end; ++k) {
            sent += edits.at(k).sent;
            copied += edits.at(k).copied;
        }
        const QPair<QChar, QChar> marks = marksOf(kind);
        text += marks.first;
        if (kind == TCharEditKind::Wrong)
            text += sent + u'>' + copied;
        else
            text += kind == TCharEditKind::Lost ? sent : copied;
        text += marks.second;
    }
    return text;
}

QString MarksLegend()
{
    return QStringLiteral("Marks: [C>D] C sent, D copied; (C) C sent, not copied; {D} D copied, not sent");
}

QString ReviewForm(const QString &call)
{
    return trimControls(call).toUpper();
}

QList<TCallMatch> ClosestCalls(const QString &copied, const QStringList &validCalls)
{
    const QString copy = ReviewForm(copied);
    QList<TCallMatch> closest;
    for (const QString &valid : validCalls) {
        const QString call = ReviewForm(valid);
        const int distance = EditDistance(call, copy);
        if (!closest.isEmpty() && distance > closest.first().distance)
            continue;
        if (!closest.isEmpty() && distance < closest.first().distance)
            closest.clear();
        closest.append({call, distance, AlignCalls(call, copy)});
    }
    return closest;
}
