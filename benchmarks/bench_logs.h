#pragma once

// The logs the benchmarks score: 300 valid calls K0000ABC.., and logs of 120
// calls each, about a fifth of them wrong and some repeated.

#include "common/file_system.h"
#include "common/text_file.h"

#include <QFile>
#include <QStringList>

namespace bench {

constexpr int ValidCallCount = 300;
constexpr int LoggedCallsPerLog = 120;

inline QString call(int n)
{
    return QStringLiteral("K%1ABC").arg(n, 4, 10, QChar(u'0'));
}

inline QStringList validCalls()
{
    QStringList valid;
    for (int i = 0; i < ValidCallCount; ++i)
        valid.append(call(i));
    return valid;
}

// Writes `count` logs P00000_2019-03-05-1407.log.. into `folder`.
inline void writeLogs(const QString &folder, int count)
{
    createFolder(folder);
    for (int log = 0; log < count; ++log) {
        QStringList lines;
        for (int i = 0; i < LoggedCallsPerLog; ++i) {
            const int n = (log * 7 + i * 13) % (ValidCallCount + ValidCallCount / 4);
            lines.append(call(n)); // numbers past the valid calls are wrong copies
        }
        const QString fileName = QStringLiteral("P%1_2019-03-05-1407.log").arg(log, 5, 10, QChar(u'0'));
        // Written plainly: an atomic write per file would make setting up take minutes.
        QFile file(joinPath(folder, fileName));
        if (file.open(QIODevice::WriteOnly))
            file.write(joinTextLines(lines).toLatin1());
    }
}

} // namespace bench
