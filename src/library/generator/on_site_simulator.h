#pragma once

#include "call_sign_generator.h"
#include "on_site_run.h"
#include "pileup_plan.h"

#include <QDate>
#include <QList>

// A chance to copy a call, worked out from the plan: a caller sending its
// call, the running station sending it back with the report, or the running
// station asking for part of it.
struct TCallHearing
{
    enum class TSource { Caller, RunnerRepeat, Partial };

    TSource source = TSource::Caller;
    int callIndex = -1;
    qint64 endMs = 0;         // when the sending ends
    int crowdingPerMille = 0; // how much other signals cover it (more when close in pitch and loud)
    int weaknessPerMille = 0; // how far it sinks into the noise (fading included)
    int wpm = 0;
    int jitterPerMille = 0;   // a hand sender is harder to read
    bool repeated = false;    // the call sent twice in the sending
    int mergeWith = -1;       // a caller close in pitch at the same time, whose call may run into this one
    QString fragment;         // Partial: the part asked for
};

// Every chance to copy a call, in the order the sendings end.
QList<TCallHearing> HearingOfCalls(const TPileupPlan &plan);

// The on-site competition held with a generated pileup: players of spread
// skill, one run each, in turns a few minutes apart on one day. At each
// chance a player copies a call not yet logged with a chance that falls with
// the crowding, weakness, speed and uneven keying (less so for a skilled
// player), and logs it then, at the first copy; the running station's
// sending a call back is an easy chance. A call not copied may be let go
// (there is a next chance), or logged wrong as real players do: a busted
// letter (see MisCopy), only part of it, or two calls heard at once run
// together; now and then a player logs the running station's partial query
// as a call, or types two calls the wrong way round. Each call is logged a
// reaction time after its sending ends, plus the time to type it, never
// before the previous one is typed and never after the audio.
class TOnSiteSimulator
{
public:
    TOnSiteSimulator(const TPileupPlan &plan, TSeededRandom random);

    QList<TOnSiteRun> simulate(int players, TCallSignGenerator &callSigns);

    // The skill of player `index` of `count`, from 950 (best) down to 300.
    static int skillOf(int index, int count);

private:
    static int comfortableWpm(int skill) { return 14 + skill * 28 / 1000; }
    static int copyChance(const TCallHearing &hearing, int skill);
    static int misCopyChance(const TCallHearing &hearing, int skill);
    QString mistakeFor(const TCallHearing &hearing);
    void playRun(int skill, TOnSiteRun &run);

    const TPileupPlan &m_plan;
    TSeededRandom m_random;
    QList<TCallHearing> m_hearings;
    TNameList m_validCalls = TNameList::sortedUnique();
};
