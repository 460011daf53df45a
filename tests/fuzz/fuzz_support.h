#pragma once

// What the fuzz targets share. Each target is one file that defines
// LLVMFuzzerTestOneInput: libFuzzer calls it with generated inputs (the
// QUORVEX_FUZZ build), and replay_main.cpp calls it with the files of the
// target's seed corpus, as an ordinary test of every build.

#include "common/text_encoding.h"
#include "common/text_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// A property that must hold for every input. A broken one is printed and
// aborts, which libFuzzer keeps as a crash and the replay as a failed test.
#define FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);             \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (false)

namespace fuzz {

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Several files in one input, separated by the byte 0x1E (the ASCII record
// separator), so that one input can hold, say, a log and its valid calls.
// Missing parts are empty.
inline QList<QByteArray> partsOf(const QByteArray &input, qsizetype count)
{
    QList<QByteArray> parts = input.split('\x1E');
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

// The lines a file of these bytes is read as.
inline QStringList linesOf(const QByteArray &bytes)
{
    return splitTextLines(decodeText(bytes));
}

} // namespace fuzz
