/*
 * Runs the Morse Race: timed scores replayed second by second as bars for the top five on-site
 * players, their average, a chosen on-site player and the best off-site run. open loads the three
 * lists and finds the audio file, activate reads the settings and fills the selection box, and
 * start checks the lanes, fixes their indexes into the on-site list and the bar scale. tick then
 * gives one frame per second until the last; reset and close stop audio this race started.
 */
#include "morse_race.h"

#include "audio/audio_player.h"
#include "common/file_system.h"
#include "common/name_list.h"
#include "store/pileup_store.h"

#include <cmath>
#include <limits>

QString LaneHint(qint64 calls, qint64 chars)
{
    return QStringLiteral("Calls/Chars: %1/%2").arg(calls).arg(chars);
}

QString LaneHint(const TTimedScore &record)
{
    return LaneHint(record.GetTotalCalls(), record.GetTotalChars());
}

int BarWidth(quint32 chars, float pixelsPerChar)
{
    // Assigning to a float keeps the product in single precision.
    const float product = static_cast<float>(chars) * pixelsPerChar;
    // Example: 120 characters at 0.4 pixels each gives ceil(48.0) = 48; 0 characters gives 0.
    const float width = std::ceil(product);
    // Damaged files can hold absurd counts; a bar must still fit an int.
    if (!(width < static_cast<float>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return width > 0.0f ? static_cast<int>(width) : 0;
}

TMorseRace::TMorseRace(IAudioPlayer *player) : m_player(player) {}

bool TMorseRace::open(const TPileupStore &store, const TPileupName &pileup, const QString &restartFile, QString *error)
{
    // The lanes point into the lists about to be replaced.
    reset();
    m_pileupName = pileup.text();
    m_restartFileName = restartFile;
    m_audioFileName = FindAudioFile(store.wavesAndChecksFolder(pileup));
    const QString onSite = store.onSiteTimedScoresFolder(pileup);
    // Off-site records load only when the on-site load succeeded; nameTopLanes runs either way so
    // the names follow the current on-site list.
    const bool loaded =
        LoadTimedScores(onSite, m_onSiteByCalls, CompareByCallsThenChars, m_onSiteByCall, CompareByCall, error)
        && LoadTimedScores(store.timedScoresFolder(pileup), m_offSiteByCalls, CompareByCallsThenChars, error);
    nameTopLanes();
    return loaded;
}

void TMorseRace::nameTopLanes()
{
    for (int lane = 0; lane < RaceLanes::TopCount; ++lane) {
        // Lanes beyond the number of on-site records get an empty name.
        m_topNames[static_cast<size_t>(lane)] =
            lane < m_onSiteByCalls.count() ? m_onSiteByCalls.at(lane)->GetCall() : QString();
    }
}

void TMorseRace::activate()
{
    m_averages.clear();
    m_audioStarted = false;
    m_options.applySettings(ReadMorseRaceSettings(m_restartFileName));
    nameTopLanes();
    // This index comes from FindZedAverage; start replaces it with the one findLanes finds.
    m_averageIndex = FindZedAverage(m_onSiteByCalls);
    m_averages.compute(m_onSiteByCalls);
    fillSelection();
}

QString TMorseRace::laneName(int lane) const
{
    if (lane < RaceLanes::TopCount)
        return m_topNames.at(static_cast<size_t>(lane));
    if (lane == RaceLanes::Average)
        return RaceTexts::AverageName;
    if (lane == RaceLanes::Selected)
        return m_selectedCall;
    // Any lane past Selected is the best lane.
    const TTimedScore *record = best();
    return record ? record->GetCall() : QString();
}

QString TMorseRace::topLaneHint(int lane) const
{
    return lane < m_onSiteByCalls.count() ? LaneHint(*m_onSiteByCalls.at(lane)) : QString();
}

QString TMorseRace::averageHint() const
{
    const int zed = FindZedAverage(m_onSiteByCalls);
    if (zed >= 0)
        return LaneHint(*m_onSiteByCalls.at(zed));
    // Without a ZEDAVERAGE record the hint shows the averages at the last second, their final
    // totals.
    const int last = TimedScoreSeconds - 1;
    return LaneHint(m_averages.callsAt(last), m_averages.charsAt(last));
}

QString TMorseRace::bestCaption() const
{
    const TTimedScore *record = best();
    if (!record)
        return RaceTexts::NoBestCaption;
    return RaceTexts::BestCaption + record->GetCall() + u'[' + record->GetTimeStamp() + u']';
}

void TMorseRace::setSelectionOrder(TSelectionOrder order)
{
    m_selectionOrder = order;
    fillSelection();
}

void TMorseRace::fillSelection()
{
    const bool alphabetical = m_selectionOrder == TSelectionOrder::Alphabetical;
    TNameList box = alphabetical ? TNameList::sortedUnique() : TNameList();
    for (const TTimedScore *record : alphabetical ? m_onSiteByCall : m_onSiteByCalls)
        box.add(record->GetCall());
    m_selectionItems = box.lines();
    // The first item is selected again after every refill; an empty box selects an empty call.
    selectCall(m_selectionItems.isEmpty() ? QString() : m_selectionItems.first());
}

void TMorseRace::selectCall(const QString &call)
{
    m_selectedCall = call;
    updateSelectionHint();
}

void TMorseRace::updateSelectionHint()
{
    for (const TTimedScore *record : m_onSiteByCalls) {
        // When no record matches, the previous hint is kept.
        if (sameName(record->GetCall(), m_selectedCall)) {
            m_selectionHint = LaneHint(*record);
            return;
        }
    }
}

TMorseRace::TLaneIndexes TMorseRace::findLanes() const
{
    // A later record with the same call overwrites an earlier one.
    TLaneIndexes lanes;
    // Each on-site record is compared with every top name, the ZED average call and the selected
    // call; a lane left at -1 had no record of that name.
    for (int i = 0; i < m_onSiteByCalls.count(); ++i) {
        const QString &call = m_onSiteByCalls.at(i)->GetCall();
        for (int lane = 0; lane < RaceLanes::TopCount; ++lane) {
            if (sameName(call, m_topNames.at(static_cast<size_t>(lane))))
                lanes.top[static_cast<size_t>(lane)] = i;
        }
        if (sameName(call, ZedAverageCall))
            lanes.average = i;
        if (sameName(call, m_selectedCall))
            lanes.selected = i;
    }
    return lanes;
}

QString TMorseRace::problemWith(const TLaneIndexes &lanes) const
{
    // Checks run in this order, so fewer than five records always reports TooFewPlayers, e.g. with
    // 3 records "this pileup has 3".
    if (m_onSiteByCalls.count() < RaceLanes::TopCount)
        return RaceTexts::TooFewPlayers.arg(m_onSiteByCalls.count());
    for (const int index : lanes.top) {
        if (index < 0)
            return RaceTexts::TooFewPlayers.arg(m_onSiteByCalls.count());
    }
    if (lanes.selected < 0)
        return RaceTexts::UnknownSelection.arg(m_selectedCall);
    const TTimedScore &first = *m_onSiteByCalls.at(lanes.top[0]);
    // The leader's total characters are the divisor of the scale in start, so zero must stop the
    // race here.
    if (first.GetTotalChars() <= 0)
        return RaceTexts::NoScale.arg(first.GetCall());
    return {};
}

QString TMorseRace::startProblem() const
{
    return problemWith(findLanes());
}

TResult<bool> TMorseRace::start()
{
    // Racing or finished gives false with no problem; the race must be reset first.
    if (m_state != TRaceState::Ready)
        return false;
    const TLaneIndexes lanes = findLanes();
    const QString problem = problemWith(lanes);
    if (!problem.isEmpty())
        return TProblem::error(problem);
    m_averages.compute(m_onSiteByCalls);
    m_topIndexes = lanes.top;
    m_averageIndex = lanes.average;
    m_selectedIndex = lanes.selected;
    m_timerIntervalMs = m_options.timerIntervalMs();
    const qint32 totalChars = m_onSiteByCalls.at(m_topIndexes[0])->GetTotalChars();
    // FullBarWidth is 664 - 99 - 5 = 560 pixels; a leader with 1400 characters gives 0.4 pixels a
    // character, so the leader's last bar is 560 pixels wide.
    m_pixelsPerChar = static_cast<float>(static_cast<double>(RaceLayout::FullBarWidth) / totalChars);
    // The race starts at the earliest FirstScoringSecond of the five top lanes, never later than
    // TimedScoreSeconds.
    m_raceStartSecond = TimedScoreSeconds;
    for (const int index : m_topIndexes)
        m_raceStartSecond = std::min(m_raceStartSecond, m_onSiteByCalls.at(index)->FirstScoringSecond());
    m_raceSecond = m_raceStartSecond;
    m_state = TRaceState::Racing;
    // The state is already Racing, so audio that fails only adds a warning and the result stays
    // true.
    const TStatus audio = startAudio();
    TResult<bool> started(true);
    started.addWarnings(audio.warnings());
    if (!audio)
        started.addWarning(audio.problem());
    return started;
}

TStatus TMorseRace::startAudio()
{
    if (!m_options.includesAudio() || !m_player)
        return TStatus::done();
    QString error;
    if (m_audioFileName.isEmpty() || !m_player->open(m_audioFileName, &error))
        return TProblem::error(m_audioFileName.isEmpty() ? RaceTexts::NoAudio : error);
    m_audioStarted = true;
    // The audio starts at the race's first second so sound and bars stay in step.
    m_player->setStartMs(static_cast<qint64>(m_raceStartSecond) * 1000);
    // The segment review shares the player and may have left an end position.
    m_player->setEndMs(0);
    m_player->play();
    return TStatus::done();
}

void TMorseRace::stopAudio()
{
    if (!m_audioStarted || !m_player)
        return;
    m_player->stop();
    m_player->rewind();
    m_audioStarted = false;
}

std::optional<TRaceFrame> TMorseRace::tick()
{
    if (m_state != TRaceState::Racing)
        return std::nullopt;
    const TRaceFrame frame = frameAt(m_raceSecond);
    // The frame is of the current second before it advances; the tick showing second
    // TimedScoreSeconds - 1 sets Finished, so no later frame is made.
    if (++m_raceSecond >= TimedScoreSeconds)
        m_state = TRaceState::Finished;
    return frame;
}

TRaceFrame TMorseRace::reset()
{
    m_averages.clear();
    stopAudio();
    m_raceSecond = 0;
    m_state = TRaceState::Ready;
    return resetFrame();
}

TStatus TMorseRace::close()
{
    stopAudio();
    QString error;
    // An empty restart file name counts as written and nothing is saved.
    const bool written =
        m_restartFileName.isEmpty() || WriteMorseRaceSettings(m_restartFileName, m_options.settings(), &error);
    // The race is reset even when writing failed.
    reset();
    if (!written)
        return TProblem::error(error);
    return TStatus::done();
}

TRaceControls TMorseRace::controls() const
{
    const bool ready = m_state == TRaceState::Ready;
    // Ready enables start, groups and menu with reset off; racing or finished turns them round,
    // and close stays enabled.
    return {ready, !ready, true, ready, ready};
}

const TTimedScore *TMorseRace::best() const
{
    // The off-site list is ordered by calls then characters, so its first record is taken as the
    // best.
    return m_offSiteByCalls.isEmpty() ? nullptr : m_offSiteByCalls.at(0);
}

TRaceLane TMorseRace::laneAt(const TTimedScore &record, int t) const
{
    return {record.CallsAt(t), record.CharsAt(t), BarWidth(record.CharsAt(t), m_pixelsPerChar)};
}

TRaceFrame TMorseRace::frameAt(int t) const
{
    TRaceFrame frame = resetFrame();
    frame.second = t;
    // lo starts at the largest value so the first lane sets it. Example: top-five ends of 200 and
    // 350 characters at 0.4 pixels give a marker 80 pixels from the bars' left edge and 60 pixels
    // wide.
    quint32 lo = std::numeric_limits<quint32>::max();
    quint32 hi = 0;
    for (int lane = 0; lane < RaceLanes::TopCount; ++lane) {
        const TRaceLane shown = laneAt(*m_onSiteByCalls.at(topIndex(lane)), t);
        frame.lanes[static_cast<size_t>(lane)] = shown;
        lo = std::min(lo, shown.chars);
        hi = std::max(hi, shown.chars);
    }
    const quint32 averageChars = m_averages.charsAt(t);
    // The average lane uses the computed averages, not a record, so it is built here rather than
    // by laneAt.
    frame.lanes[RaceLanes::Average] = {m_averages.callsAt(t), averageChars, BarWidth(averageChars, m_pixelsPerChar)};
    frame.lanes[RaceLanes::Selected] = laneAt(*m_onSiteByCalls.at(m_selectedIndex), t);
    if (const TTimedScore *record = best())
        frame.lanes[RaceLanes::Best] = laneAt(*record, t);
    frame.markerLeft = BarWidth(lo, m_pixelsPerChar);
    frame.markerWidth = BarWidth(hi - lo, m_pixelsPerChar);
    return frame;
}

QString RaceClockText(int second)
{
    // The seconds are padded to two digits: 62 gives "Second 62 (1:02)".
    return QStringLiteral("Second %1 (%2:%3)").arg(second).arg(second / 60).arg(second % 60, 2, 10, QChar(u'0'));
}

TRaceFrame TMorseRace::resetFrame() const
{
    // Every record is at 0 calls and 0 characters at second 0.
    TRaceFrame frame;
    // Only whether the best lane is shown differs from a default frame.
    frame.bestLaneShown = best() != nullptr;
    return frame;
}
