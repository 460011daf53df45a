#pragma once

#include <QtGlobal>

#include <vector>

// Measures of rendered audio for the tests (floating point is fine here:
// these numbers are compared with bounds, not written to files).

// The share of the power of the samples (the first power of two of them)
// that lies between low and high Hz.
double PowerShareBetween(const std::vector<qint16> &samples, int sampleRate, double lowHz, double highHz);
