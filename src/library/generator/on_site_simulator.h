#pragma once

#include "call_sign_generator.h"
#include "on_site_run.h"
#include "pileup_plan.h"

#include <QDate>
#include <QList>

// How well a call can be heard, worked out from the plan.
struct TCallHearing
{
    int callIndex = -1;
    qint64 endMs = 0;         // when its sending ends
    int crowdingPerMille = 0; // how much other callers cover it (more when close in pitch and loud)
    int weaknessPerMille = 0; // how far it sinks into the noise (fading included)
    int wpm = 0;
    bool repeated = false;
};

QList<TCallHearing> HearingOfCalls(const TPileupPlan &plan);

// The on-site competition held with a generated pileup: players of spread
// skill, one run each, in turns a few minutes apart on one day. A player
// copies a call with a chance that falls with the call's crowding, weakness
// and speed (less so for a skilled player), and repeats help; a call not
// copied is either lost or mis-copied (see MisCopy) and logged wrong. Each
// call is logged a reaction time after its sending ends, plus the time to
// type it, never before the previous one is typed and never after the audio.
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
    QString whatIsTyped(const TCallHearing &hearing, int skill, const QStringList &copied);
    void playRun(int skill, TOnSiteRun &run);

    const TPileupPlan &m_plan;
    TSeededRandom m_random;
    QList<TCallHearing> m_hearings;
    TNameList m_validCalls = TNameList::sortedUnique();
};
