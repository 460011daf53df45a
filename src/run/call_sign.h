#pragma once

#include "scoring/player_score.h"

#include <QString>

inline const QString InvalidPlayerNameText = QStringLiteral("Invalid PLAYER name -- use only alphanumeric and -");
inline const QString CallSignTooLongText = QStringLiteral("Call sign is too long -- use at most 22 characters");

// The longest call sign a score keeps whole.
constexpr int MaxCallSignLength = TPlayerScore::PlayerCapacity;

// True when a call sign can name the run's files on every platform the files
// travel to, and splits back out of a run name and a score line: not empty, a
// portable file name, no "_" (which separates the call sign from the time in
// a run name) and no "," (which separates the fields of a score line).
bool IsAcceptableCallSign(const QString &callSign);

// The message that refuses a call sign at sign-in, or empty when the call
// sign is acceptable and short enough for a score to keep it whole.
QString CallSignRefusal(const QString &callSign);
