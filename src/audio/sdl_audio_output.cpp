/*
 * Wraps one SDL_mixer music object per output on the shared device. As the mixer sounds one music
 * stream at a time, start records this output as the sounding one, and halt and isSounding act
 * only while that record still names this output, so halting an output whose sound was replaced
 * leaves the other's sound on.
 */
#include "sdl_audio_output.h"

#include "sdl_audio_device.h"

#include <QDir>
#include <QFile>

#include <SDL_mixer.h>

namespace {

QByteArray sdlFileName(const QString &path)
{
#ifdef Q_OS_WIN
    // On Windows the path goes to SDL as UTF-8; elsewhere in the local file-name encoding.
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

} // namespace

TSdlAudioOutput::TSdlAudioOutput(TSdlAudioDevice &device) : m_device(device) {}

TSdlAudioOutput::~TSdlAudioOutput()
{
    unload();
}

bool TSdlAudioOutput::load(const QString &file, QString *error)
{
    unload();
    // With no device at all, loading succeeds with no music, so start and halt do nothing.
    if (!m_device.ensureOpen())
        return true;
    m_music = Mix_LoadMUS(sdlFileName(file).constData());
    // The error text is written only when the caller passed somewhere to put it; false is returned
    // either way.
    if (!m_music && error)
        *error = QStringLiteral("Cannot play \"%1\". %2").arg(QDir::toNativeSeparators(file), QString::fromUtf8(Mix_GetError()));
    return m_music != nullptr;
}

void TSdlAudioOutput::unload()
{
    halt();
    if (m_music)
        Mix_FreeMusic(m_music);
    m_music = nullptr;
}

void TSdlAudioOutput::start(qint64 fromMs)
{
    if (!m_music)
        return;
    m_device.setSoundingOutput(this);
    const double seconds = double(fromMs) / 1000.0;
    // Starting at the position in one call avoids a blip from the file's start.
    if (Mix_FadeInMusicPos(m_music, 1, 0, seconds) != 0 && Mix_PlayMusic(m_music, 1) == 0)
        Mix_SetMusicPosition(seconds);
}

void TSdlAudioOutput::halt()
{
    if (m_music && m_device.soundingOutput() == this) {
        Mix_HaltMusic();
        m_device.setSoundingOutput(nullptr);
    }
}

bool TSdlAudioOutput::isSounding() const
{
    return m_music && m_device.soundingOutput() == this && Mix_PlayingMusic() != 0;
}
