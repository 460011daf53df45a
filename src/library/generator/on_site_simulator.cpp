#include "on_site_simulator.h"

#include "common/date_time.h"
#include "fixed_math.h"
#include "mis_copy.h"
#include "pileup_renderer.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

// How much a signal at `pitchGap` Hz from another covers it.
int closeness(int pitchGap)
{
    if (pitchGap < 10)
        return 1100; // zero beat: the two merge into one tone
    if (pitchGap < 50)
        return 1000;
    if (pitchGap < 100)
        return 850;
    if (pitchGap < 200)
        return 650;
    if (pitchGap < 300)
        return 450;
    return 300;
}

qint64 overlapOf(const TTransmission &a, const TTransmission &b)
{
    return std::min(a.endSample, b.endSample) - std::max(a.startSample, b.startSample);
}

// The noise in the receiver's passband: the level's reference RMS, scaled by
// the square root of the filter's width against the 500 Hz reference.
qint64 noiseInPassband(const TPileupPlan &plan)
{
    const qint64 reference = NoiseRmsInReferenceBand(plan.noiseLevel);
    if (plan.filterHz <= 0)
        return reference * 283 / 100; // the whole 4 kHz
    qint64 root = 1;
    while ((root + 1) * (root + 1) <= qint64(plan.filterHz) * 10000 / 500)
        ++root;
    return reference * root / 100;
}

TCallHearing hearingOf(const TPileupPlan &plan, const TTransmission &own, qint64 noise)
{
    TCallHearing hearing;
    hearing.endMs = plan.samplesToMs(own.endSample);
    hearing.wpm = own.wpm;
    hearing.jitterPerMille = own.jitterPerMille;
    const qint64 span = std::max<qint64>(1, own.endSample - own.startSample);
    qint64 crowding = 0;
    qint64 closest = 0;
    for (const TTransmission &other : plan.transmissions) {
        const qint64 overlap = overlapOf(own, other);
        if (&other == &own || overlap <= 0)
            continue;
        const qint64 covered = overlap * 1000 / span;
        const qint64 loudness = std::clamp<qint64>(700LL * other.level / std::max(1, own.level), 300, 1500);
        const int gap = std::abs(other.pitchHz - own.pitchHz);
        crowding += covered * closeness(gap) / 1000 * loudness / 1000;
        // A caller at nearly the same pitch and time may run into this one.
        if (SendsCall(other) && gap <= 80 && covered >= 300 && covered * loudness > closest) {
            closest = covered * loudness;
            hearing.mergeWith = other.callIndex;
        }
    }
    hearing.crowdingPerMille = int(std::min<qint64>(crowding, 1500));
    if (noise > 0) {
        // Fading and flutter take a part of the level on average.
        const int heardTenthsDb = own.levelTenthsDb - own.fadeDepthTenthsDb / 3 - (own.flutterPerMille > 0 ? 20 : 0);
        const qint64 level = (RunningStationLevel * FixedMath::GainForTenthsDb(heardTenthsDb)) >> FixedMath::FractionBits;
        const qint64 clarity = level * 1000 / (2 * noise);
        hearing.weaknessPerMille = int(1000 - std::min<qint64>(1000, clarity));
    }
    return hearing;
}

} // namespace

QList<TCallHearing> HearingOfCalls(const TPileupPlan &plan)
{
    const qint64 noise = noiseInPassband(plan);
    QList<TCallHearing> hearings;
    for (const TTransmission &transmission : plan.transmissions) {
        if (SendsCall(transmission)) {
            TCallHearing hearing = hearingOf(plan, transmission, noise);
            hearing.callIndex = transmission.callIndex;
            hearing.repeated = transmission.text.contains(u' ');
            hearings.append(hearing);
        } else if (transmission.aboutCall >= 0) {
            TCallHearing hearing = hearingOf(plan, transmission, noise);
            hearing.callIndex = transmission.aboutCall;
            hearing.source = transmission.kind == TSendingKind::Partial ? TCallHearing::TSource::Partial
                                                                        : TCallHearing::TSource::RunnerRepeat;
            hearing.fragment = transmission.fragment;
            hearing.mergeWith = -1;
            hearings.append(hearing);
        }
    }
    std::stable_sort(hearings.begin(), hearings.end(),
                     [](const TCallHearing &a, const TCallHearing &b) { return a.endMs < b.endMs; });
    return hearings;
}

TOnSiteSimulator::TOnSiteSimulator(const TPileupPlan &plan, TSeededRandom random)
    : m_plan(plan), m_random(random), m_hearings(HearingOfCalls(plan))
{
    m_validCalls.addLines(plan.calls);
}

int TOnSiteSimulator::skillOf(int index, int count)
{
    if (count <= 1)
        return 800;
    return 950 - 650 * index / (count - 1);
}

