#pragma once

#include "common/result.h"

#include <QString>
#include <QStringList>

#include <optional>

class IAudioPlayer;

// Background of a cell of the segment table.
enum class TColumnColour { ListBackground, Red, Yellow, White };

namespace SegmentReviewTexts {
inline const QString WindowCaptionPrefix = QStringLiteral("Segment Review of ");
inline const QString OffsetLabel =
    QStringLiteral("Select the number of seconds for playback to begin prior to selected segment");
inline const QString Note = QStringLiteral("*This is the difference between the minimum new characters of the top "
                                           "five and the new characters of the best offsite player");
inline const QString NoAudio = QStringLiteral("The audio file of this pileup is missing -- the segment cannot be played");
inline const QString Stop = QStringLiteral("Stop");
} // namespace SegmentReviewTexts

// The seconds of audio played for a chosen segment.
struct TSegmentSpan
{
    int startSecond = 0;
    int endSecond = 0;

    bool operator==(const TSegmentSpan &) const = default;
};

// Replaying a segment of the pileup from the segment table: a click on a
// segment's header plays that segment, starting up to ten seconds early (the
// lead-in), and the columns are coloured to show what is playing. The window
// forwards header clicks and timer ticks and paints what columnColour says.
class TSegmentPlayback
{
public:
    static constexpr int MaxOffset = 10;
    static constexpr int TimerIntervalMs = 1000;

    // With no player there is no audio (and nothing goes wrong).
    explicit TSegmentPlayback(IAudioPlayer *player = nullptr);

    // The lead-in choices "0" to "10", and the one each activation selects.
    static QStringList OffsetItems();
    static constexpr int InitialOffset = 0;

    // The span a click on a column plays with the given lead-in; nothing for
    // "Call", "Time Stamp" and "Avg". The first segment never has a lead-in.
    static std::optional<TSegmentSpan> SpanForColumn(int column, int offset);

    void setAudioFile(const QString &file) { m_audioFile = file; }
    const QString &audioFile() const { return m_audioFile; }

    // The window became active: nothing it shows is playing on its account.
    void activate() { m_segmentPlaying = false; }

    // A new table is shown: no segment of it has been chosen, so no column may
    // still say that one plays. Audio already playing is left alone.
    void clearChoice();

    // A header click. Nothing for the other headers, which change nothing.
    // Otherwise a segment was chosen (the table is repainted) and it plays,
    // or the status holds the problem, for the window to show, when the
    // audio cannot be opened.
    std::optional<TStatus> chooseColumn(int column, int offset);

    // A timer tick with the lead-in now shown in the offset box. True when the
    // table must be repainted (once, when the lead-in ends).
    bool tick(int offset);

    // The window closes: the timer stops, and audio this window started stops.
    void close();
    // The Stop control: as closing, but the table keeps its colours, save the
    // lead-in's, which has nothing left to lead in to.
    void stop();

    // "Playing second 63 of 55 to 80" while a segment plays; empty otherwise.
    QString positionText() const;

    // The keyboard's segment: the arrow keys move it over the segment columns
    // and Enter chooses it. -1 before any key or click; the first move lands
    // on the chosen segment (or the first one), and a choice moves it there.
    int cursorColumn() const { return m_cursorColumn; }
    void moveCursor(int steps);
    void moveCursorTo(int column);

    TColumnColour columnColour(int column) const;

    int selectedColumn() const { return m_selectedColumn; }
    int leadInColumn() const { return m_leadInColumn; }
    TColumnColour leadInColour() const { return m_leadInColour; }
    int leadInTicks() const { return m_leadInTicks; }
    bool timerEnabled() const { return m_timerEnabled; }
    bool segmentPlaying() const { return m_segmentPlaying; }

private:
    TStatus play(const TSegmentSpan &span);
    bool reachedEnd() const;
    void stopPlayer();

    IAudioPlayer *m_player;
    QString m_audioFile;
    TSegmentSpan m_span;
    int m_selectedColumn = 0;
    int m_cursorColumn = -1;
    int m_leadInColumn = -1;
    TColumnColour m_leadInColour = TColumnColour::White;
    int m_leadInTicks = 0;
    bool m_leadInRepainted = false;
    bool m_timerEnabled = false;
    bool m_segmentPlaying = false;
};
