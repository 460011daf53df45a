#include "pileup_plan.h"

#include "fixed_math.h"
#include "morse_code.h"

#include <algorithm>
#include <iterator>

namespace {

// Rounds to the nearest sample, as DitsToSamples does, for thousandths of a dit.
qint64 milliDitsToSamples(qint64 milliDits, int wpm, int sampleRate)
{
    const qint64 numerator = milliDits * sampleRate * 1200;
    const qint64 denominator = qint64(wpm) * 1000 * 1000;
    return (2 * numerator + denominator) / (2 * denominator);
}

// A hand sender's length: off by up to `jitterPerMille` thousandths either way.
qint64 jittered(qint64 milliDits, int jitterPerMille, TSeededRandom &random)
{
    if (jitterPerMille <= 0)
        return milliDits;
    const qint64 off = qint64(random.below(2001)) - 1000; // -1000 .. 1000
    return milliDits * (1000000 + off * jitterPerMille) / 1000000;
}

} // namespace

qint64 DitsToSamples(qint64 dits, int wpm, int sampleRate)
{
    const qint64 numerator = dits * sampleRate * 1200;
    const qint64 denominator = qint64(wpm) * 1000;
    return (2 * numerator + denominator) / (2 * denominator);
}

QList<TKeyDownSpan> KeyDownSpans(const TTransmission &transmission, int sampleRate)
{
    QList<TKeyDownSpan> spans;
    TSeededRandom jitter(transmission.jitterSeed);
    qint64 at = 0; // thousandths of a dit from the first key-down
    for (const TMorseElement &element : MorseElements(transmission.text)) {
        at += jittered(qint64(element.gapBefore) * 1000, transmission.jitterPerMille, jitter);
        const qint64 length = jittered(element.dah ? transmission.dahPerMille : 1000, transmission.jitterPerMille, jitter);
        spans.append({transmission.startSample + milliDitsToSamples(at, transmission.wpm, sampleRate),
                      transmission.startSample + milliDitsToSamples(at + length, transmission.wpm, sampleRate)});
        at += length;
    }
    return spans;
}

qint64 TransmissionSamples(const TTransmission &transmission, int sampleRate)
{
    const QList<TKeyDownSpan> spans = KeyDownSpans(transmission, sampleRate);
    return spans.isEmpty() ? 0 : spans.last().end - transmission.startSample;
}

namespace {

qint64 ms(qint64 milliseconds)
{
    return milliseconds * PileupSampleRate / 1000;
}

int levelFor(int tenthsDb)
{
    return int((RunningStationLevel * FixedMath::GainForTenthsDb(tenthsDb)) >> FixedMath::FractionBits);
}

// A caller waiting to be worked.
struct TCaller
{
    TTransmission sound; // pitch, speed, level, keying and fading; text and times are set per sending
    int callsLeft = 1;   // how many more times it calls before it gives up
    int tailPerMille = 0; // how often it starts over the end of the running station's sending
    qint64 arrives = 0;  // with a fixed number of calls: when it joins
    bool heard = false;
};

// What the running station sent last, which decides how the callers go on.
enum class TRunnerSent { Intro, Cq, Thanks, Qrz, Partial };

// Numbers the calls in the order they are first heard (a tail-ender may
// start before the caller who called first in its round).
void numberCallsAsHeard(TPileupPlan &plan)
{
    QList<int> newIndex(plan.calls.size(), -1);
    QStringList calls;
    for (const TTransmission &sending : plan.transmissions) {
        if (SendsCall(sending) && newIndex.at(sending.callIndex) < 0) {
            newIndex[sending.callIndex] = int(calls.size());
            calls.append(plan.calls.at(sending.callIndex));
        }
    }
    for (TTransmission &sending : plan.transmissions) {
        if (sending.callIndex >= 0)
            sending.callIndex = newIndex.at(sending.callIndex);
        if (sending.aboutCall >= 0)
            sending.aboutCall = newIndex.at(sending.aboutCall);
    }
    plan.calls = calls;
}

class TPlanner
{
public:
    TPlanner(const TPileupSettings &settings, TCallSignGenerator &callerCalls, TCallSignGenerator &stationCalls,
             TSeededRandom random)
        : m_settings(settings), m_callerCalls(callerCalls), m_stationCalls(stationCalls),
          m_decisions(random.fork(1)), m_sounds(random.fork(2)), m_nearbyRandom(random.fork(3)),
          m_crashRandom(random.fork(4)), m_seeds(random.fork(5))
    {
    }

