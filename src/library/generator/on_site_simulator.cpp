#include "on_site_simulator.h"

#include "band_noise.h"
#include "common/date_time.h"
#include "mis_copy.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace {

// How much a caller at `pitchGap` Hz from another is covered by it.
int closeness(int pitchGap)
{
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

TCallHearing hearingOf(const TPileupPlan &plan, const TTransmission &own)
{
    TCallHearing hearing;
    hearing.callIndex = own.callIndex;
    hearing.endMs = plan.samplesToMs(own.endSample);
    hearing.wpm = own.wpm;
    hearing.repeated = own.text.contains(u' ');
    const qint64 span = std::max<qint64>(1, own.endSample - own.startSample);
    qint64 crowding = 0;
    for (const TTransmission &other : plan.transmissions) {
        const qint64 overlap = std::min(own.endSample, other.endSample) - std::max(own.startSample, other.startSample);
        if (&other == &own || overlap <= 0)
            continue;
        const qint64 covered = overlap * 1000 / span;
        const qint64 loudness = std::clamp<qint64>(700LL * other.level / own.level, 300, 1500);
        crowding += covered * closeness(std::abs(other.pitchHz - own.pitchHz)) / 1000 * loudness / 1000;
    }
    hearing.crowdingPerMille = int(std::min<qint64>(crowding, 1500));
    if (plan.noiseLevel > 0) {
        const qint64 level = qint64(own.level) * (1000 - own.fadeDepthPerMille / 2) / 1000;
        const qint64 clarity = level * 1000 / (3LL * TBandNoise::rmsForLevel(plan.noiseLevel));
        hearing.weaknessPerMille = int(1000 - std::min<qint64>(1000, clarity));
    }
    return hearing;
}

} // namespace

QList<TCallHearing> HearingOfCalls(const TPileupPlan &plan)
{
    QList<TCallHearing> hearings;
    for (const TTransmission &transmission : plan.transmissions) {
        if (transmission.callIndex >= 0)
            hearings.append(hearingOf(plan, transmission));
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
    int chance = 985;
    if (hearing.wpm > comfortableWpm(skill))
        chance -= (hearing.wpm - comfortableWpm(skill)) * 40;
    chance -= hearing.crowdingPerMille * (1150 - skill) / 1000;
    chance -= hearing.weaknessPerMille * (1100 - skill) / 1500;
    if (hearing.repeated && chance > 0)
        chance += (1000 - chance) * 35 / 100;
    return std::clamp(chance, 10, 990);
}

// Of the calls not copied, the share typed wrong rather than let go. Far
// beyond a player's speed little is typed at all.
int TOnSiteSimulator::misCopyChance(const TCallHearing &hearing, int skill)
{
    const int chance = 250 + (1000 - skill) / 4;
    return hearing.wpm > comfortableWpm(skill) + 5 ? chance / 2 : chance;
}

// The call copied, a mis-copy of it, now and then a call copied before and
// typed again by mistake, or nothing.
QString TOnSiteSimulator::whatIsTyped(const TCallHearing &hearing, int skill, const QStringList &copied)
{
    const QString call = m_plan.calls.at(hearing.callIndex);
    if (m_random.chance(copyChance(hearing, skill)))
        return call;
    if (m_random.chance(misCopyChance(hearing, skill)))
        return MisCopy(call, m_random);
    if (!copied.isEmpty() && m_random.chance(15))
        return copied.at(qsizetype(m_random.below(quint64(copied.size()))));
    return {};
}

void TOnSiteSimulator::playRun(int skill, TOnSiteRun &run)
{
    const qint64 audioEndMs = m_plan.samplesToMs(m_plan.lengthSamples);
    const int msPerCharacter = 110 + (1000 - skill) / 3;
    // A call heard while the previous one is still being typed must be kept
    // in mind; better players keep it longer.
    const qint64 memoryMs = 1500 + 4 * skill;
    qint64 busyUntil = 0;
    QStringList copied;
    for (const TCallHearing &hearing : m_hearings) {
        const QString typed = whatIsTyped(hearing, skill, copied);
        if (typed.isEmpty() || busyUntil - hearing.endMs > memoryMs)
            continue;
        const qint64 ready = hearing.endMs + m_random.between(300, 900) + (1000 - skill);
        const qint64 loggedAt = std::max(ready, busyUntil) + msPerCharacter * typed.size() + 150;
        if (loggedAt > audioEndMs)
            break;
        busyUntil = loggedAt;
        run.log(loggedAt, typed);
        if (typed == m_plan.calls.at(hearing.callIndex))
            copied.append(typed);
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
        TOnSiteRun run(callSigns.next(), formatRunStamp(signIn), m_validCalls);
        playRun(skillOf(order.at(turn), players), run);
        runs.append(run);
    }
    return runs;
}
