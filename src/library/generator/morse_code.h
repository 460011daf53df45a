#pragma once

#include <QList>
#include <QString>

// International Morse code: "." is a dit, "-" a dah. Letters, digits and
// "/ ? = ." are known; letter case does not matter.
QString MorsePattern(QChar character);
// The character of a pattern; a null QChar when no character has it.
QChar CharacterForPattern(const QString &pattern);

// One element of a text sent in Morse: a dit or a dah, and the gap before it
// in dits (0 before the first, 1 inside a character, 3 between characters, 7
// between words).
struct TMorseElement
{
    bool dah = false;
    int gapBefore = 0;
};

// The elements of a text; characters without a code are left out and runs
// of blanks part words.
QList<TMorseElement> MorseElements(const QString &text);

// One closing of the key, in dits from the start of the text.
struct TKeyDown
{
    int startDit = 0;
    int lengthDits = 0;
};

// The key-downs of a text sent in Morse: a dit lasts one dit and a dah three;
// the gap inside a character is one dit, between characters three and
// between words (runs of blanks) seven. `totalDits` gets the time from the
// first key-down to the end of the last. Characters without a code are left out.
QList<TKeyDown> MorseKeyDowns(const QString &text, int *totalDits = nullptr);
