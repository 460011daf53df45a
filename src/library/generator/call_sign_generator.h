#pragma once

#include "seeded_random.h"

#include <QSet>
#include <QString>

// Makes plausible amateur call signs: a country's prefix, a digit and a
// suffix of one to three letters (K1ABC, DL2XY, JA1ABC, 9A2AA, HB9ABC),
// drawn with the weights with which the countries turn up in a contest. Every
// call it gives is new: none is given twice, nor any call reserved before.
class TCallSignGenerator
{
public:
    explicit TCallSignGenerator(TSeededRandom random);

    QString next();
    // Keeps the call from being given out.
    void reserve(const QString &call) { m_taken.insert(call.toUpper()); }

private:
    QString draw();

    TSeededRandom m_random;
    QSet<QString> m_taken;
};
