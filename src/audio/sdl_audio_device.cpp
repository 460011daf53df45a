/*
 * Opens SDL's audio subsystem and the mixer at most once, on first need. When that fails it
 * reports once through the notice, forces SDL's dummy driver with an override hint and opens
 * again, so players get an open device that sounds nothing. The destructor closes the mixer and
 * takes back the forced hint.
 */
#include "sdl_audio_device.h"

#include "audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>


namespace {

constexpr int MixerFrequency = 44100;
constexpr int MixerChannels = 2;
constexpr int MixerChunkFrames = 2048;

} // namespace

const char *const TSdlAudioDevice::SilentNotice = "Quorvex: no sound device could be opened (%1); the audio plays silently.";

TSdlAudioDevice::TSdlAudioDevice(Notice notice)
    : m_notice(notice ? std::move(notice) : Notice(WriteAudioNoticeToStandardError))
{
}

TSdlAudioDevice::~TSdlAudioDevice()
{
    if (m_open)
        closeMixer();
    if (m_forcedDummy)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

bool TSdlAudioDevice::openMixer(QString *error)
{
    // SDL would otherwise catch SIGINT and SIGTERM to post a quit event that
    // nobody reads here: the program could no longer be ended by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MixerFrequency, MIX_DEFAULT_FORMAT, MixerChannels, MixerChunkFrames) != 0) {
        *error = QString::fromUtf8(Mix_GetError());
        // The subsystem is quit again so the dummy-driver retry starts it from scratch.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    return true;
}

void TSdlAudioDevice::closeMixer()
{
    // Music is halted before the audio is closed, then the mixer and the subsystem are shut down
    // in turn.
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TSdlAudioDevice::ensureOpen()
{
    // The first answer is kept even when false; no later call retries.
    if (m_tried)
        return m_open;
    m_tried = true;
    QString problem;
    m_open = openMixer(&problem);
    if (m_open)
        return true;

    m_notice(QString::fromLatin1(SilentNotice).arg(problem));
    m_silent = true;
    // Set before the retry, so the destructor resets the hint even if the dummy driver fails to
    // open too.
    m_forcedDummy = true;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    QString dummyProblem;
    // This second problem is not reported; the one notice has already gone out.
    m_open = openMixer(&dummyProblem);
    return m_open;
}