    bool plan(TPileupPlan *plan, QString *error);

private:
    TTransmission runningSound(const QString &call);
    int callerPitch();
    TCaller newCaller(const QString &call);
    bool admitCallers(qint64 now);
    void join(TCaller caller);
    QList<qsizetype> chooseCallers(const QString &askedFragment, qsizetype asked);
    qsizetype chooseToWork(const QList<qsizetype> &called);
    QString fragmentOf(const QString &call);

    // Sends the text at `start`; false (and nothing sent) when it would end
    // past the last moment a sending may end.
    bool send(TTransmission sending, qint64 start, const QString &text);
    bool runnerSends(TSendingKind kind, const QString &text, qint64 start);
    bool workRound(TRunnerSent &sent, QString &askedFragment, qsizetype &asked);
    void planNearbyStation();
    void planCrashes();

    const TPileupSettings &m_settings;
    TCallSignGenerator &m_callerCalls;
    TCallSignGenerator &m_stationCalls;
    TSeededRandom m_decisions;
    TSeededRandom m_sounds;
    TSeededRandom m_nearbyRandom;
    TSeededRandom m_crashRandom;
    TSeededRandom m_seeds;
    TPileupPlan *m_plan = nullptr;
    qint64 m_lastEnd = 0;
    TTransmission m_running;
    QList<TCaller> m_pool;     // callers waiting, in the order they joined
    QList<TCaller> m_arrivals; // with a fixed number of calls: callers still to come
    bool m_noMoreCallers = false;
};

TTransmission TPlanner::runningSound(const QString &call)
{
    TTransmission sound;
    sound.kind = TSendingKind::Running;
    sound.station = call;
    sound.pitchHz = m_settings.pitchHz;
    sound.wpm = (m_settings.minWpm + m_settings.maxWpm) / 2;
    sound.level = RunningStationLevel;
    sound.levelTenthsDb = 0;
    return sound;
}

// Callers cluster around the running station's pitch; some land right on
// another caller (zero beat), the hardest case.
int TPlanner::callerPitch()
{
    const int centre = m_settings.pitchHz;
    const int spread = m_settings.pitchSpreadHz;
    if (!m_pool.isEmpty() && m_sounds.chance(m_settings.zeroBeatPercent * 10)) {
        const int other = m_pool.at(qsizetype(m_sounds.below(quint64(m_pool.size())))).sound.pitchHz;
        return std::clamp(other + m_sounds.between(-8, 8), centre - spread, centre + spread);
    }
    const int a = m_sounds.between(-spread, spread);
    const int b = m_sounds.between(-spread, spread);
    return centre + (a + b) / 2;
}

TCaller TPlanner::newCaller(const QString &call)
{
    TCaller caller;
    TTransmission &sound = caller.sound;
    sound.kind = TSendingKind::Calling;
    sound.station = call;
    const bool handSent = m_sounds.chance(m_settings.handSentPercent * 10);
    // Hand senders are the slower ones.
    sound.wpm = m_sounds.between(m_settings.minWpm, handSent ? (m_settings.minWpm + m_settings.maxWpm) / 2
                                                             : m_settings.maxWpm);
    sound.levelTenthsDb = -m_sounds.between(0, m_settings.levelSpreadDb * 10);
    sound.level = levelFor(sound.levelTenthsDb);
    sound.dahPerMille = m_sounds.chance(600) ? 3000 : m_sounds.between(2800, 3500);
    sound.jitterPerMille = handSent ? m_sounds.between(50, 100) : 0;
    if (m_sounds.chance(m_settings.keyFaultPercent * 10)) {
        if (m_sounds.chance(500))
            sound.edgeSamples = m_sounds.between(1, 4);
        else
            sound.chirpHz = (m_sounds.chance(500) ? 1 : -1) * m_sounds.between(15, 60);
    }
    if (m_settings.fadingDb > 0) {
        sound.fadeDepthTenthsDb = m_sounds.between(m_settings.fadingDb * 4, m_settings.fadingDb * 10);
        sound.fadeStepMs = m_sounds.between(400, 2500);
        sound.fadeSeed = m_seeds.next();
    }
    if (m_sounds.chance(m_settings.flutterPercent * 10)) {
        sound.flutterPerMille = m_sounds.between(250, 600);
        sound.flutterCentiHz = m_sounds.between(800, 2000);
    }
    caller.callsLeft = m_sounds.between(1, 4);
    caller.tailPerMille = m_sounds.chance(400) ? m_sounds.between(200, 700) : 0;
    return caller;
}

// A caller's pitch is drawn as it joins, near those already waiting.
void TPlanner::join(TCaller caller)
{
    caller.sound.pitchHz = callerPitch();
    m_pool.append(caller);
}

// Brings callers into the pool: with a fixed number those whose time has
// come, otherwise new ones until this round's crowd is there. False when
// nobody is waiting and nobody more will come.
bool TPlanner::admitCallers(qint64 now)
{
    if (m_settings.callCount > 0) {
        // Near the end everybody still to come joins, so that all are heard.
        const bool late = now > m_lastEnd - ms(25000);
        while (!m_arrivals.isEmpty() && (late || m_arrivals.first().arrives <= now))
            join(m_arrivals.takeFirst());
        return !m_pool.isEmpty() || !m_arrivals.isEmpty();
    }
    const int crowd = m_decisions.between(m_settings.minGroup, m_settings.maxGroup);
    while (!m_noMoreCallers && m_pool.size() < crowd) {
        const QString call = m_callerCalls.next();
        if (call.isEmpty())
            m_noMoreCallers = true; // the club's list is used up
        else
            join(newCaller(call));
    }
    return !m_pool.isEmpty() || !m_noMoreCallers;
}

// Who calls this round. After a partial query its owner calls, with the
// others whose calls hold the part and a rare one who does not listen;
// otherwise most of the waiting callers, newcomers always, at most the
// largest crowd (those not heard yet first).
QList<qsizetype> TPlanner::chooseCallers(const QString &askedFragment, qsizetype asked)
{
    QList<qsizetype> calling;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < m_pool.size(); ++i) {
        const TCaller &caller = m_pool.at(i);
        bool calls;
        if (asked >= 0)
            calls = i == asked || (caller.sound.station.contains(askedFragment) && m_decisions.chance(700))
                    || m_decisions.chance(100);
        else
            calls = !caller.heard || m_decisions.chance(850);
        if (calls)
            (caller.heard ? others : calling).append(i);
    }
    calling += others;
    if (asked >= 0 && !calling.contains(asked))
        calling.prepend(asked);
    // Too many: those heard before stand back first, at random; then the
    // latest newcomers.
    while (calling.size() > m_settings.maxGroup) {
        QList<qsizetype> heard;
        qsizetype newest = -1;
        for (qsizetype k = 0; k < calling.size(); ++k) {
            if (calling.at(k) == asked)
                continue;
            if (m_pool.at(calling.at(k)).heard)
                heard.append(k);
            else
                newest = k;
        }
        calling.removeAt(heard.isEmpty() ? newest : heard.at(qsizetype(m_decisions.below(quint64(heard.size())))));
    }
    // Too few: some who meant to wait call after all.
    if (asked < 0) {
        QList<qsizetype> waiting;
        for (qsizetype i = 0; i < m_pool.size(); ++i) {
            if (!calling.contains(i))
                waiting.append(i);
        }
        while (calling.size() < m_settings.minGroup && !waiting.isEmpty())
            calling.append(waiting.takeAt(qsizetype(m_decisions.below(quint64(waiting.size())))));
    }
    if (calling.isEmpty() && !m_pool.isEmpty())
        calling.append(qsizetype(m_decisions.below(quint64(m_pool.size()))));
    return calling;
}

