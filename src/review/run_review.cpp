/*
 * Reviews one logged run against its pileup. LoadRunReview finds the valid calls, the run's log
 * and an optional answer key. BuildRunReview sorts the logged calls into right, missed and not in
 * the pileup, then tallies each pileup character, counting a missed call through the wrong call
 * that most likely stands for it. RunReviewTextLines and RunReviewCsvLines render the same
 * TRunReview as a report or as unquoted CSV, which SaveRunReviewCsv writes. ListReviewRuns orders
 * the ranked runs newest first, and FindReviewRun and PreferredReviewRun pick one by name.
 */
#include "run_review.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "common/text_file.h"
#include "store/pileup_store.h"
#include "scoring/log_scoring.h"
#include "scoring/player_score.h"
#include "scoring/ranked_runs.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// The pileup's calls in review form, each once, blank lines left out.
QStringList pileupCalls(const TValidCalls &validCalls)
{
    QStringList calls;
    QSet<QString> seen;
    for (const QString &line : validCalls.calls().lines()) {
        const QString call = ReviewForm(line);
        // Lines with the same review form count once, in order of first appearance; the missed
        // list and the character tally follow this order.
        if (call.isEmpty() || seen.contains(call))
            continue;
        seen.insert(call);
        calls.append(call);
    }
    return calls;
}

// Letters come first, then digits, then every other character.
int characterGroup(QChar c)
{
    if (c.isLetter())
        return 0;
    if (c.isDigit())
        return 1;
    return 2;
}

bool characterBefore(QChar a, QChar b)
{
    const int ga = characterGroup(a);
    const int gb = characterGroup(b);
    // Groups decide first, then code points: 'Z' sorts before '0', and '9' before '/'.
    return ga != gb ? ga < gb : a.unicode() < b.unicode();
}

// Which missed call each wrong call stands for in the character table: the
// closest wrong calls are placed first, each on the first of its likely calls
// that was missed, is not taken yet and lies within half its length.
QHash<QString, qsizetype> attributeWrongCalls(const QList<TWrongCall> &wrong, const QSet<QString> &missed)
{
    // A wrong call with no likely call can stand for nothing and is skipped.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < wrong.size(); ++i) {
        if (!wrong.at(i).likely.isEmpty())
            order.append(i);
    }
    // Ordered by the distance of each one's first likely call. The sort is stable, so equal
    // distances keep log order and the earlier wrong call claims first.
    std::stable_sort(order.begin(), order.end(), [&wrong](qsizetype a, qsizetype b) {
        return wrong.at(a).likely.first().distance < wrong.at(b).likely.first().distance;
    });
    QHash<QString, qsizetype> standsFor;
    for (qsizetype index : std::as_const(order)) {
        for (const TCallMatch &match : wrong.at(index).likely) {
            // A missed call goes to at most one wrong call, and each wrong call takes at most one,
            // stopping at its first fit. For half its length, a five-character call accepts two
            // edits (4 <= 5) but not three (6 > 5).
            if (missed.contains(match.call) && !standsFor.contains(match.call)
                && match.distance * 2 <= match.call.size()) {
                standsFor.insert(match.call, index);
                break;
            }
        }
    }
    return standsFor;
}

struct TCharacterTally
{
    QHash<QChar, TCharacterRow> rows;
    QHash<QPair<QChar, QChar>, int> confusions; // (copied, sent)

    TCharacterRow &row(QChar c)
    {
        // operator[] adds a default row the first time a character is seen; setting character on
        // each call makes the new row carry its key.
        TCharacterRow &r = rows[c];
        r.character = c;
        return r;
    }
    // Every character of a copied call was sent and copied right.
    void allRight(const QString &call)
    {
        for (QChar c : call) {
            ++row(c).sent;
            ++row(c).right;
        }
    }
    // A missed call with no wrong call for it: every character counts as sent and missed.
    void allMissed(const QString &call)
    {
        for (QChar c : call) {
            ++row(c).sent;
            ++row(c).missed;
        }
    }
    void aligned(const QList<TCharEdit> &edits)
    {
        for (const TCharEdit &edit : edits) {
            // Wrong counts as mistaken and records the (copied, sent) pair; Lost counts as missed.
            switch (edit.kind) {
            case TCharEditKind::Same:
                ++row(edit.sent).sent;
                ++row(edit.sent).right;
                break;
            case TCharEditKind::Wrong:
                ++row(edit.sent).sent;
                ++row(edit.sent).mistaken;
                ++confusions[qMakePair(edit.copied, edit.sent)];
                break;
            case TCharEditKind::Lost:
                ++row(edit.sent).sent;
                ++row(edit.sent).missed;
                break;
            case TCharEditKind::Added:
                // Nothing was sent there: no character of the pileup to count.
                break;
            }
        }
    }
};

