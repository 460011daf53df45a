#pragma once

#include "audio_backend.h"
#include "audio/audio_player.h"

#include <QLibrary>
#include <QStringList>

#include <memory>

// The program's sound device lives in a module of its own, quorvex-sdl-audio,
// loaded the first time a file is played. SDL_mixer and what it pulls in
// (PulseAudio, JACK, FluidSynth and a dozen codecs) took a fifth of the
// program's start-up when linked into it, for sound nobody hears before a
// pileup starts.
//
// When no module can be loaded the program still runs: it says so once,
// through the notice, and players keep time without sound, as on a machine
// without a sound device.
class TAudioModule
{
public:
    // `candidates`: the module's possible paths, tried in order.
    explicit TAudioModule(QStringList candidates, IAudioBackend::Notice notice = {});
    ~TAudioModule();

    TAudioModule(const TAudioModule &) = delete;
    TAudioModule &operator=(const TAudioModule &) = delete;

    // An output on the module's device; loads the module the first time.
    // Null when no module could be loaded.
    std::unique_ptr<IAudioOutput> makeOutput();
    bool isLoaded() const { return m_backend != nullptr; }

    // Where the module lies for a program in `programDir`: beside it (the
    // build folder and the portable folder), else in the private library
    // folder of an installation.
    static QStringList CandidatePaths(const QString &programDir);

    static const char *const MissingNotice;

private:
    void load();

    QStringList m_candidates;
    IAudioBackend::Notice m_notice;
    bool m_tried = false;
    QLibrary m_library;
    std::unique_ptr<IAudioBackend> m_backend;
};

// An audio player whose sound goes through the module, loaded on its first
// file. The module must outlive the player.
std::unique_ptr<IAudioPlayer> makeModuleAudioPlayer(TAudioModule &module);
