#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// How one character of a sent call came out in the copy.
enum class TCharEditKind {
    Same,  // copied as sent
    Wrong, // another character copied in its place
    Lost,  // sent, not copied
    Added, // copied, not sent
};

struct TCharEdit
{
    TCharEditKind kind = TCharEditKind::Same;
    QChar sent;   // null for Added
    QChar copied; // null for Lost

    bool operator==(const TCharEdit &) const = default;
};

// The fewest characters to change, drop or add to turn one call into the
// other (Levenshtein distance). Letter case counts: callers compare calls in
// their review form (ReviewForm).
int EditDistance(const QString &sent, const QString &copied);

// One cheapest way from the sent call to the copy, character by character in
// the order of the calls. Among equally cheap ways the first characters are
// lined up first, and a wrong character is preferred to a lost and an added
// one, so the marks read as a player heard them and the choice is the same
// every time.
QList<TCharEdit> AlignCalls(const QString &sent, const QString &copied);

// The sent call with its differences marked, runs of one kind together:
// "[C>D]" C sent and D copied, "(C)" C sent and not copied, "{D}" D copied and
// not sent. "K1AB[C>D]", "K1A(B)C", "(DL/)K1ABC".
QString MarkedCall(const QList<TCharEdit> &edits);

// What the marks mean, in one line.
QString MarksLegend();

// A call in the form the review compares: blanks and control characters
// trimmed, upper case.
QString ReviewForm(const QString &call);

// A valid call that a copy may have been, with how far apart they are.
struct TCallMatch
{
    QString call;
    int distance = 0;
    QList<TCharEdit> edits;

    QString marked() const { return MarkedCall(edits); }
};

// The valid calls closest to the copy by edit distance; every call at that
// distance when several are (in the order of `validCalls`). Both sides are
// compared in their review form. Nothing when there are no valid calls.
QList<TCallMatch> ClosestCalls(const QString &copied, const QStringList &validCalls);
