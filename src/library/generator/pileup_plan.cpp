#include "pileup_plan.h"

#include "morse_code.h"

#include <algorithm>

qint64 DitsToSamples(qint64 dits, int wpm, int sampleRate)
{
    const qint64 numerator = dits * sampleRate * 1200;
    const qint64 denominator = qint64(wpm) * 1000;
    return (2 * numerator + denominator) / (2 * denominator);
}

QList<TKeyDownSpan> KeyDownSpans(const TTransmission &transmission, int sampleRate)
{
    QList<TKeyDownSpan> spans;
    for (const TKeyDown &keyDown : MorseKeyDowns(transmission.text)) {
        const qint64 start = DitsToSamples(keyDown.startDit, transmission.wpm, sampleRate);
        const qint64 end = DitsToSamples(keyDown.startDit + keyDown.lengthDits, transmission.wpm, sampleRate);
        spans.append({transmission.startSample + start, transmission.startSample + end});
    }
    return spans;
}

namespace {

// The running station: loud, steady, at the middle of the speed range.
struct TRunningStation
{
    int pitchHz = 650;
    int wpm = 25;
    int level = 6500;
};

struct TGroup
{
    QList<TTransmission> sendings; // the callers, then what the running station sends after them
    qint64 end = 0;                // the end of the last caller
    qint64 next = 0;               // where the next group may start
};

class TPlanner
{
public:
    TPlanner(const TPileupSettings &settings, TCallSignGenerator &callSigns, TSeededRandom random)
        : m_settings(settings), m_callSigns(callSigns), m_random(random)
    {
    }

    bool plan(TPileupPlan *plan, QString *error);

private:
    qint64 samples(qint64 ms) const { return ms * PileupSampleRate / 1000; }
    qint64 duration(const QString &text, int wpm) const;
    TTransmission runnerSends(const QString &text, qint64 start) const;
    int distinctPitch(const QList<TTransmission> &others);
    TTransmission caller(const QString &call, qint64 start, const QList<TTransmission> &others);
    TGroup group(qint64 at, int size);
    bool planGroups(const TPileupPlan &plan, QList<TGroup> *groups, QString *error);
    void spreadOut(QList<TGroup> &groups, qint64 lastEnd) const;

    const TPileupSettings &m_settings;
    TCallSignGenerator &m_callSigns;
    TSeededRandom m_random;
    TRunningStation m_runner;
};

qint64 TPlanner::duration(const QString &text, int wpm) const
{
    int dits = 0;
    MorseKeyDowns(text, &dits);
    return DitsToSamples(dits, wpm, PileupSampleRate);
}

TTransmission TPlanner::runnerSends(const QString &text, qint64 start) const
{
    TTransmission sending;
    sending.text = text;
    sending.pitchHz = m_runner.pitchHz;
    sending.wpm = m_runner.wpm;
    sending.level = m_runner.level;
    sending.startSample = start;
    sending.endSample = start + duration(text, m_runner.wpm);
    return sending;
}

// Callers at the very same pitch would merge into one tone; real ones are
// spread a little, though often close.
int TPlanner::distinctPitch(const QList<TTransmission> &others)
{
    int pitch = m_random.between(400, 900);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const bool clear = std::none_of(others.cbegin(), others.cend(), [pitch](const TTransmission &other) {
            return std::abs(other.pitchHz - pitch) < 25;
        });
        if (clear)
            break;
        pitch = m_random.between(400, 900);
    }
    return pitch;
}

TTransmission TPlanner::caller(const QString &call, qint64 start, const QList<TTransmission> &others)
{
    TTransmission sending;
    sending.callIndex = 0; // numbered when the plan is laid out
    sending.pitchHz = distinctPitch(others);
    sending.wpm = m_random.between(m_settings.minWpm, m_settings.maxWpm);
    sending.level = m_random.between(2500, 7000);
    sending.text = m_random.chance(550) ? call + u' ' + call : call;
    sending.startSample = start;
    sending.endSample = start + duration(sending.text, sending.wpm);
    sending.fadeDepthPerMille = m_random.between(0, 700);
    sending.fadePeriodMs = m_random.between(3000, 12000);
    sending.fadePhase = quint32(m_random.next());
    return sending;
}

