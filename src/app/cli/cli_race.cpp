/*
 * Replays a pileup's Morse Race on standard output. The race is opened, activated, optionally
 * given a selected call, and started, in that order. Then the lane names and the start second are
 * printed, followed by one line for each frame that tick() yields until it yields none. frameLine
 * flattens a frame into a CSV line: the second, then each lane's calls and chars, then each lane's
 * bar width, then the marker's left offset and width.
 */
#include "cli_command.h"
#include "cli_support.h"

#include "common/file_system.h"
#include "common/result.h"
#include "store/pileup_store.h"
#include "review/morse_race.h"

namespace {

const QString Name = QStringLiteral("race");

// Example: second 12, lanes {calls 3, chars 15, width 40} and {calls 1, chars 4, width 10}, marker
// at 5 with width 20 gives "12,3,15,1,4,40,10,5,20". All the count pairs come before any of the
// widths.
QString frameLine(const TRaceFrame &frame)
{
    QStringList fields{QString::number(frame.second)};
    for (const TRaceLane &lane : frame.lanes)
        fields << QString::number(lane.calls) << QString::number(lane.chars);
    for (const TRaceLane &lane : frame.lanes)
        fields << QString::number(lane.barWidth);
    fields << QString::number(frame.markerLeft) << QString::number(frame.markerWidth);
    return fields.join(u',');
}

// The selection box's own spelling of the call, as the window would show it.
QString boxEntryFor(const TMorseRace &race, const QString &call)
{
    // Returns the first selection item that sameName matches. When none matches, the text is
    // returned as typed and goes to selectCall unchanged.
    for (const QString &entry : race.selectionItems()) {
        if (sameName(entry, call))
            return entry;
    }
    return call;
}

int runRace(TCliContext &context, const TCliArgs &args)
{
    const std::optional<QString> selected = args.option(QStringLiteral("selected"));

    const TPileupStore store = cliStore(context);
    const std::optional<TPileupName> pileup = cliKnownPileup(context, store, args.positional().first());
    if (!pileup)
        return CliFailure;
    TMorseRace race;
    QString error;
    // A failed open leaves its reason in error, which is printed as is.
    if (!race.open(store, *pileup, QString(), &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    race.activate();
    if (selected)
        race.selectCall(boxEntryFor(race, *selected));
    const TResult<bool> started = race.start();
    // start() can report a problem, which is shown through the messages, or succeed with false.
    // Either way the command fails.
    if (!ShowIfProblem(context.messages, started) || !*started)
        return CliFailure;

    QStringList names;
    // Every lane index below RaceLanes::Count is named, and all the names go out before the first
    // frame line.
    for (int lane = 0; lane < RaceLanes::Count; ++lane)
        names.append(race.laneName(lane));
    context.out << "Lanes=" << names.join(u',') << '\n' << "StartSecond=" << race.raceStartSecond() << '\n';
    // Each frame that tick() yields becomes one line. The loop ends at the first empty result.
    while (const std::optional<TRaceFrame> frame = race.tick())
        context.out << frameLine(*frame) << '\n';
    return CliOk;
}

} // namespace

TCliCommand raceCommand()
{
    return {
        Name,
        QStringLiteral("Replay the Morse Race of a pileup, tick by tick."),
        QStringLiteral(
            "Prints Lanes= with the eight lane names (top five calls, Average, the selected call, the best\n"
            "off-site call), StartSecond=, then one line per second from the start to 359: the second, calls\n"
            "and chars of the eight lanes, their eight bar widths in pixels (lane 1's final characters fill\n"
            "560), the top-five marker's left offset and width. Without an off-site run the best lane's name\n"
            "is empty, its counters 0 and its bar width the reset width 2. Fails with fewer than five on-site\n"
            "players, an unknown --selected call, or a top player without characters."),
        {cliPileupArgument()},
        {QCommandLineOption(QStringLiteral("selected"),
                            QStringLiteral("The selected on-site player (default: the first call A-Z)."),
                            QStringLiteral("CALL"))},
        runRace,
    };
}
