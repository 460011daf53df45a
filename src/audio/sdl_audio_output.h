#pragma once

#include "audio_output.h"

class TSdlAudioDevice;
struct _Mix_Music;

// Sounds a file through SDL_mixer on the shared device. When the device could
// not be opened at all, loading still succeeds and nothing sounds.
class TSdlAudioOutput final : public IAudioOutput
{
public:
    explicit TSdlAudioOutput(TSdlAudioDevice &device);
    ~TSdlAudioOutput() override;

    TSdlAudioOutput(const TSdlAudioOutput &) = delete;
    TSdlAudioOutput &operator=(const TSdlAudioOutput &) = delete;

    bool load(const QString &file, QString *error) override;
    void unload() override;
    void start(qint64 fromMs) override;
    void halt() override;

    // True while SDL_mixer sounds this output's file (false on a device that
    // could not be opened at all).
    bool isSounding() const;

private:
    TSdlAudioDevice &m_device;
    _Mix_Music *m_music = nullptr;
};