// The running station works a loud caller near its own pitch more readily,
// but not always the loudest.
qsizetype TPlanner::chooseToWork(const QList<qsizetype> &called)
{
    QList<qint64> weights;
    qint64 total = 0;
    for (const qsizetype index : called) {
        const TTransmission &sound = m_pool.at(index).sound;
        const qint64 nearness = std::max(200, 1000 - 2 * std::abs(sound.pitchHz - m_settings.pitchHz));
        const qint64 weight = qint64(sound.level) * nearness / 1000 + 300;
        weights.append(weight);
        total += weight;
    }
    qint64 roll = qint64(m_decisions.below(quint64(total)));
    for (qsizetype i = 0; i < called.size(); ++i) {
        if (roll < weights.at(i))
            return called.at(i);
        roll -= weights.at(i);
    }
    return called.last();
}

// The part of a call an operator asks for: the prefix with its call area
// ("DL1") or the suffix ("ABC"), never the whole call.
QString TPlanner::fragmentOf(const QString &call)
{
    const QString home = TCallSignGenerator::homeCall(call);
    qsizetype area = home.size() - 1;
    while (area >= 0 && !home.at(area).isDigit())
        --area;
    const QString prefix = home.left(area + 1);
    const QString suffix = home.mid(area + 1);
    if (suffix.size() >= 2 && m_decisions.chance(450))
        return suffix;
    return prefix.isEmpty() || prefix == call ? home.left(home.size() - 1) : prefix;
}

