// The entry of the sound module: SDL_mixer's device and outputs behind
// IAudioBackend.
#include "audio_backend.h"
#include "sdl_audio_device.h"
#include "sdl_audio_output.h"

namespace {

class TSdlAudioBackend final : public IAudioBackend
{
public:
    explicit TSdlAudioBackend(const Notice &notice) : m_device(notice) {}

    std::unique_ptr<IAudioOutput> makeOutput() override { return std::make_unique<TSdlAudioOutput>(m_device); }

private:
    TSdlAudioDevice m_device;
};

} // namespace

extern "C" Q_DECL_EXPORT IAudioBackend *QuorvexCreateAudioBackend(const IAudioBackend::Notice &notice)
{
    return new TSdlAudioBackend(notice);
}
