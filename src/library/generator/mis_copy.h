#pragma once

#include "seeded_random.h"

#include <QList>
#include <QString>

// A call as a person might mis-copy it: most often one character taken for
// a look-alike in Morse (a dit too many or too few: S/H, E/I, U/V, B/6, D/B,
// a digit one off), sometimes a character lost, now and then two neighbours
// typed the wrong way round. The result always differs from the call and
// keeps at least three characters.
QString MisCopy(const QString &call, TSeededRandom &random);

// The characters a listener may take the character for; empty when none.
QString LookAlikes(QChar character);

// A call copied only in part, as when the rest was lost under another
// signal: its last one or two characters missing, at least three kept. Empty
// when the call is too short to lose any.
QString PartialCopy(const QString &call, TSeededRandom &random);

// Two calls heard at once and run together: the prefix and call area of one
// with the suffix of the other (K1ABC and DL2XY give K1XY or DL2ABC). Empty
// when that gives back one of the two.
QString MergedCall(const QString &first, const QString &second, TSeededRandom &random);
