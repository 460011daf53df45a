/*
 * Loads everything the segment review window shows for one pileup: the audio file, the on-site
 * timed scores in two orders, the off-site ones, and the table built from the two lists ordered by
 * calls.
 */
#include "segment_review.h"

#include "store/pileup_store.h"

TSegmentReview::TSegmentReview(IAudioPlayer *player) : m_playback(player) {}

bool TSegmentReview::open(const TPileupStore &store, const TPileupName &pileup, QString *error)
{
    m_pileupName = pileup.text();
    m_playback.setAudioFile(FindAudioFile(store.wavesAndChecksFolder(pileup)));
    m_table.clear();
    m_playback.clearChoice();
    const QString onSite = store.onSiteTimedScoresFolder(pileup);
    // The chain stops at the first failure. The table was cleared above, so a failed open never
    // shows the previous pileup's table.
    return LoadTimedScores(onSite, m_onSiteByCalls, CompareByCallsThenChars, m_onSiteByCall, CompareByCall, error)
           && LoadTimedScores(store.timedScoresFolder(pileup), m_offSiteByCalls, CompareByCallsThenChars, error)
           && BuildSegmentTable(m_onSiteByCalls, m_offSiteByCalls, m_table, error);
}
