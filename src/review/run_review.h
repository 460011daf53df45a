#pragma once

#include "common/result.h"
#include "store/answer_key.h"
#include "store/pileup_name.h"
#include "review/call_match.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TPileupStore;
class TValidCalls;

// A call of the pileup that the run did not copy, with the transmissions in
// which it was sent (from the answer key; none without a key).
struct TMissedCall
{
    QString call;
    QList<TAnswerKeyLine> sendings;

    // The seconds the call was sent at: "21.50 80.20"; empty without a key.
    QString sentAtText() const;
};

// A logged call that is not in the pileup, with the valid calls it most
// likely was (all of them when several are equally close; none when it has
// no character in common with any of them).
struct TWrongCall
{
    QString logged;
    QList<TCallMatch> likely;
};

// How often one character of the pileup's calls came through. Every time it
// was sent counts once as right, missed or mistaken.
struct TCharacterRow
{
    QChar character;
    int sent = 0;
    int right = 0;
    int missed = 0;
    int mistaken = 0;

    // Right as a whole percentage of sent, rounded half up.
    int rightPercent() const;
};

// One character copied in place of another, and how often.
struct TConfusion
{
    QChar copied;
    QChar sent;
    int count = 0;

    // "5 for H": 5 copied where H was sent.
    QString text() const;
};

// The review of one run: its calls counted by the scoring's own rules, what
// each wrong call most likely was, and how each character fared.
struct TRunReview
{
    QString pileup;
    QString runName;
    bool isComputerLog = true;

    // Counted as the score counts them: right.size() is the run's score.
    QStringList right;
    QList<TMissedCall> missed;
    QList<TWrongCall> wrong;

    // In the order letters, digits, then any other character.
    QList<TCharacterRow> characters;
    // Commonest first.
    QList<TConfusion> confusions;

    bool hasAnswerKey = false;
    // Why the missed calls have no times, or which lines of the key were left
    // out; empty when the key was read whole.
    QString answerKeyNote;
    // The pileup's audio, for playing a missed call again; empty when missing.
    QString audioFile;

    int score() const { return static_cast<int>(right.size()); }
};

// Reviews a log against the valid calls. With a key, each missed call gets the
// times it was sent, and the missed calls come in the order they were first
// sent (calls the key does not have last); without one, in call order.
//
// The character table: a call copied right counts every character right. A
// missed call is compared with the wrong call that most likely was it: the
// closest wrong call not more than half the call's length away, each wrong
// call standing for one missed call at most. Its characters then count as
// right, mistaken (a confusion) or missed by the alignment; a missed call no
// wrong call stands for counts every character missed.
TRunReview BuildRunReview(const TValidCalls &validCalls, const QStringList &logLines,
                          const TAnswerKey *key = nullptr);

// A run of a pileup on this machine, as the review offers it.
struct TReviewRun
{
    QString player;
    QString timeStamp;
    bool isComputerLog = true;
    int score = 0;

    QString runName() const { return player + u'_' + timeStamp; }
    // "K1ABC 2024-05-01-1930, 12 calls, computer log".
    QString label() const;
};

// The runs of the pileup on this machine, the newest first. Fails with the
// reason when the logs cannot be scored.
TStatus ListReviewRuns(const TPileupStore &store, const TPileupName &pileup, QList<TReviewRun> *runs);

// The run to show first: the one named `lastRunName` (the run just ended)
// when it is listed, otherwise the first (the newest); -1 when there is none.
int PreferredReviewRun(const QList<TReviewRun> &runs, const QString &lastRunName);

// The run whose name is `runName`, letter case ignored; -1 when none is.
int FindReviewRun(const QList<TReviewRun> &runs, const QString &runName);

namespace RunReviewTexts {
inline const QString NoAnswerKey =
    QStringLiteral("This pileup has no answer key (AnswerKey.csv), so the seconds at which the missed calls were "
                   "sent are not known and they cannot be played again. Pileups made by the generator have one.");
inline const QString NoAudio = QStringLiteral("The audio file of this pileup is missing -- the calls cannot be played");
inline const QString NoRuns = QStringLiteral("There is no run of this pileup on this machine to review");
inline const QString NoPileup = QStringLiteral("Start a pileup first -- a run is reviewed with the pileup it was made on");
inline const QString RunInProgress = QStringLiteral("A run is in progress -- review a run once it is over");
} // namespace RunReviewTexts

// Reads the run's log, the pileup's valid calls and its answer key and
// reviews the run. False with the reason when the log or the valid calls
// cannot be read; a key that cannot be read only leaves the times out and
// says why in answerKeyNote.
bool LoadRunReview(const TPileupStore &store, const TPileupName &pileup, const TReviewRun &run, TRunReview *review,
                   QString *error = nullptr);

// The review as text, as the command line prints it: the counts, the calls
// right, missed (with the seconds they were sent at) and not in the pileup
// (with their likely calls and marks), the character table and the
// commonest confusions.
QStringList RunReviewTextLines(const TRunReview &review);

// The review as the lines of a CSV file: a few "Key: value" lines, then the
// calls, the characters and the confusions, each a table under its own title
// and header line. No field holds a comma.
QStringList RunReviewCsvLines(const TRunReview &review);

// The file name the review is saved under: "Review-" + pileup + "-" + player
// + "-" + time stamp + ".csv", with every "_" turned into "-", so that no
// report lookup (which looks for "RP_") and no other file-type mark with "_"
// can take it for one of its files.
QString RunReviewFileName(const QString &pileup, const QString &runName, const QString &extension);

// Writes the CSV into `folder` under RunReviewFileName; gives the path, or
// empty text with the reason.
QString SaveRunReviewCsv(const QString &folder, const TRunReview &review, QString *error = nullptr);