void tallyCharacters(TRunReview &review, const QStringList &calls)
{
    QSet<QString> missed;
    for (const TMissedCall &call : std::as_const(review.missed))
        missed.insert(call.call);
    const QHash<QString, qsizetype> standsFor = attributeWrongCalls(review.wrong, missed);

    TCharacterTally tally;
    for (const QString &call : calls) {
        // Every pileup call is right or missed, since the missed list holds exactly the pileup
        // calls not copied right.
        if (!missed.contains(call)) {
            tally.allRight(call);
            continue;
        }
        const auto wrong = standsFor.constFind(call);
        if (wrong == standsFor.cend()) {
            tally.allMissed(call);
            continue;
        }
        // Aligning the sent call with the wrong call that stands for it splits its characters into
        // right, mistaken and missed.
        tally.aligned(AlignCalls(call, review.wrong.at(*wrong).logged));
    }

    // Hash order is arbitrary, so the rows are sorted into letters, digits, then the rest.
    review.characters = tally.rows.values();
    std::sort(review.characters.begin(), review.characters.end(),
              [](const TCharacterRow &a, const TCharacterRow &b) { return characterBefore(a.character, b.character); });
    for (auto it = tally.confusions.cbegin(); it != tally.confusions.cend(); ++it)
        review.confusions.append({it.key().first, it.key().second, it.value()});
    // Commonest first; ties go by the sent character, then the copied one.
    std::sort(review.confusions.begin(), review.confusions.end(), [](const TConfusion &a, const TConfusion &b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (a.sent != b.sent)
            return characterBefore(a.sent, b.sent);
        return characterBefore(a.copied, b.copied);
    });
}

double firstSent(const TMissedCall &call)
{
    // A missed call with no sending gets infinity, so it sorts after every timed one.
    return call.sendings.isEmpty() ? std::numeric_limits<double>::infinity() : call.sendings.first().second;
}

// A log file of the run: the one named exactly after it, else a log whose
// name carries more after the run name, which scoring counts under the same
// run name.
QString findLogFile(const QString &logsFolder, const QString &runName)
{
    // An exact name match returns at once, even after a copy was found; otherwise the first copy
    // in listing order is kept.
    QString copy;
    for (const QString &path : listFiles(logsFolder)) {
        if (!IsLogFileName(path))
            continue;
        const QString logName = LogNameOf(path);
        if (sameName(logName, runName))
            return path;
        // Zero counts are added so the name parses as a score line and TPlayerScore derives its
        // log name the way scoring does.
        if (copy.isEmpty() && sameName(TPlayerScore(logName + QStringLiteral(",0,0")).LogName(), runName))
            copy = path;
    }
    return copy;
}

QString plural(qsizetype count, const QString &one, const QString &many)
{
    // A count of one gives "1 call"; zero and any other count take the plural, as in "0 calls".
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

// No field of the review's CSV may hold a comma: the files are not quoted.
QString csvField(QString text)
{
    return text.replace(u',', u' ');
}

QString logKind(bool isComputerLog)
{
    return isComputerLog ? QStringLiteral("Computer") : QStringLiteral("Paper");
}

} // namespace

QString TMissedCall::sentAtText() const
{
    QStringList times;
    for (const TAnswerKeyLine &sending : sendings)
        times.append(KeySecondsText(sending.second));
    return times.join(u' ');
}

