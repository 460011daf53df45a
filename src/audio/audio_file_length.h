#pragma once

#include <QString>

// The length of a WAV or MP3 file in milliseconds, worked out from the file
// alone, so no sound device is needed: a WAV's from its format and the size of
// its sample data, an MP3's by counting its frames (an MP3 without a length
// header has no other exact figure). A file that starts "RIFF....WAVE" is read
// as a WAV whatever its name, anything else as MPEG audio. Gives -1 and an
// error text when the file cannot be read or holds no audio.
qint64 AudioFileLengthMs(const QString &path, QString *error = nullptr);
