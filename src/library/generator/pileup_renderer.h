#pragma once

#include "pileup_plan.h"

#include <QByteArray>

#include <vector>

// The audio of a plan: every transmission as a keyed sine tone, its edges
// shaped as raised cosines of PileupEdgeMs centred on the key's timing (no key
// clicks, and the half-level points fall on the exact Morse timing), its level
// fading slowly, all over band noise drawn from `noiseRandom`. Whole-number
// arithmetic only, so the samples are the same on every platform.
constexpr int PileupEdgeMs = 5;
std::vector<qint16> RenderPileup(const TPileupPlan &plan, TSeededRandom noiseRandom);

// A 16-bit mono PCM WAV file of the samples.
QByteArray WavFileBytes(const std::vector<qint16> &samples, int sampleRate);
