// The two settings files, PracticeRestart.rst and MorseRaceRestart.rst,
// read from disk as the program reads them. Input: the first file, 0x1E, the
// second.

#include "fuzz_support.h"

#include "app/app_folders.h"
#include "app/user_settings.h"
#include "review/morse_race_settings.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QTemporaryDir &dataFolder()
{
    // In memory where the system has it: a file is written for every input.
    static const QTemporaryDir folder(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/quorvex-fuzz-XXXXXX")
                                                                 : QDir::tempPath() + QStringLiteral("/quorvex-fuzz-XXXXXX"));
    return folder;
}

// Text a UTF-8 file can hold: not a lone half of a UTF-16 surrogate pair,
// which a UTF-16 settings file may carry but no written file can.
bool writable(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

bool sameSettings(const TUserSettings &a, const TUserSettings &b)
{
    return a.activeStyle == b.activeStyle && a.wantsSkipOptions == b.wantsSkipOptions
        && a.wantsSkipIntro == b.wantsSkipIntro && a.isComputerLogging == b.isComputerLogging
        && a.savedReportsFolder == b.savedReportsFolder && a.savedScoresFolder == b.savedScoresFolder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzz::partsOf(fuzz::bytesOf(data, size), 2);
    const TAppFolders folders = TAppFolders::forFolders(dataFolder().path(), dataFolder().path());
    QDir().mkpath(folders.defaultReportsFolder);
    QDir().mkpath(folders.defaultScoresFolder);

    FUZZ_CHECK(writeFileAtomically(folders.settingsFile, parts.at(0)));
    TUserSettings settings;
    const TSettingsOutcome outcome = ReadSettings(folders, settings);
    FUZZ_CHECK(!settings.activeStyle.isEmpty());
    // What is written back reads as the same settings.
    TSharedSettingsSeen seen = outcome.sharedSeen;
    FUZZ_CHECK(WriteSettings(folders, settings, outcome.storedPileup, seen));
    TUserSettings again;
    const TSettingsOutcome outcomeAgain = ReadSettings(folders, again);
    if (writable(settings.activeStyle) && writable(outcome.storedPileup)) {
        FUZZ_CHECK(sameSettings(settings, again));
        FUZZ_CHECK(outcomeAgain.storedPileup == outcome.storedPileup);
    }

    FUZZ_CHECK(writeFileAtomically(folders.morseRaceRestartFile, parts.at(1)));
    const TMorseRaceSettings race = ReadMorseRaceSettings(folders.morseRaceRestartFile);
    FUZZ_CHECK(WriteMorseRaceSettings(folders.morseRaceRestartFile, race));
    FUZZ_CHECK(ReadMorseRaceSettings(folders.morseRaceRestartFile) == race);
    return 0;
}
