/*
 * Reads and writes the user's options as key/value lines, in either the station's own copy or the
 * shared settings file. ReadSettings records the shared file as it finds it before choosing which
 * file to read, and TSettingsOutcome carries that record until WriteSettings compares it, under
 * the lock, with the file as it is then. A match means no other station has written since, so the
 * shared file is written and the record renewed. Anything else sends the lines to the station's
 * own copy, which later reads prefer.
 */
#include "user_settings.h"

#include "app/app_folders.h"
#include "common/file_lock.h"
#include "common/file_system.h"
#include "common/key_value_file.h"
#include "common/message_boxes.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

#include <QFile>

namespace Keys {
const QString ActiveStyle = QStringLiteral("ACTIVE_STYLE");
const QString ActivePileup = QStringLiteral("ACTIVE_PILEUP");
const QString WantsSkipOptions = QStringLiteral("WANTS_SKIP_OPTIONS");
const QString WantsSkipIntro = QStringLiteral("WANTS_SKIP_INTRO");
const QString IsComputerLogging = QStringLiteral("IS_COMPUTER_LOGGING");
const QString SavedReportsDir = QStringLiteral("SAVED_REPORTS_DIR");
const QString SavedScoresDir = QStringLiteral("SAVED_SCORES_DIR");
} // namespace Keys

namespace {

// A file that cannot be opened counts as absent with no bytes, so a shared file missing at start
// and still missing at close compares equal to what was seen.
TSharedSettingsSeen sharedAsItIs(const QString &sharedFile)
{
    TSharedSettingsSeen seen;
    QFile file(resolvePath(sharedFile));
    if (!file.open(QIODevice::ReadOnly))
        return seen;
    seen.exists = true;
    seen.bytes = file.readAll();
    return seen;
}

// The shared file is only looked at and written under its lock, so that two
// stations closing at once cannot both take it for unchanged. A lock that
// cannot be had soon means another station is writing it just now.
constexpr std::chrono::milliseconds SharedSettingsWait{2000};

} // namespace

TSettingsOutcome ReadSettings(const TAppFolders &folders, TUserSettings &settings)
{
    TSettingsOutcome outcome;
    // Without a file the start-up style stays on screen, and the first close
    // writes that style, so the next start looks the same.
    settings.activeStyle = StartUpStyleName;
    outcome.sharedSeen = sharedAsItIs(folders.settingsFile);
    const QString file = fileExists(folders.stationSettingsFile) ? folders.stationSettingsFile : folders.settingsFile;
    if (!fileExists(file))
        return outcome;

    TKeyValueLines values;
    outcome.fileFound = values.load(file);

    const QString style = values.value(Keys::ActiveStyle);
    // A file whose style key is missing or empty gets DefaultStyleName, not the start-up style
    // that a missing file keeps.
    settings.activeStyle = style.isEmpty() ? DefaultStyleName : style;
    outcome.styleToApply = settings.activeStyle;

    // Folders are stored with the platform's own separators and read with either.
    const QString reports = QDir::fromNativeSeparators(values.value(Keys::SavedReportsDir));
    settings.savedReportsFolder = reports.isEmpty() ? folders.defaultReportsFolder : reports;
    const QString scores = QDir::fromNativeSeparators(values.value(Keys::SavedScoresDir));
    settings.savedScoresFolder = scores.trimmed().isEmpty() ? folders.defaultScoresFolder : scores;

    // Only an exact "YES" turns on skipping the options, while the other two options stay on
    // unless the value is exactly "NO". A file lacking all three keys therefore gives false, true,
    // true.
    settings.wantsSkipOptions = values.value(Keys::WantsSkipOptions) == QStringLiteral("YES");
    settings.wantsSkipIntro = values.value(Keys::WantsSkipIntro) != QStringLiteral("NO");
    settings.isComputerLogging = values.value(Keys::IsComputerLogging) != QStringLiteral("NO");

    // A stored folder that no longer exists falls back to the default instead of being kept.
    if (!folderExists(settings.savedReportsFolder))
        settings.savedReportsFolder = folders.defaultReportsFolder;
    if (!folderExists(settings.savedScoresFolder))
        settings.savedScoresFolder = folders.defaultScoresFolder;

    const QString stored = values.value(Keys::ActivePileup);
    // A value of blanks alone leaves storedPileup empty, so no run is offered; any other value is
    // kept as read, untrimmed.
    if (!stored.trimmed().isEmpty())
        outcome.storedPileup = stored;
    return outcome;
}

bool AskToRunAgain(IMessageBoxes &messages, const QString &storedPileup)
{
    // Both No and Cancel give false.
    return messages.askYesNoCancel(QStringLiteral("Do you want to run another test with ") + storedPileup)
        == TAnswer::Yes;
}

QStringList SettingsLines(const TUserSettings &settings, const QString &activePileup)
{
    return {
        TKeyValueLines::line(Keys::ActiveStyle, settings.activeStyle),
        TKeyValueLines::line(Keys::ActivePileup, activePileup),
        TKeyValueLines::line(Keys::WantsSkipOptions, yesNo(settings.wantsSkipOptions)),
        TKeyValueLines::line(Keys::WantsSkipIntro, yesNo(settings.wantsSkipIntro)),
        TKeyValueLines::line(Keys::IsComputerLogging, yesNo(settings.isComputerLogging)),
        TKeyValueLines::line(Keys::SavedReportsDir, QDir::toNativeSeparators(settings.savedReportsFolder)),
        TKeyValueLines::line(Keys::SavedScoresDir, QDir::toNativeSeparators(settings.savedScoresFolder)),
    };
}

bool WriteSettings(const TAppFolders &folders, const TUserSettings &settings, const QString &activePileup,
                   TSharedSettingsSeen &seen, QString *error)
{
    const QStringList lines = SettingsLines(settings, activePileup);
    // A station that already has its own copy never touches the shared file or its lock again.
    if (!fileExists(folders.stationSettingsFile)) {
        const TResult<TFileLock> lock =
            TFileLock::acquire(folders.settingsFile + QStringLiteral(".lock"), folders.settingsFile, SharedSettingsWait);
        // If the lock is not had within SharedSettingsWait, or the shared file's existence or
        // bytes differ from `seen`, the lines go to the station copy below.
        if (lock.ok() && sharedAsItIs(folders.settingsFile) == seen) {
            // A failed write of the shared file returns false at once, and no station copy is
            // written.
            if (!writeTextFile(folders.settingsFile, lines, TextEncoding::Utf8, error))
                return false;
            // Recording what was just written keeps the next WriteSettings of this session
            // matching, so this station goes on writing the shared file.
            seen = sharedAsItIs(folders.settingsFile);
            return true;
        }
    }
    return writeTextFile(folders.stationSettingsFile, lines, TextEncoding::Utf8, error);
}
