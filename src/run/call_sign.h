#pragma once

#include <QString>

inline const QString InvalidPlayerNameText = QStringLiteral("Invalid PLAYER name -- use only alphanumeric and -");

// True when a call sign can name the run's files on every platform the files
// travel to, and splits back out of a run name: not empty, a portable file
// name, and no "_" (which separates the call sign from the time in a run name).
bool IsAcceptableCallSign(const QString &callSign);
