/*
 * Builds each path of an exported pileup from the root: the On-Site or Off-Site part first, then
 * the store's folder names or the answer-key file name under it, joined anew on every call; only
 * the root is kept.
 */
#include "export_tree.h"

#include "common/file_system.h"
#include "store/answer_key.h"
#include "store/pileup_store.h"

QString TExportTree::onSite() const
{
    return childPath(m_root, ExportNames::OnSite);
}

QString TExportTree::onSiteLogs() const
{
    return childPath(onSite(), StoreNames::Logs);
}

QString TExportTree::onSiteTimedScores() const
{
    return childPath(onSite(), StoreNames::TimedScores);
}

QString TExportTree::onSiteWavesAndChecks() const
{
    return childPath(onSite(), StoreNames::WavesAndChecks);
}

QString TExportTree::onSiteAnswerKey() const
{
    // The answer key lies directly in On-Site, beside its folders.
    return childPath(onSite(), TAnswerKey::FileName);
}

QString TExportTree::offSite() const
{
    return childPath(m_root, ExportNames::OffSite);
}

QString TExportTree::offSiteLogs() const
{
    return childPath(offSite(), StoreNames::Logs);
}

QString TExportTree::offSiteTimedScores() const
{
    return childPath(offSite(), StoreNames::TimedScores);
}

QString TExportTree::offSitePaperLogs() const
{
    return childPath(offSite(), StoreNames::PaperLogs);
}
