#pragma once

#include "audio_output.h"

#include <QString>

#include <cstdio>
#include <functional>
#include <memory>

// What the sound module gives the program: outputs on its one sound device.
// The module is a shared object of its own (see TAudioModule), built with the
// same compiler and Qt as the program, so C++ types cross between them.
class IAudioBackend
{
public:
    using Notice = std::function<void(const QString &)>;

    virtual ~IAudioBackend() = default;
    virtual std::unique_ptr<IAudioOutput> makeOutput() = 0;
};

// The function the module exports, by this name: a new backend that tells
// `notice` when it has to play silently.
using CreateAudioBackendFunction = IAudioBackend *(*)(const IAudioBackend::Notice &notice);
inline constexpr char CreateAudioBackendSymbol[] = "QuorvexCreateAudioBackend";

// Where a notice goes when nobody asked for it: standard error, a line each.
inline void WriteAudioNoticeToStandardError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}