bool TPlanner::send(TTransmission sending, qint64 start, const QString &text)
{
    sending.text = text;
    sending.startSample = start;
    if (sending.jitterPerMille > 0)
        sending.jitterSeed = m_seeds.next();
    sending.endSample = start + TransmissionSamples(sending, PileupSampleRate);
    if (start < 0 || sending.endSample > m_lastEnd)
        return false;
    m_plan->transmissions.append(sending);
    return true;
}

bool TPlanner::runnerSends(TSendingKind kind, const QString &text, qint64 start)
{
    TTransmission sending = m_running;
    sending.kind = kind;
    return send(sending, start, text);
}

// One round: the callers call, then the running station answers. False when
// the audio has no room left.
bool TPlanner::workRound(TRunnerSent &sent, QString &askedFragment, qsizetype &asked)
{
    const TTransmission &last = m_plan->transmissions.last();
    const qint64 lastStart = last.startSample;
    const qint64 lastEnd = last.endSample;
    const QList<qsizetype> calling = chooseCallers(askedFragment, asked);
    QList<qsizetype> called;
    qint64 roundEnd = lastEnd;
    for (const qsizetype index : calling) {
        TCaller &caller = m_pool[index];
        // Nobody calls before the introduction is over.
        qint64 start = std::max(lastEnd, m_plan->introSamples) + ms(m_decisions.between(80, 900));
        // A tail-ender starts over the end of "TU", a CQ or "QRZ?".
        if (sent != TRunnerSent::Partial && sent != TRunnerSent::Intro && m_decisions.chance(caller.tailPerMille))
            start = lastEnd - std::min<qint64>(ms(m_decisions.between(150, 900)), (lastEnd - lastStart) * 2 / 3);
        else if (m_decisions.chance(100))
            start += ms(m_decisions.between(300, 900)); // a slow one
        start = std::max(start, m_plan->introSamples);
        const bool twice = index == asked ? m_decisions.chance(600) : m_decisions.chance(200);
        const QString &call = caller.sound.station;
        if (!send(caller.sound, start, twice ? call + u' ' + call : call))
            return false;
        TTransmission &sending = m_plan->transmissions.last();
        if (!caller.heard) {
            caller.heard = true;
            caller.sound.callIndex = int(m_plan->calls.size());
            m_plan->calls.append(call);
        }
        sending.callIndex = caller.sound.callIndex;
        --caller.callsLeft;
        called.append(index);
        roundEnd = std::max(roundEnd, sending.endSample);
    }
    if (called.isEmpty())
        return false;

    const qint64 answerAt = roundEnd + ms(m_decisions.between(150, 500));
    const qsizetype chosen = asked >= 0 && called.contains(asked) ? asked : chooseToWork(called);
    const QString running = m_running.station;
    const int roll = int(m_decisions.below(1000));
    // Crowds and weak callers bring partial queries.
    const int partialChance = 80 + (called.size() >= 4 ? 80 : 0) + (m_pool.at(chosen).sound.levelTenthsDb < -150 ? 60 : 0);
    asked = -1;
    askedFragment.clear();
    if (sent != TRunnerSent::Partial && roll < 50) {
        if (!runnerSends(TSendingKind::Running, QStringLiteral("QRZ?"), answerAt))
            return false;
        sent = TRunnerSent::Qrz;
    } else if (sent != TRunnerSent::Partial && roll < 50 + partialChance) {
        askedFragment = fragmentOf(m_pool.at(chosen).sound.station);
        TTransmission query = m_running;
        query.kind = TSendingKind::Partial;
        query.fragment = askedFragment;
        query.aboutCall = m_pool.at(chosen).sound.callIndex;
        if (!send(query, answerAt, askedFragment + u'?'))
            return false;
        asked = chosen;
        sent = TRunnerSent::Partial;
    } else {
        // The call and the report, the caller's reply, and "TU".
        TCaller &worked = m_pool[chosen];
        TTransmission answer = m_running;
        answer.aboutCall = worked.sound.callIndex;
        if (!send(answer, answerAt, worked.sound.station + QStringLiteral(" 5NN")))
            return false;
        // Short, as contest replies are; the longer ones now and then.
        static const char *const replies[] = {"5NN", "TU 5NN", "5NN", "R 5NN", "TU 5NN", "5NN TU"};
        TTransmission reply = worked.sound;
        reply.kind = TSendingKind::Reply;
        const QString replyText = QString::fromLatin1(replies[m_decisions.below(std::size(replies))]);
        if (!send(reply, m_plan->transmissions.last().endSample + ms(m_decisions.between(100, 400)), replyText))
            return false;
        const int thanks = int(m_decisions.below(100));
        const QString thanksText = thanks < 50 ? QStringLiteral("TU")
                                   : thanks < 85 ? QStringLiteral("TU ") + running
                                                 : QStringLiteral("TU ") + running + QStringLiteral(" TEST");
        if (!runnerSends(TSendingKind::Running, thanksText,
                         m_plan->transmissions.last().endSample + ms(m_decisions.between(80, 300))))
            return false;
        m_pool.removeAt(chosen);
        sent = TRunnerSent::Thanks;
    }
    // Callers who have called their last give up; one asked for stays.
    for (qsizetype i = m_pool.size() - 1; i >= 0; --i) {
        if (m_pool.at(i).callsLeft <= 0 && i != asked) {
            m_pool.removeAt(i);
            if (asked > i)
                --asked;
        }
    }
    return true;
}

