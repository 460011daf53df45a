#pragma once

#include "common/name_list.h"
#include "library/generator/pileup_settings.h"
#include "store/pileup_store.h"

#include <QString>

#include <memory>

class TPileupGenerator;

namespace GenerateTexts {
inline const QString MenuItem = QStringLiteral("Generate a Practice Pileup\u2026");
inline const QString Caption = QStringLiteral("Generating a Practice Pileup");
inline const QString NotGenerated = QStringLiteral("The pileup was not generated.");
} // namespace GenerateTexts

// What the generate dialog collects: the new pileup's name, its settings,
// and the file of a club's calls to draw the callers from (empty for made-up
// calls).
struct TPileupRequest
{
    QString name; // as typed; blanks around it do not count
    TPileupSettings settings;
    QString callListFile;
};

// Why the dialog cannot start (the text of the error box), or empty text
// when it can: the name checks of defining, then the settings, then the call
// list, which must be readable and hold calls. With no problem, `settings`
// gets the request's settings with the list's calls in them.
QString GenerationProblem(const TPileupRequest &request, const TNameList &takenNames, TPileupSettings *settings);

// What generating did.
struct TGenerationOutcome
{
    QString name;
    QString validCallsFile; // the new pileup's valid-calls file
    QString row;            // the score-history row appended
    QString usingPileupText() const { return QStringLiteral("Using Pileup ") + validCallsFile; }
    QString loggingText() const { return QStringLiteral("Logging to "); }
};

// Generates a pileup into the store in steps, so that a window can show
// progress and stay responsive: the generator's steps (plan, tones, the
// audio a stretch at a time, the on-site players), then one last step that
// writes the pileup's files beside the program (audio, valid calls, answer
// key, on-site logs and timed scores), makes its data-side folders as
// defining does, and appends its row (built from the on-site files, as an
// import builds it) to the score history and its backup. The name must not
// be taken. When the last step fails, the pileup's new program-side folder
// is removed again, so no half-written pileup is left; the reason is kept.
class TPileupGenerationJob
{
public:
    TPileupGenerationJob(const TPileupStore &store, const QString &scoreHistoryFile,
                         const QString &scoreHistoryBackupFile, const QString &name, const TPileupSettings &settings);
    ~TPileupGenerationJob();

    // Does the next step; true while steps remain.
    bool step();
    bool done() const { return m_done; }
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    int percent() const;
    QString stageText() const;
    const TGenerationOutcome &outcome() const { return m_outcome; }

private:
    bool finish();

    TPileupStore m_store;
    QString m_scoreHistoryFile;
    QString m_scoreHistoryBackupFile;
    std::unique_ptr<TPileupGenerator> m_generator;
    TGenerationOutcome m_outcome;
    QString m_error;
    bool m_done = false;
};
