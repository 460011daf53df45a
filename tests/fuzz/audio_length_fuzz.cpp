// Audio lengths: a WAV's chunks and an MP3's frames, from any bytes.

#include "fuzz_support.h"

#include "audio/audio_file_length.h"

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A file in memory, opened through its path as the program opens files.
    const int fd = ::memfd_create("quorvex-audio", 0);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(size == 0 || ::write(fd, data, size) == static_cast<ssize_t>(size));
    QString error;
    const qint64 length = AudioFileLengthMs(QStringLiteral("/proc/self/fd/%1").arg(fd), &error);
    ::close(fd);
    FUZZ_CHECK(length >= -1);
    FUZZ_CHECK((length == -1) == !error.isEmpty());
    return 0;
}