int TOnSiteSimulator::copyChance(const TCallHearing &hearing, int skill)
{
    int chance = 960;
    if (hearing.wpm > comfortableWpm(skill))
        chance -= (hearing.wpm - comfortableWpm(skill)) * 40;
    chance -= hearing.crowdingPerMille * (1150 - skill) / 1000;
    chance -= hearing.weaknessPerMille * (1100 - skill) / 1200;
    chance -= hearing.jitterPerMille * (1100 - skill) / 400;
    if (hearing.repeated && chance > 0)
        chance += (1000 - chance) * 35 / 100;
    return std::clamp(chance, 10, 990);
}

// Of the calls not copied, the share typed wrong rather than let go. Far
// beyond a player's speed little is typed at all.
int TOnSiteSimulator::misCopyChance(const TCallHearing &hearing, int skill)
{
    const int chance = 150 + (1000 - skill) / 4;
    return hearing.wpm > comfortableWpm(skill) + 5 ? chance / 2 : chance;
}

// The wrong thing a player types for a call: two calls run together when
// another was on the same pitch, only part of it, or a busted letter.
QString TOnSiteSimulator::mistakeFor(const TCallHearing &hearing)
{
    const QString call = m_plan.calls.at(hearing.callIndex);
    QString typed;
    const int kind = int(m_random.below(100));
    if (hearing.mergeWith >= 0 && kind < 35)
        typed = MergedCall(call, m_plan.calls.at(hearing.mergeWith), m_random);
    else if (kind < 60)
        typed = PartialCopy(call, m_random);
    // A mistake that happens to be another valid call would be no mistake.
    if (typed.isEmpty() || m_validCalls.contains(typed))
        typed = MisCopy(call, m_random);
    return m_validCalls.contains(typed) ? QString() : typed;
}

void TOnSiteSimulator::playRun(int skill, TOnSiteRun &run)
{
    const qint64 audioEndMs = m_plan.samplesToMs(m_plan.lengthSamples);
    const int msPerCharacter = 110 + (1000 - skill) / 3;
    // A call heard while the previous one is still being typed must be kept
    // in mind; better players keep it longer.
    const qint64 memoryMs = 1500 + 4 * skill;
    qint64 busyUntil = 0;
    QSet<int> copied;
    QSet<int> mistaken;
    QString heldBack; // typed after the next one, out of order
    for (const TCallHearing &hearing : m_hearings) {
        if (copied.contains(hearing.callIndex) || busyUntil - hearing.endMs > memoryMs)
            continue;
        QString typed;
        if (hearing.source == TCallHearing::TSource::Partial) {
            // A weaker player may take the query for a call.
            if (m_random.chance((1000 - skill) / 6) && !m_validCalls.contains(hearing.fragment))
                typed = hearing.fragment;
        } else if (m_random.chance(copyChance(hearing, skill))) {
            typed = m_plan.calls.at(hearing.callIndex);
            copied.insert(hearing.callIndex);
        } else if (!mistaken.contains(hearing.callIndex) && hearing.source == TCallHearing::TSource::Caller
                   && m_random.chance(misCopyChance(hearing, skill))) {
            typed = mistakeFor(hearing);
            mistaken.insert(hearing.callIndex);
        }
        if (typed.isEmpty())
            continue;
        if (heldBack.isEmpty() && m_random.chance(25)) {
            heldBack = typed;
            continue;
        }
        const QStringList toType = heldBack.isEmpty() ? QStringList{typed} : QStringList{typed, heldBack};
        heldBack.clear();
        for (const QString &call : toType) {
            const qint64 ready = hearing.endMs + m_random.between(300, 900) + (1000 - skill);
            const qint64 loggedAt = std::max(ready, busyUntil) + msPerCharacter * call.size() + 150;
            if (loggedAt > audioEndMs)
                return;
            busyUntil = loggedAt;
            run.log(loggedAt, call);
        }
    }
}

QList<TOnSiteRun> TOnSiteSimulator::simulate(int players, TCallSignGenerator &callSigns)
{
    QList<int> order;
    for (int i = 0; i < players; ++i)
        order.append(i);
    // The best player need not sign in first.
    for (int i = players - 1; i > 0; --i)
        std::swap(order[i], order[int(m_random.below(quint64(i + 1)))]);

    const QDate day = QDate(2023, 1, 7).addDays(qint64(m_random.below(700)));
    QDateTime signIn(day, QTime(9, 0), Qt::UTC);
    QList<TOnSiteRun> runs;
    for (int turn = 0; turn < players; ++turn) {
        signIn = signIn.addSecs(60 * m_random.between(6, 9));
        // A player's call is a plain home call, as a log's file name wants.
        const QString player = TCallSignGenerator::homeCall(callSigns.next());
        TOnSiteRun run(player, formatRunStamp(signIn), m_validCalls);
        playRun(skillOf(order.at(turn), players), run);
        runs.append(run);
    }
    return runs;
}