void TPlanner::planNearbyStation()
{
    if (m_settings.nearbyLevel <= 0 || m_plan->nearbyCall.isEmpty())
        return;
    TSeededRandom &random = m_nearbyRandom;
    TTransmission sound;
    sound.kind = TSendingKind::Nearby;
    sound.station = m_plan->nearbyCall;
    // Near the edge of the filter, so that it is heard, more or less.
    const int offset = m_settings.filterHz * random.between(40, 65) / 100;
    sound.pitchHz = m_settings.pitchHz + (random.chance(500) ? offset : -offset);
    sound.wpm = random.between(m_settings.minWpm, m_settings.maxWpm);
    sound.levelTenthsDb = -(10 - m_settings.nearbyLevel) * 20;
    sound.level = levelFor(sound.levelTenthsDb);
    const QString &call = sound.station;
    const QStringList texts = {QStringLiteral("CQ TEST ") + call + u' ' + call + QStringLiteral(" TEST"),
                               QStringLiteral("CQ CQ TEST ") + call + u' ' + call,
                               QStringLiteral("TEST ") + call + u' ' + call};
    const qint64 end = m_plan->lengthSamples - ms(500);
    qint64 at = m_plan->introSamples / 2 + ms(random.between(0, 15000));
    while (true) {
        sound.text = texts.at(qsizetype(random.below(quint64(texts.size()))));
        sound.startSample = at;
        sound.endSample = at + TransmissionSamples(sound, PileupSampleRate);
        if (sound.endSample > end)
            break;
        m_plan->transmissions.append(sound);
        // It listens, and now and then works somebody we cannot hear.
        at = sound.endSample + ms(random.chance(250) ? random.between(10000, 30000) : random.between(2500, 6000));
    }
}

void TPlanner::planCrashes()
{
    TSeededRandom &random = m_crashRandom;
    const qint64 count = qint64(m_settings.crashesPerMinute) * m_settings.lengthSeconds / 60;
    for (qint64 i = 0; i < count; ++i) {
        TStaticCrash crash;
        crash.startSample = qint64(random.below(quint64(m_plan->lengthSamples)));
        crash.lengthSamples = int(ms(random.between(4, 40)));
        crash.peak = random.between(4000, 26000);
        crash.seed = random.next();
        m_plan->crashes.append(crash);
        // Crashes often crackle in twos and threes.
        for (int more = random.chance(350) ? random.between(1, 3) : 0; more > 0; --more) {
            TStaticCrash next = crash;
            next.startSample += ms(random.between(20, 150));
            next.lengthSamples = int(ms(random.between(3, 25)));
            next.peak = crash.peak * random.between(30, 90) / 100;
            next.seed = random.next();
            if (next.startSample + next.lengthSamples < m_plan->lengthSamples)
                m_plan->crashes.append(next);
            crash = next;
        }
    }
    std::stable_sort(m_plan->crashes.begin(), m_plan->crashes.end(),
                     [](const TStaticCrash &a, const TStaticCrash &b) { return a.startSample < b.startSample; });
}

