#pragma once

#include "seeded_random.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Makes the call signs of a contest pileup: a country's prefix, one of the
// call areas that prefix really has, and a suffix of one to three letters
// (K1ABC, DL2XY, JA1ABC, 9A1A, W1AW), drawn with the weights with which the
// countries turn up in a contest; now and then a portable form (DL1ABC/P,
// G4XYZ/M, OK1AB/QRP, K1ABC/4) or a visitor's prefix (EA8/DL1ABC). Or, given
// a club's list, the list's calls in a seeded order. Every call it gives is
// new: none is given twice, nor any call whose home call was given or
// reserved before (so DL1ABC and DL1ABC/P never both appear).
class TCallSignGenerator
{
public:
    explicit TCallSignGenerator(TSeededRandom random);

    // Draws from these calls (each once, in a seeded order) instead of making
    // calls up; a list call that is reserved is passed over.
    void useList(const QStringList &calls);
    bool usesList() const { return m_usesList; }

    // A new call; empty text when the list is used up.
    QString next();
    // Keeps the call (and every form of its home call) from being given out.
    void reserve(const QString &call);

    // The station's own call inside a call: "DL1ABC" of "EA8/DL1ABC" and of
    // "DL1ABC/P"; the call itself when it has no "/".
    static QString homeCall(const QString &call);

private:
    QString draw();
    bool isFree(const QString &call) const;
    void take(const QString &call);

    TSeededRandom m_random;
    QSet<QString> m_taken;
    bool m_usesList = false;
    QStringList m_list;
    qsizetype m_listNext = 0;
};

// Why the text cannot be a call sign in a pileup (for a list a club gives),
// or empty text when it can: letters, digits and "/" only, 3 to 12
// characters, at least one letter and one digit, no "/" at either end nor two
// in a row.
QString CallSignProblem(const QString &call);

// Reads a club's list of calls, one a line: blanks around a call are ignored,
// blank lines skipped, letter case raised, repeats dropped. False and the
// reason (naming the line) when the file cannot be read, a line is not a
// call, or there is no call at all.
bool ReadCallList(const QString &path, QStringList *calls, QString *error);
// The same for lines already read.
bool ParseCallList(const QStringList &lines, QStringList *calls, QString *error);
