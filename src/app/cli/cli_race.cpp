#include "cli_command.h"
#include "cli_support.h"

#include "common/file_system.h"
#include "library/pileup_store.h"
#include "review/morse_race.h"

namespace {

const QString Name = QStringLiteral("race");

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
    for (const QString &entry : race.selectionItems()) {
        if (sameName(entry, call))
            return entry;
    }
    return call;
}

int runRace(TCliContext &context, TCliArgs &args)
{
    bool missingValue = false;
    const std::optional<QString> selected = args.takeOption(QStringLiteral("--selected"), &missingValue);
    if (missingValue)
        return cliUsageError(context, Name, QStringLiteral("--selected wants a call sign"));
    const std::optional<QStringList> pileups = cliPositional(context, args, Name, 1, 1);
    if (!pileups)
        return CliUsage;

    const TPileupStore store = cliStore(context);
    TMorseRace race(nullptr, &context.messages);
    QString error;
    if (!race.open(store, pileups->first(), QString(), &error)) {
        context.err << error << '\n';
        return CliFailure;
    }
    race.activate();
    if (selected)
        race.selectCall(boxEntryFor(race, *selected));
    if (!race.start())
        return CliFailure;

    QStringList names;
    for (int lane = 0; lane < RaceLanes::Count; ++lane)
        names.append(race.laneName(lane));
    context.out << "Lanes=" << names.join(u',') << '\n' << "StartSecond=" << race.raceStartSecond() << '\n';
    while (const std::optional<TRaceFrame> frame = race.tick())
        context.out << frameLine(*frame) << '\n';
    return CliOk;
}

const TCliRegistration registration({
    Name,
    QStringLiteral("PILEUP [--selected CALL]"),
    QStringLiteral(
        "Replay the Morse Race of a pileup. Prints Lanes= with the eight lane names (top five calls, Average,\n"
        "      the selected call, the best off-site call), StartSecond=, then one line per second from the start\n"
        "      to 359: the second, calls and chars of the eight lanes, their eight bar widths in pixels (lane 1's\n"
        "      final characters fill 560), the top-five marker's left offset and width. The selected player\n"
        "      defaults to the first call A-Z. Without an off-site run the best lane's name is empty, its\n"
        "      counters 0 and its bar width the reset width 2. Fails with fewer than five on-site players,\n"
        "      an unknown --selected call, or a top player without characters."),
    runRace,
});

} // namespace