TGroup TPlanner::group(qint64 at, int size)
{
    TGroup group;
    QList<TTransmission> callers;
    for (int i = 0; i < size; ++i) {
        const qint64 offset = i == 0 ? 0 : samples(m_random.between(0, 1800));
        callers.append(caller(m_callSigns.next(), at + offset, callers));
    }
    std::stable_sort(callers.begin(), callers.end(),
                     [](const TTransmission &a, const TTransmission &b) { return a.startSample < b.startSample; });
    for (const TTransmission &sending : callers)
        group.end = std::max(group.end, sending.endSample);
    group.sendings = callers;
    group.next = group.end;
    if (m_random.chance(500)) {
        const TTransmission thanks = runnerSends(QStringLiteral("TU"), group.end + samples(m_random.between(250, 600)));
        group.sendings.append(thanks);
        group.next = thanks.endSample + samples(m_random.between(600, 1200));
    } else {
        group.next += samples(m_random.between(900, 2500));
    }
    return group;
}

// A fixed number of calls that ends early is spread over the whole length.
void TPlanner::spreadOut(QList<TGroup> &groups, qint64 lastEnd) const
{
    if (groups.isEmpty())
        return;
    const qint64 slack = lastEnd - groups.last().end;
    const qint64 count = groups.size();
    for (qint64 g = 0; g < count; ++g) {
        const qint64 shift = slack * g / count;
        for (TTransmission &sending : groups[g].sendings) {
            sending.startSample += shift;
            sending.endSample += shift;
        }
    }
}

// Groups follow each other from the end of the introduction until the calls
// asked for are placed or, without a number, until the next would end too late.
bool TPlanner::planGroups(const TPileupPlan &plan, QList<TGroup> *groups, QString *error)
{
    const qint64 lastEnd = plan.lengthSamples - samples(PileupTailMs);
    const bool fixedCount = m_settings.callCount > 0;
    qint64 at = plan.introSamples + samples(m_random.between(300, 900));
    int planned = 0;
    while (!fixedCount || planned < m_settings.callCount) {
        int size = m_random.between(m_settings.minGroup, m_settings.maxGroup);
        if (fixedCount)
            size = std::min(size, m_settings.callCount - planned);
        const TGroup next = group(at, size);
        if (next.end > lastEnd) {
            if (!fixedCount)
                break;
            *error = QStringLiteral("%1 calls do not fit in %2 seconds at %3 to %4 WPM; ask for fewer calls or a longer pileup")
                         .arg(m_settings.callCount).arg(m_settings.lengthSeconds).arg(m_settings.minWpm).arg(m_settings.maxWpm);
            return false;
        }
        groups->append(next);
        planned += size;
        at = next.next;
    }
    if (fixedCount)
        spreadOut(*groups, lastEnd);
    return true;
}

bool TPlanner::plan(TPileupPlan *plan, QString *error)
{
    m_runner.pitchHz = m_random.between(550, 750);
    m_runner.wpm = (m_settings.minWpm + m_settings.maxWpm) / 2;

    *plan = TPileupPlan();
    plan->lengthSamples = qint64(m_settings.lengthSeconds) * PileupSampleRate;
    plan->introSamples = qint64(m_settings.introSeconds) * PileupSampleRate;
    plan->noiseLevel = m_settings.noiseLevel;

    const QString cq = QStringLiteral("CQ TEST");
    const qint64 cqEnd = plan->introSamples - samples(m_random.between(400, 800));
    plan->transmissions.append(runnerSends(cq, std::max<qint64>(0, cqEnd - duration(cq, m_runner.wpm))));

    QList<TGroup> groups;
    if (!planGroups(*plan, &groups, error))
        return false;
    for (const TGroup &g : groups) {
        for (TTransmission sending : g.sendings) {
            if (sending.callIndex >= 0) {
                sending.callIndex = int(plan->calls.size());
                plan->calls.append(sending.text.section(u' ', 0, 0));
            }
            plan->transmissions.append(sending);
        }
    }
    return true;
}

} // namespace

bool PlanPileup(const TPileupSettings &settings, TCallSignGenerator &callSigns, TSeededRandom random,
                TPileupPlan *plan, QString *error)
{
    return TPlanner(settings, callSigns, random).plan(plan, error);
}