int TCharacterRow::rightPercent() const
{
    // Rounds half up in integers: 2 right of 3 gives (400 + 3) / 6 = 67, and 1 of 8 gives 208 / 16
    // = 13. No sendings give 0.
    return sent == 0 ? 0 : (right * 200 + sent) / (sent * 2);
}

QString TConfusion::text() const
{
    // Copied first: 'S' copied where 'H' was sent reads "S for H".
    return QString(copied) + QStringLiteral(" for ") + sent;
}

TRunReview BuildRunReview(const TValidCalls &validCalls, const QStringList &logLines, const TAnswerKey *key)
{
    TRunReview review;
    const TLogTally tally = TallyLog(logLines, validCalls);
    QSet<QString> right;
    // Right calls keep the tally's order in review form; the set lets the missed check below work
    // by lookup.
    for (const QString &call : tally.copied) {
        review.right.append(ReviewForm(call));
        right.insert(review.right.last());
    }
    const QStringList calls = pileupCalls(validCalls);
    for (const QString &call : calls) {
        // Missed calls follow the pileup order and get their sendings only when an answer key is
        // given.
        if (!right.contains(call))
            review.missed.append({call, key ? key->sendingsOf(call) : QList<TAnswerKeyLine>()});
    }
    if (key) {
        review.hasAnswerKey = true;
        // Stable, so calls sent at the same first second, and those with no sending, keep pileup
        // order.
        std::stable_sort(review.missed.begin(), review.missed.end(),
                         [](const TMissedCall &a, const TMissedCall &b) { return firstSent(a) < firstSent(b); });
    }
    for (const QString &logged : tally.notValid) {
        const QString call = ReviewForm(logged);
        // Ranks the pileup calls by edit distance from the logged call. The check below drops them
        // all when even the closest needs as many edits as the longer call has characters, as with
        // ABC against XYZ at 3 edits.
        QList<TCallMatch> likely = ClosestCalls(call, calls);
        // A call that shares no character with any valid call was none of them.
        if (!likely.isEmpty() && likely.first().distance >= std::max(call.size(), likely.first().call.size()))
            likely.clear();
        review.wrong.append({call, likely});
    }
    tallyCharacters(review, calls);
    return review;
}

QString TReviewRun::label() const
{
    // Reads as player, time stamp, call count and log kind, ending as in ", 12 calls, paper log".
    return player + u' ' + timeStamp + QStringLiteral(", ") + plural(score, QStringLiteral("call"), QStringLiteral("calls"))
           + QStringLiteral(", ") + logKind(isComputerLog).toLower() + QStringLiteral(" log");
}

TStatus ListReviewRuns(const TPileupStore &store, const TPileupName &pileup, QList<TReviewRun> *runs)
{
    runs->clear();
    TPlayerScoreList scores;
    // A ranking failure is returned as it is, with the list left empty.
    const TStatus ranked = RankPileupScores(store, pileup, scores);
    if (!ranked)
        return ranked;
    for (const TPlayerScore *score : scores)
        runs->append({score->GetPlayer(), score->GetTimeStamp(), score->GetIsComputerLog(), score->GetCallsCopied()});
    // Time stamps compare as text, larger first; equal ones go by player name.
    std::stable_sort(runs->begin(), runs->end(), [](const TReviewRun &a, const TReviewRun &b) {
        if (a.timeStamp != b.timeStamp)
            return a.timeStamp > b.timeStamp;
        return compareNames(a.player, b.player) < 0;
    });
    return ranked;
}

int FindReviewRun(const QList<TReviewRun> &runs, const QString &runName)
{
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (sameName(runs.at(i).runName(), runName))
            return static_cast<int>(i);
    }
    return -1;
}

int PreferredReviewRun(const QList<TReviewRun> &runs, const QString &lastRunName)
{
    if (runs.isEmpty())
        return -1;
    // An empty or unknown last run name falls back to the run listed first.
    const int last = lastRunName.isEmpty() ? -1 : FindReviewRun(runs, lastRunName);
    return last >= 0 ? last : 0;
}

