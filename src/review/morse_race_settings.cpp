/*
 * Turns the three playback flags into KEY=VALUE lines and back. Reading keeps the struct defaults
 * unless the file exists and loads, and writing builds the lines with MorseRaceSettingsLines and
 * hands them to writeTextFile as UTF-8.
 */
#include "morse_race_settings.h"

#include "common/file_system.h"
#include "common/key_value_file.h"
#include "common/text_file.h"
#include "common/text_tokens.h"

namespace {

bool isYes(const TKeyValueLines &values, const QString &key)
{
    // Only a value equal to YES apart from case sets a flag, so "Y" or "TRUE" reads as clear.
    return values.value(key).compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
}

} // namespace

TMorseRaceSettings ReadMorseRaceSettings(const QString &path)
{
    TMorseRaceSettings settings;
    TKeyValueLines values;
    if (path.isEmpty() || !fileExists(path) || !values.load(path))
        return settings;
    // Once the file has loaded, a missing WANTS_NORMAL_SPEED key clears normal speed, unlike the
    // default.
    settings.wantsDoubleSpeed = isYes(values, MorseRaceKeys::WantsDoubleSpeed);
    settings.wantsNormalSpeed = isYes(values, MorseRaceKeys::WantsNormalSpeed);
    settings.wantsAudioTrack = isYes(values, MorseRaceKeys::WantsAudioTrack);
    return settings;
}

QStringList MorseRaceSettingsLines(const TMorseRaceSettings &settings)
{
    return {
        TKeyValueLines::line(MorseRaceKeys::WantsDoubleSpeed, yesNo(settings.wantsDoubleSpeed)),
        TKeyValueLines::line(MorseRaceKeys::WantsNormalSpeed, yesNo(settings.wantsNormalSpeed)),
        TKeyValueLines::line(MorseRaceKeys::WantsAudioTrack, yesNo(settings.wantsAudioTrack)),
    };
}

bool WriteMorseRaceSettings(const QString &path, const TMorseRaceSettings &settings, QString *error)
{
    return writeTextFile(path, MorseRaceSettingsLines(settings), TextEncoding::Utf8, error);
}
