/*
 * Prints the text review of one run of a pileup. The pileup name must be usable and have a folder.
 * The name is then replaced by the spelling of its folder on disk, the pileup's runs are listed,
 * the named run is found and its review is loaded. Whichever step stops the chain prints why and
 * the command fails.
 */
#include "cli_command.h"
#include "cli_support.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "store/pileup_store.h"
#include "review/run_review.h"

namespace {

const QString Name = QStringLiteral("review");

// The pileup as its folder spells it, whatever letter case it was named in.
TPileupName storedName(const TPileupStore &store, const TPileupName &pileup)
{
    // The program folder is tried before the data folder. The first one that exists gives its file
    // name, parsed back into a pileup name. For example, "contest" typed with a folder named
    // "Contest" gives "Contest". If neither folder exists, or the folder name does not parse, the
    // name as given is kept.
    for (const QString &folder : {store.programPileupFolder(pileup), store.dataPileupFolder(pileup)}) {
        if (folderExists(folder))
            return TPileupName::fromText(fileNameOf(folder)).value_or(pileup);
    }
    return pileup;
}

int runReview(TCliContext &context, const TCliArgs &args)
{
    const QStringList positional = args.positional();
    // RUNNAME is the second positional argument, after PILEUP. This read relies on both arguments
    // being present.
    const QString runName = positional.at(1);
    const TPileupStore store = cliStore(context);
    const std::optional<TPileupName> known = cliKnownPileup(context, store, positional.at(0));
    if (!known)
        return CliFailure;
    // From here on, listing and loading use the stored spelling, not the typed one.
    const TPileupName pileup = storedName(store, *known);
    QList<TReviewRun> runs;
    if (!ShowIfProblem(context.messages, ListReviewRuns(store, pileup, &runs)))
        return CliFailure;
    // A negative index means that no listed run matched runName.
    const int index = FindReviewRun(runs, runName);
    if (index < 0) {
        cliSayNoRun(context, runName, pileup.text());
        return CliFailure;
    }
    TRunReview review;
    QString error;
    if (!LoadRunReview(store, pileup, runs.at(index), &review, &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    cliPrintLines(context, RunReviewTextLines(review));
    return CliOk;
}

} // namespace

TCliCommand reviewCommand()
{
    return {
        Name,
        QStringLiteral("Print the review of a run: the calls right, missed and not in the pileup, the characters."),
        QStringLiteral(
            "Counts the calls as the score does, so \"Copied right\" is the run's score. Each missed call\n"
            "shows the seconds it was sent at when the pileup has an answer key (AnswerKey.csv); each call\n"
            "not in the pileup shows the valid calls it most likely was (closest by edit distance, every one\n"
            "when several are as close) with the differing characters marked: [C>D] C sent and D copied,\n"
            "(C) C sent and not copied, {D} D copied and not sent. Then how often each character of the\n"
            "pileup's calls was copied right, missed or mistaken, and the commonest confusions."),
        {cliPileupArgument(),
         {QStringLiteral("RUNNAME"), QStringLiteral("A run as the scoreboard names it, e.g. K1ABC_2019-03-05-1407.")}},
        {},
        runReview,
    };
}
