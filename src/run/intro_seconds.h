#pragma once

#include <QString>

// Seconds of audio introduction to skip for a pileup: the last non-empty
// field of the pileup's score-history row, read as an integer. The last row
// of the pileup counts; 0 without a file or a row.
int IntroSeconds(const QString &scoreHistoryFile, const QString &pileup);
