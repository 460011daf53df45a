/*
 * Maps characters to Morse patterns by scanning one table in order, with upper-cased lookups so
 * case does not matter. MorseElements turns text into elements, each carrying the gap owed before
 * it, and MorseKeyDowns adds up those gaps and the element lengths into start times in dits.
 */
#include "morse_code.h"

#include <array>

namespace {

struct TCode
{
    char character;
    const char *pattern;
};

constexpr std::array<TCode, 40> Codes = {{
    {'A', ".-"},    {'B', "-..."},  {'C', "-.-."},  {'D', "-.."},   {'E', "."},     {'F', "..-."},
    {'G', "--."},   {'H', "...."},  {'I', ".."},    {'J', ".---"},  {'K', "-.-"},   {'L', ".-.."},
    {'M', "--"},    {'N', "-."},    {'O', "---"},   {'P', ".--."},  {'Q', "--.-"},  {'R', ".-."},
    {'S', "..."},   {'T', "-"},     {'U', "..-"},   {'V', "...-"},  {'W', ".--"},   {'X', "-..-"},
    {'Y', "-.--"},  {'Z', "--.."},  {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"},
    {'4', "....-"}, {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."},
    {'/', "-..-."}, {'?', "..--.."}, {'=', "-...-"}, {'.', ".-.-.-"},
}};

} // namespace

QString MorsePattern(QChar character)
{
    const QChar upper = character.toUpper();
    for (const TCode &code : Codes) {
        if (upper == QLatin1Char(code.character))
            return QString::fromLatin1(code.pattern);
    }
    return {};
}

QChar CharacterForPattern(const QString &pattern)
{
    for (const TCode &code : Codes) {
        if (pattern == QLatin1String(code.pattern))
            return QLatin1Char(code.character);
    }
    return {};
}

QList<TMorseElement> MorseElements(const QString &text)
{
    QList<TMorseElement> elements;
    int gapBefore = 0; // the gap owed before the next character
    for (const QChar character : text) {
        if (character.isSpace()) {
            // Blanks before anything is sent set no gap, so the first element keeps 0; a run of
            // blanks still gives one gap of 7.
            if (!elements.isEmpty())
                gapBefore = 7;
            continue;
        }
        const QString pattern = MorsePattern(character);
        // A character without a code is skipped and leaves the owed gap as it was.
        if (pattern.isEmpty())
            continue;
        for (qsizetype i = 0; i < pattern.size(); ++i)
            elements.append({pattern.at(i) == u'-', i > 0 ? 1 : gapBefore});
        gapBefore = 3;
    }
    return elements;
}

QList<TKeyDown> MorseKeyDowns(const QString &text, int *totalDits)
{
    QList<TKeyDown> keyDowns;
    int at = 0;
    for (const TMorseElement &element : MorseElements(text)) {
        // "E T": E is keyed at 0 for 1 dit; T gets the word gap, starting at 8 for 3 dits, so the
        // total is 11.
        at += element.gapBefore;
        const int length = element.dah ? 3 : 1;
        keyDowns.append({at, length});
        at += length;
    }
    if (totalDits)
        *totalDits = at;
    return keyDowns;
}
