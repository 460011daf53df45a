#pragma once

#include "common/result.h"
#include "store/pileup_name.h"
#include "review/playback_options.h"
#include "review/race_averages.h"
#include "review/timed_score.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class IAudioPlayer;
class TPileupStore;

// The eight lanes of the race, in the order the window stacks them.
namespace RaceLanes {
constexpr int TopCount = 5; // lanes 0..4: the top five on-site players
constexpr int Average = 5;
constexpr int Selected = 6;
constexpr int Best = 7; // the best off-site run
constexpr int Count = 8;
} // namespace RaceLanes

// The window's geometry that the scale depends on, in pixels. Every bar starts
// at BarLeft inside its group box; lane 1's final characters reach FullBarWidth.
namespace RaceLayout {
constexpr int BarLeft = 99;
constexpr int CallsPanelLeft = 664;
constexpr int CharsPanelLeft = 703;
constexpr int BarEndGap = 5;
constexpr int FullBarWidth = CallsPanelLeft - BarLeft - BarEndGap;
constexpr int ResetBarWidth = 2;
constexpr int BarHeight = 26;
constexpr int MarkerHeight = 10;
} // namespace RaceLayout

namespace RaceTexts {
inline const QString WindowCaptionPrefix = QStringLiteral("Morse Race Review of ");
inline const QString TopFiveCaption = QStringLiteral(" Top five on-site players ");
inline const QString AverageCaption = QStringLiteral(" Average of all on-site players ");
inline const QString SelectedCaption = QStringLiteral(" Selected on-site player (Optional) ");
inline const QString BestCaption = QStringLiteral(" Best off-site score ");
inline const QString NoBestCaption = QStringLiteral(" Best off-site score - no players found ");
inline const QString AverageName = QStringLiteral("Average");
inline const QString BestName = QStringLiteral("Best");
inline const QString ColumnsLabel = QStringLiteral("Calls   Chars");
inline const QString Alphabetical = QStringLiteral("A-Z");
inline const QString AlphabeticalHint = QStringLiteral("Sort selection box alphabetically");
inline const QString ByCalls = QStringLiteral("Calls");
inline const QString ByCallsHint = QStringLiteral("Sorts selection box by number of calls copied");
inline const QString NoAudio = QStringLiteral("The audio file of this pileup is missing -- the race runs without sound");
// Why a race cannot start; %1 is the number of on-site players or a call sign.
inline const QString TooFewPlayers =
    QStringLiteral("The Morse Race needs at least five on-site players with timed scores; this pileup has %1");
inline const QString NoScale =
    QStringLiteral("The top on-site player (%1) has no characters copied -- the race has nothing to scale its bars by");
inline const QString UnknownSelection = QStringLiteral("No on-site player is named \"%1\" -- choose one from the list");
} // namespace RaceTexts

enum class TRaceState { Ready, Racing, Finished };
enum class TSelectionOrder { Alphabetical, ByCalls };

// What one lane shows: its two counters and its bar's width in pixels.
struct TRaceLane
{
    quint32 calls = 0;
    quint32 chars = 0;
    int barWidth = RaceLayout::ResetBarWidth;

    bool operator==(const TRaceLane &) const = default;
};

// Everything the window draws for one second of the race. The marker spans
// the top five's bar ends; its left offset counts from the bars' left edge.
struct TRaceFrame
{
    int second = 0;
    std::array<TRaceLane, RaceLanes::Count> lanes{};
    // Without an off-site run the best lane keeps its reset state.
    bool bestLaneShown = false;
    int markerLeft = 0;
    int markerWidth = RaceLayout::ResetBarWidth;
};

// The race clock: "Second 135 (2:15)", the pileup second a frame shows.
QString RaceClockText(int second);

// Which controls the window enables.
struct TRaceControls
{
    bool startEnabled = true;
    bool resetEnabled = false;
    bool closeEnabled = true;
    bool groupsEnabled = true;    // the four group boxes, so the selection is fixed while racing
    bool popupMenuEnabled = true; // the playback options
};

// "Calls/Chars: <calls>/<chars>" of a record's totals.
QString LaneHint(qint64 calls, qint64 chars);
QString LaneHint(const TTimedScore &record);

// ceil(chars * pixelsPerChar), the product in single precision.
int BarWidth(quint32 chars, float pixelsPerChar);

// The Morse Race: the top five on-site players, their average, a selected
// on-site player and the best off-site run replayed second by second as
// growing bars. The window forwards its events here and draws the frames,
// texts and control states it is given. The race owns its three lists.
class TMorseRace
{
public:
    // With no player the race runs silent.
    explicit TMorseRace(IAudioPlayer *player = nullptr);

    // Loads the on-site records twice (by calls then chars, by call), the
    // off-site records by calls then chars, and finds the audio file. False
    // with an error text when a timed-score file cannot be read.
    bool open(const TPileupStore &store, const TPileupName &pileup, const QString &restartFile,
              QString *error = nullptr);

