#pragma once

#include <QString>

// The audio of generated pileups: 16-bit mono samples at 8000 Hz, plenty for
// tones of 400 to 900 Hz and small enough to ship.
constexpr int PileupSampleRate = 8000;

// What a generated pileup is asked to be.
struct TPileupSettings
{
    quint64 seed = 1;
    // Calls in the audio; 0 fills the length with as many as fit.
    int callCount = 0;
    int lengthSeconds = 300;
    // The introduction before the first caller, ending with the running
    // station's "CQ TEST"; its length is the score history's skip seconds.
    int introSeconds = 20;
    int minWpm = 22;
    int maxWpm = 30;
    // Stations calling at once.
    int minGroup = 2;
    int maxGroup = 5;
    // Band noise from 0 (none) to 10 (heavy).
    int noiseLevel = 3;
    // Simulated players of the on-site competition.
    int players = 10;

    // What is wrong with the settings, or empty text when nothing is.
    QString problem() const;
};
