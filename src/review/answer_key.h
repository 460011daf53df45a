#pragma once

#include "library/pileup_name.h"

#include <QList>
#include <QString>
#include <QStringList>

class TPileupStore;

// Who sent a transmission of a generated pileup.
enum class TKeyStation { Caller, Running, Partial };

// One transmission of the answer key: when it starts and ends (seconds from
// the start of the audio), the call sent, who sent it, and how it sounded.
struct TAnswerKeyLine
{
    double second = 0;
    double endSecond = 0;
    QString call;
    TKeyStation station = TKeyStation::Caller;
    double pitchHz = 0;
    double wpm = 0;
    double levelDb = 0;
};

// The answer key the generator writes beside a pileup's WavesAndChecks:
// "AnswerKey.csv", CR LF, the header line below, then one line per
// transmission in time order. A pileup defined from a recording has none.
class TAnswerKey
{
public:
    static inline const QString FileName = QStringLiteral("AnswerKey.csv");
    static inline const QString Header = QStringLiteral("Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb");

    // Reads the lines of a key. Without the header line first (blank lines
    // before it aside) the text is no key at all. A line that cannot be read
    // (too few fields, a number that is not one, an unknown station, an end
    // before its start) is left out and named in problems(); blank lines are
    // passed over.
    static TAnswerKey parse(const QStringList &lines);

    bool isKey() const { return m_isKey; }
    const QList<TAnswerKeyLine> &lines() const { return m_lines; }
    // "Line 7: ..." for every line left out, or why the text is no key.
    const QStringList &problems() const { return m_problems; }

    // The transmissions in which a caller sent `call` (letter case and blanks
    // around it ignored), in time order.
    QList<TAnswerKeyLine> sendingsOf(const QString &call) const;

private:
    bool m_isKey = false;
    QList<TAnswerKeyLine> m_lines;
    QStringList m_problems;
};

// "caller", "running", "partial".
QString KeyStationName(TKeyStation station);

// A time of the key as it is written: seconds with two decimals.
QString KeySecondsText(double seconds);

// Where a pileup's answer key is: its own folder on the program side, beside
// WavesAndChecks. The file may not exist.
QString AnswerKeyFile(const TPileupStore &store, const TPileupName &pileup);

// Reads the pileup's key. False with the reason when there is no key file,
// when it cannot be read, or when it is no key; `key` then holds nothing.
bool LoadAnswerKey(const QString &file, TAnswerKey *key, QString *error = nullptr);