    // Each time the window becomes active: reads the settings file, names the
    // lanes, computes the averages and fills the selection box.
    void activate();

    const QString &pileupName() const { return m_pileupName; }
    const QString &audioFileName() const { return m_audioFileName; }
    QString windowCaption() const { return RaceTexts::WindowCaptionPrefix + m_pileupName; }
    // The caption of a lane's name: the top five's calls (empty where there is
    // no record), "Average", the selected call, the best off-site call.
    QString laneName(int lane) const;
    // The hint of a top lane's name (empty where there is no record).
    QString topLaneHint(int lane) const;
    // The ZEDAVERAGE record's totals; without one, the average lane's own
    // final values.
    QString averageHint() const;
    QString bestCaption() const;

    TSelectionOrder selectionOrder() const { return m_selectionOrder; }
    // "A-Z": sorted, duplicates dropped; "Calls": list order, duplicates kept.
    // Refills the box and selects its first item.
    void setSelectionOrder(TSelectionOrder order);
    const QStringList &selectionItems() const { return m_selectionItems; }
    const QString &selectedCall() const { return m_selectedCall; }
    void selectCall(const QString &call);
    // Totals of the first record with the selected call; kept when none has it.
    const QString &selectionHint() const { return m_selectionHint; }

    TPlaybackOptions &playbackOptions() { return m_options; }
    const TPlaybackOptions &playbackOptions() const { return m_options; }

    // Why the race cannot start with the current selection; empty when it can.
    QString startProblem() const;
    // Starts the race and gives whether it started: not when it is not ready,
    // and not with the problem that keeps it ready, for the window to show.
    // Audio that cannot be opened is a warning: the race runs silent. Until
    // the first tick the counters read 0 (resetFrame()).
    TResult<bool> start();
    // The frame of the next second while racing; nothing otherwise.
    std::optional<TRaceFrame> tick();
    // Stops the race (and audio this race started) and gives the reset frame.
    TRaceFrame reset();
    // The window closes: stops audio this race started, writes the settings
    // file, resets. The problem is that of writing the settings file.
    TStatus close();

    TRaceState state() const { return m_state; }
    TRaceControls controls() const;
    bool timerEnabled() const { return m_state == TRaceState::Racing; }
    int timerIntervalMs() const { return m_timerIntervalMs; }
    int raceSecond() const { return m_raceSecond; }
    int raceStartSecond() const { return m_raceStartSecond; }
    float pixelsPerChar() const { return m_pixelsPerChar; }
    bool audioStarted() const { return m_audioStarted; }
    const TRaceAverages &averages() const { return m_averages; }

    // Positions in onSiteByCalls found when the race started.
    int topIndex(int lane) const { return m_topIndexes.at(static_cast<size_t>(lane)); }
    int selectedIndex() const { return m_selectedIndex; }
    int averageIndex() const { return m_averageIndex; }

    const TTimedScoreList &onSiteByCalls() const { return m_onSiteByCalls; }
    const TTimedScoreList &onSiteByCall() const { return m_onSiteByCall; }
    const TTimedScoreList &offSiteByCalls() const { return m_offSiteByCalls; }

    // The frame of second t with the lanes found at the last start.
    TRaceFrame frameAt(int t) const;
    TRaceFrame resetFrame() const;

private:
    struct TLaneIndexes
    {
        std::array<int, RaceLanes::TopCount> top{-1, -1, -1, -1, -1};
        int average = -1;
        int selected = -1;
    };

    void nameTopLanes();
    TLaneIndexes findLanes() const;
    QString problemWith(const TLaneIndexes &lanes) const;
    void fillSelection();
    void updateSelectionHint();
    TStatus startAudio();
    void stopAudio();
    const TTimedScore *best() const;
    TRaceLane laneAt(const TTimedScore &record, int t) const;

    IAudioPlayer *m_player;

    QString m_pileupName;
    QString m_audioFileName;
    QString m_restartFileName;
    TTimedScoreList m_onSiteByCall;
    TTimedScoreList m_onSiteByCalls;
    TTimedScoreList m_offSiteByCalls;

    std::array<QString, RaceLanes::TopCount> m_topNames;
    std::array<int, RaceLanes::TopCount> m_topIndexes{-1, -1, -1, -1, -1};
    int m_averageIndex = -1;
    int m_selectedIndex = -1;
    TRaceAverages m_averages;

    TSelectionOrder m_selectionOrder = TSelectionOrder::Alphabetical;
    QStringList m_selectionItems;
    QString m_selectedCall;
    QString m_selectionHint;

    TPlaybackOptions m_options;
    TRaceState m_state = TRaceState::Ready;
    int m_timerIntervalMs = TPlaybackOptions::NormalIntervalMs;
    int m_raceSecond = 0;
    int m_raceStartSecond = 0;
    float m_pixelsPerChar = 0.0f;
    bool m_audioStarted = false;
};
