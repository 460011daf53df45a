#pragma once

#include <QString>

#include <functional>

// The program's one sound device, opened through SDL_mixer on first use and
// shared by every player. SDL_mixer sounds one music stream at a time, so the
// device also knows whose sound is on, and an output halts only its own.
//
// On a machine without a sound device (or without a working sound server) the
// device says so once, through `notice`, and opens SDL's dummy driver instead:
// playback then goes on silently and in real time, and nothing fails.
class TSdlAudioDevice
{
public:
    using Notice = std::function<void(const QString &)>;

    // Without a notice, the notice goes to standard error.
    explicit TSdlAudioDevice(Notice notice = {});
    ~TSdlAudioDevice();

    TSdlAudioDevice(const TSdlAudioDevice &) = delete;
    TSdlAudioDevice &operator=(const TSdlAudioDevice &) = delete;

    // Opens the device the first time; later calls give the first answer.
    // False only when not even the dummy driver opens; players then keep
    // time without any sound.
    bool ensureOpen();
    bool isOpen() const { return m_open; }
    // True when the sound goes to the dummy driver because no device opened.
    bool isSilent() const { return m_silent; }

    // The output whose sound is on (only compared, never used).
    const void *soundingOutput() const { return m_soundingOutput; }
    void setSoundingOutput(const void *output) { m_soundingOutput = output; }

    static const char *const SilentNotice;

private:
    bool openMixer(QString *error);
    void closeMixer();

    Notice m_notice;
    bool m_tried = false;
    bool m_open = false;
    bool m_silent = false;
    bool m_forcedDummy = false;
    const void *m_soundingOutput = nullptr;
};
