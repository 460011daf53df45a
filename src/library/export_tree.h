#pragma once

#include <QString>

// The folder names of an exported pileup. The on-site part carries the
// program side of the store, the off-site part this machine's data side.
namespace ExportNames {
inline const QString OnSite = QStringLiteral("On-Site");
inline const QString OffSite = QStringLiteral("Off-Site");
} // namespace ExportNames

// The folders of one exported pileup under its root (the chosen folder + the
// pileup's name), the folder an import asks for:
//   On-Site/Logs, On-Site/TimedScores, On-Site/WavesAndChecks, and
//   On-Site/AnswerKey.csv for a generated pileup (see answer_key.h)
//   Off-Site/Logs, Off-Site/TimedScores (and Off-Site/PaperLogs in trees
//   that carry paper logs; the export writes none)
// Each path is looked up when asked for, without regard to letter case, so a
// tree made on Windows as "on-site\logs" is found too.
class TExportTree
{
public:
    explicit TExportTree(const QString &root) : m_root(root) {}

    const QString &root() const { return m_root; }

    QString onSite() const;
    QString onSiteLogs() const;
    QString onSiteTimedScores() const;
    QString onSiteWavesAndChecks() const;
    QString onSiteAnswerKey() const;

    QString offSite() const;
    QString offSiteLogs() const;
    QString offSiteTimedScores() const;
    QString offSitePaperLogs() const;

private:
    QString m_root;
};
