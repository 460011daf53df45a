/*
 * Maps a click on a segment column to the seconds of audio to play, drives the player through that
 * span, and keeps the selection, lead-in, keyboard cursor and flags that the window paints from.
 * chooseColumn sets the selection and lead-in and then calls play; the window's timer calls tick
 * each second, which whitens the lead-in once the offset's seconds have passed and stops the
 * player at the span's end. close or stop end playback early. m_segmentPlaying marks audio this
 * object started since the last activate, so close stops only that audio.
 */
#include "segment_playback.h"

#include "audio/audio_player.h"
#include "review/clip_playback.h"
#include "review/segment_data.h"
#include "review/segment_table.h"

#include <algorithm>

TSegmentPlayback::TSegmentPlayback(IAudioPlayer *player) : m_player(player) {}

QStringList TSegmentPlayback::OffsetItems()
{
    QStringList items;
    for (int offset = 0; offset <= MaxOffset; ++offset)
        items.append(QString::number(offset));
    return items;
}

std::optional<TSegmentSpan> TSegmentPlayback::SpanForColumn(int column, int offset)
{
    // Only columns 2 to 17 are segments; 0 and 1 are Call and Time Stamp and 18 is Avg. Column 5
    // is segment 3: start 60 and span 60 to 80, and an offset of 5 makes it 55 to 80.
    if (column < SegmentTableFirstSegmentColumn || column >= SegmentTableAvgColumn)
        return std::nullopt;
    const int start = (column - SegmentTableFirstSegmentColumn) * SegmentSeconds;
    TSegmentSpan span{start, start + SegmentSeconds};
    // Segment 0 starts at second 0 and has nothing to lead in from; for other segments the offset
    // is first clamped to 0..10.
    if (start >= SegmentSeconds)
        span.startSecond -= std::clamp(offset, 0, MaxOffset);
    return span;
}

std::optional<TStatus> TSegmentPlayback::chooseColumn(int column, int offset)
{
    const std::optional<TSegmentSpan> span = SpanForColumn(column, offset);
    if (!span)
        return std::nullopt;
    m_selectedColumn = column;
    m_cursorColumn = column;
    const bool firstSegment = column == SegmentTableFirstSegmentColumn;
    // With a lead-in, the column before the chosen one is painted red until tick sees the offset's
    // seconds pass.
    if (offset == 0 || firstSegment) {
        m_leadInColumn = -1;
        m_leadInColour = TColumnColour::White;
    } else {
        m_leadInColumn = m_selectedColumn - 1;
        m_leadInColour = TColumnColour::Red;
    }
    m_leadInTicks = 0;
    m_leadInRepainted = false;
    return play(*span);
}

TStatus TSegmentPlayback::play(const TSegmentSpan &span)
{
    // Without a player nothing plays and the timer stays off, but the choice made in chooseColumn
    // still stands.
    if (!m_player)
        return TStatus::done();
    QString error;
    if (m_audioFile.isEmpty() || !m_player->open(m_audioFile, &error))
        return TProblem::error(m_audioFile.isEmpty() ? SegmentReviewTexts::NoAudio : error);
    m_span = span;
    m_player->rewind();
    // The span is in whole seconds and the player takes milliseconds, so 55 becomes 55000.
    m_player->setStartMs(static_cast<qint64>(span.startSecond) * 1000);
    m_player->setEndMs(static_cast<qint64>(span.endSecond) * 1000);
    m_player->play();
    m_segmentPlaying = true;
    m_timerEnabled = true;
    return TStatus::done();
}

bool TSegmentPlayback::tick(int offset)
{
    if (!m_timerEnabled)
        return false;
    bool repaint = false;
    ++m_leadInTicks;
    // With offset 3, ticks 1 to 3 keep the lead-in red, tick 4 turns it white and asks for one
    // repaint, and later ticks ask for none. The offset is read from the box on each tick, so
    // changing it during playback moves that moment.
    if (offset < m_leadInTicks) {
        m_leadInColour = TColumnColour::White;
        repaint = !m_leadInRepainted;
        m_leadInRepainted = true;
    }
    if (reachedEnd()) {
        m_timerEnabled = false;
        m_player->stop();
        m_player->rewind();
    }
    return repaint;
}

bool TSegmentPlayback::reachedEnd() const
{
    return !m_player || PlayedToEnd(*m_player);
}

void TSegmentPlayback::clearChoice()
{
    // Column 0 is Call, so with this selection every column from Time Stamp on is after the
    // selection and is painted White.
    m_selectedColumn = 0;
    m_cursorColumn = -1;
    m_leadInColumn = -1;
    m_leadInColour = TColumnColour::White;
    m_leadInTicks = 0;
    m_leadInRepainted = false;
}

void TSegmentPlayback::close()
{
    m_timerEnabled = false;
    // Only audio started by play since the last activate is stopped; audio the window found
    // playing is left alone.
    if (m_segmentPlaying && m_player) {
        m_player->stop();
        m_player->rewind();
    }
    m_segmentPlaying = false;
}

void TSegmentPlayback::stop()
{
    close();
    m_leadInColour = TColumnColour::White;
    // Marked as repainted so that a later tick does not ask for another repaint.
    m_leadInRepainted = true;
}

QString TSegmentPlayback::positionText() const
{
    if (!m_timerEnabled || !m_player)
        return {};
    return PlayingPositionText(m_player->positionMs(), static_cast<qint64>(m_span.startSecond) * 1000,
                               static_cast<qint64>(m_span.endSecond) * 1000);
}

void TSegmentPlayback::moveCursorTo(int column)
{
    m_cursorColumn = std::clamp(column, SegmentTableFirstSegmentColumn, SegmentTableAvgColumn - 1);
}

void TSegmentPlayback::moveCursor(int steps)
{
    if (m_cursorColumn < 0) {
        // The first key lands on the chosen segment, or the first one.
        moveCursorTo(m_selectedColumn >= SegmentTableFirstSegmentColumn ? m_selectedColumn
                                                                        : SegmentTableFirstSegmentColumn);
        return;
    }
    moveCursorTo(m_cursorColumn + steps);
}

TColumnColour TSegmentPlayback::columnColour(int column) const
{
    // With column 5 chosen and column 4 the lead-in, columns 1 to 3 get the background, 4 is red
    // and then white, 5 is yellow, and 6 to 18 (Avg included) are white.
    if (column <= 0)
        return TColumnColour::ListBackground;
    if (column == m_leadInColumn)
        return m_leadInColour;
    if (column == m_selectedColumn)
        return TColumnColour::Yellow;
    if (column > m_selectedColumn)
        return TColumnColour::White;
    return TColumnColour::ListBackground;
}