bool LoadRunReview(const TPileupStore &store, const TPileupName &pileup, const TReviewRun &run, TRunReview *review,
                   QString *error)
{
    *review = TRunReview();
    const QString validCallsFile = FindValidCallsFile(store.wavesAndChecksFolder(pileup));
    if (validCallsFile.isEmpty()) {
        if (error)
            *error = ValidCallsMissingText;
        return false;
    }
    TValidCalls validCalls;
    if (!validCalls.load(validCallsFile, error))
        return false;
    const QString logFile = findLogFile(store.logsFolder(pileup), run.runName());
    if (logFile.isEmpty()) {
        if (error)
            *error = QStringLiteral("There is no log of the run %1 of %2").arg(run.runName(), pileup.text());
        return false;
    }
    TTextFile log;
    if (!readTextFile(logFile, &log, error))
        return false;

    TAnswerKey key;
    QString keyError;
    const QString keyFile = AnswerKeyFile(store, pileup);
    // The answer key is optional. A missing or unreadable key does not fail the load; it only sets
    // answerKeyNote and leaves the missed calls without times.
    const bool hasKey = fileExists(keyFile) && LoadAnswerKey(keyFile, &key, &keyError);
    *review = BuildRunReview(validCalls, log.lines, hasKey ? &key : nullptr);
    review->pileup = pileup.text();
    review->runName = run.runName();
    review->isComputerLog = run.isComputerLog;
    review->audioFile = FindAudioFile(store.wavesAndChecksFolder(pileup));
    if (!fileExists(keyFile)) {
        review->answerKeyNote = RunReviewTexts::NoAnswerKey;
    } else if (!hasKey) {
        review->answerKeyNote = QStringLiteral("The answer key could not be read, so the missed calls have no times: ")
                                + keyError;
    } else if (!key.problems().isEmpty()) {
        // Only the first problem is quoted; with two it reads "2 lines of the answer key could not
        // be read and were left out (...)".
        const qsizetype count = key.problems().size();
        review->answerKeyNote = plural(count, QStringLiteral("line"), QStringLiteral("lines"))
                                + QStringLiteral(" of the answer key could not be read and ")
                                + (count == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                                + QStringLiteral(" left out (") + key.problems().first() + u')';
    }
    return true;
}

QStringList RunReviewTextLines(const TRunReview &review)
{
    // The summary counts come first, then each list after a blank line, in the order
    // BuildRunReview left them.
    QStringList lines;
    lines << QStringLiteral("Review of %1 on %2 (%3 log)").arg(review.runName, review.pileup,
                                                                logKind(review.isComputerLog).toLower())
          << QStringLiteral("Copied right: %1").arg(review.right.size())
          << QStringLiteral("Missed: %1").arg(review.missed.size())
          << QStringLiteral("Not in the pileup: %1").arg(review.wrong.size());
    if (!review.answerKeyNote.isEmpty())
        lines << review.answerKeyNote;

    lines << QString() << QStringLiteral("Copied right:");
    for (const QString &call : review.right)
        lines << QStringLiteral("  ") + call;
    lines << QString() << QStringLiteral("Missed:");
    for (const TMissedCall &call : review.missed) {
        QString line = QStringLiteral("  ") + call.call;
        // Times or the not-in-key note appear only when the review had an answer key.
        if (review.hasAnswerKey)
            line += call.sendings.isEmpty() ? QStringLiteral("  not in the answer key")
                                            : QStringLiteral("  sent at ") + call.sentAtText();
        lines << line;
    }
    lines << QString() << QStringLiteral("Not in the pileup, with the call it most likely was:");
    for (const TWrongCall &call : review.wrong) {
        // One line when no call is near, otherwise one line for each likely call.
        if (call.likely.isEmpty())
            lines << QStringLiteral("  %1  no call of the pileup is near it").arg(call.logged);
        for (const TCallMatch &match : call.likely) {
            lines << QStringLiteral("  %1  likely %2  %3  (%4)")
                         .arg(call.logged, match.call, match.marked(),
                              plural(match.distance, QStringLiteral("edit"), QStringLiteral("edits")));
        }
    }
    lines << QString() << QStringLiteral("Characters: sent, right, missed, mistaken, right %");
    for (const TCharacterRow &row : review.characters) {
        // Each count is right-aligned in three columns by arg's field width.
        lines << QStringLiteral("  %1  %2  %3  %4  %5  %6%")
                     .arg(row.character)
                     .arg(row.sent, 3)
                     .arg(row.right, 3)
                     .arg(row.missed, 3)
                     .arg(row.mistaken, 3)
                     .arg(row.rightPercent(), 3);
    }
    lines << QString() << QStringLiteral("Commonest confusions:");
    for (const TConfusion &confusion : review.confusions)
        lines << QStringLiteral("  %1  (%2)").arg(confusion.text()).arg(confusion.count);
    lines << QString() << MarksLegend();
    return lines;
}

QStringList RunReviewCsvLines(const TRunReview &review)
{
    QStringList lines;
    // Heading lines carry no comma, and a single-space line separates the sections; every row of
    // the Calls section has the six fields of its header.
    lines << QStringLiteral("Review of run: ") + csvField(review.runName)
          << QStringLiteral("Pileup: ") + csvField(review.pileup)
          << QStringLiteral("Logging method: ") + logKind(review.isComputerLog)
          << QStringLiteral("Copied right: %1").arg(review.right.size())
          << QStringLiteral("Missed: %1").arg(review.missed.size())
          << QStringLiteral("Not in pileup: %1").arg(review.wrong.size()) << QStringLiteral(" ")
          << QStringLiteral("Calls") << QStringLiteral("Kind,Call,Likely call,Marks,Edits,Sent at");
    for (const QString &call : review.right)
        lines << QStringLiteral("right,") + csvField(call) + QStringLiteral(",,,,");
    for (const TMissedCall &call : review.missed)
        lines << QStringLiteral("missed,") + csvField(call.call) + QStringLiteral(",,,,") + call.sentAtText();
    for (const TWrongCall &call : review.wrong) {
        if (call.likely.isEmpty())
            lines << QStringLiteral("not in pileup,") + csvField(call.logged) + QStringLiteral(",,,,");
        for (const TCallMatch &match : call.likely) {
            // The distance goes in its own arg call because it is a number, not a string.
            lines << QStringLiteral("not in pileup,%1,%2,%3,%4,")
                         .arg(csvField(call.logged), csvField(match.call), csvField(match.marked()))
                         .arg(match.distance);
        }
    }
    lines << QStringLiteral(" ") << QStringLiteral("Characters")
          << QStringLiteral("Character,Sent,Right,Missed,Mistaken,Right %");
    for (const TCharacterRow &row : review.characters) {
        lines << QStringLiteral("%1,%2,%3,%4,%5,%6")
                     .arg(csvField(QString(row.character)))
                     .arg(row.sent)
                     .arg(row.right)
                     .arg(row.missed)
                     .arg(row.mistaken)
                     .arg(row.rightPercent());
    }
    lines << QStringLiteral(" ") << QStringLiteral("Confusions") << QStringLiteral("Copied,Sent,Count");
    for (const TConfusion &confusion : review.confusions) {
        lines << QStringLiteral("%1,%2,%3")
                     .arg(csvField(QString(confusion.copied)), csvField(QString(confusion.sent)))
                     .arg(confusion.count);
    }
    return lines;
}

QString RunReviewFileName(const QString &pileup, const QString &runName, const QString &extension)
{
    QString name = QStringLiteral("Review-") + pileup + u'-' + runName;
    // Every underscore, in the pileup and run names too, becomes a hyphen: pileup P_1 and run R
    // give Review-P-1-R.csv.
    return name.replace(u'_', u'-') + u'.' + extension;
}

QString SaveRunReviewCsv(const QString &folder, const TRunReview &review, QString *error)
{
    // An empty path means the folder or the file could not be written.
    if (!createFolder(folder, error))
        return {};
    const QString path = joinPath(folder, RunReviewFileName(review.pileup, review.runName, QStringLiteral("csv")));
    if (!writeTextFile(path, RunReviewCsvLines(review), TextEncoding::Utf8, error))
        return {};
    return path;
}