bool TPlanner::plan(TPileupPlan *plan, QString *error)
{
    *plan = TPileupPlan();
    m_plan = plan;
    plan->lengthSamples = qint64(m_settings.lengthSeconds) * PileupSampleRate;
    plan->introSamples = qint64(m_settings.introSeconds) * PileupSampleRate;
    plan->noiseLevel = m_settings.noiseLevel;
    plan->filterHz = m_settings.filterHz;
    plan->centreHz = m_settings.pitchHz;
    plan->noiseDriftSeed = m_seeds.next();
    m_lastEnd = plan->lengthSamples - ms(PileupTailMs);

    // The running station signs a plain call, not a portable one.
    do
        plan->runningCall = m_stationCalls.next();
    while (plan->runningCall.contains(u'/'));
    m_callerCalls.reserve(plan->runningCall);
    if (m_settings.nearbyLevel > 0) {
        plan->nearbyCall = m_stationCalls.next();
        m_callerCalls.reserve(plan->nearbyCall);
    }
    m_running = runningSound(plan->runningCall);

    // The introduction: the running station calls CQ, and its last CQ ends
    // it, just before the calling begins.
    const QString cq = QStringLiteral("CQ TEST ") + plan->runningCall;
    TTransmission intro = m_running;
    intro.text = cq;
    const qint64 cqLength = TransmissionSamples(intro, PileupSampleRate);
    const qint64 lastCq = std::max<qint64>(0, plan->introSamples - ms(m_decisions.between(300, 700)) - cqLength);
    if (lastCq > 2 * cqLength + ms(6000))
        runnerSends(TSendingKind::Running, cq + u' ' + plan->runningCall, ms(m_decisions.between(1500, 4000)));
    if (!runnerSends(TSendingKind::Running, cq, lastCq)) {
        *error = QStringLiteral("the introduction is too short for the running station's CQ");
        return false;
    }

    if (m_settings.callCount > 0) {
        // The callers arrive spread over the length, the last in time to be heard.
        const qint64 from = plan->introSamples;
        const qint64 span = std::max<qint64>(1, m_lastEnd - ms(25000) - from);
        for (int i = 0; i < m_settings.callCount; ++i) {
            const QString call = m_callerCalls.next();
            if (call.isEmpty())
                break;
            TCaller caller = newCaller(call);
            caller.arrives = from + span * i / m_settings.callCount + qint64(m_decisions.below(quint64(span / m_settings.callCount + 1)));
            m_arrivals.append(caller);
        }
        if (m_arrivals.size() < m_settings.callCount) {
            *error = QStringLiteral("the call list holds %1 calls, fewer than the %2 asked for")
                         .arg(m_arrivals.size()).arg(m_settings.callCount);
            return false;
        }
    }

    TRunnerSent sent = TRunnerSent::Intro;
    QString askedFragment;
    qsizetype asked = -1;
    while (true) {
        const qint64 now = plan->transmissions.last().endSample;
        if (!admitCallers(now))
            break;
        if (m_pool.isEmpty()) {
            // Nobody calls: the running station calls CQ again.
            if (!runnerSends(TSendingKind::Running, m_decisions.chance(500) ? cq : QStringLiteral("TEST ") + plan->runningCall,
                             now + ms(m_decisions.between(1200, 3000))))
                break;
            sent = TRunnerSent::Cq;
            continue;
        }
        if (!workRound(sent, askedFragment, asked))
            break;
    }

    if (m_settings.callCount > 0 && plan->calls.size() < m_settings.callCount) {
        *error = QStringLiteral("%1 calls do not fit in %2 seconds at %3 to %4 WPM; ask for fewer calls or a longer pileup")
                     .arg(m_settings.callCount).arg(m_settings.lengthSeconds).arg(m_settings.minWpm).arg(m_settings.maxWpm);
        return false;
    }
    planNearbyStation();
    planCrashes();
    std::stable_sort(plan->transmissions.begin(), plan->transmissions.end(),
                     [](const TTransmission &a, const TTransmission &b) { return a.startSample < b.startSample; });
    numberCallsAsHeard(*plan);
    return true;
}

} // namespace

bool PlanPileup(const TPileupSettings &settings, TCallSignGenerator &callerCalls, TCallSignGenerator &stationCalls,
                TSeededRandom random, TPileupPlan *plan, QString *error)
{
    const QString problem = settings.problem();
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    return TPlanner(settings, callerCalls, stationCalls, random).plan(plan, error);
}
