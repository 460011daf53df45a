#pragma once

#include "store/pileup_name.h"
#include "review/segment_playback.h"
#include "review/segment_table.h"
#include "review/timed_score.h"

#include <QString>

class IAudioPlayer;
class TPileupStore;

// What the segment review window shows for a pileup: its timed scores, the
// segment table built from them, and the playback of chosen segments. Owns the
// three lists and the table; they are refilled each time it is opened.
class TSegmentReview
{
public:
    // With no player there is no audio.
    explicit TSegmentReview(IAudioPlayer *player = nullptr);

    // Loads the on-site records (by calls then chars, by call) and the
    // off-site records, finds the audio file and builds the table. False with
    // the reason when a file cannot be read or the table cannot be built
    // (fewer than five on-site players, no off-site run, nothing copied); the
    // caller shows the reason instead of the window.
    bool open(const TPileupStore &store, const TPileupName &pileup, QString *error = nullptr);

    const QString &pileupName() const { return m_pileupName; }
    QString windowCaption() const { return SegmentReviewTexts::WindowCaptionPrefix + m_pileupName; }
    const QString &audioFileName() const { return m_playback.audioFile(); }

    const TSegmentTable &table() const { return m_table; }
    TSegmentPlayback &playback() { return m_playback; }
    const TSegmentPlayback &playback() const { return m_playback; }

    const TTimedScoreList &onSiteByCalls() const { return m_onSiteByCalls; }
    const TTimedScoreList &onSiteByCall() const { return m_onSiteByCall; }
    const TTimedScoreList &offSiteByCalls() const { return m_offSiteByCalls; }

private:
    QString m_pileupName;
    TTimedScoreList m_onSiteByCall;
    TTimedScoreList m_onSiteByCalls;
    TTimedScoreList m_offSiteByCalls;
    TSegmentTable m_table;
    TSegmentPlayback m_playback;
};
