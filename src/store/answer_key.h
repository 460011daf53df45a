#pragma once

#include "store/pileup_name.h"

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

    bool operator==(const TAnswerKeyLine &) const = default;
};

// The answer key the generator writes beside a pileup's WavesAndChecks (so
// that no audio or valid-calls lookup takes it): "AnswerKey.csv", CR LF, no
// quoting, the header line below, then one line per transmission in time
// order:
//   Second, EndSecond  the first key-down and the end of the last, in seconds
//                      from the start of the audio with two decimals
//   Call               caller: the caller's call; running: the running
//                      station's own call; partial: the part of a call the
//                      running station asks for ("K1" of "K1?")
//   Station            caller (a caller sending its call), running (the
//                      running station: CQ, a call and the report, "TU",
//                      "QRZ?") or partial (the running station asking for
//                      part of a call)
//   PitchHz, Wpm       the sender's pitch and speed, whole numbers
//   LevelDb            the sender's level in decibels from the running
//                      station's (0.0; callers below it), one decimal
// A worked caller's reply (its report, which does not carry its call), a
// nearby station calling CQ and static crashes are interference and have no
// line. A pileup defined from a recording has no key.
class TAnswerKey
{
public:
    static inline const QString FileName = QStringLiteral("AnswerKey.csv");
    static inline const QString Header = QStringLiteral("Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb");

    // A key of these transmissions, as the generator writes it.
    static TAnswerKey fromLines(const QList<TAnswerKeyLine> &lines);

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
    // The calls of the caller lines, each once, in the order first sent.
    QStringList callers() const;
    // The file's lines: the header, then one line per transmission.
    QStringList toLines() const;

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
// Writes the key file whole.
bool WriteAnswerKey(const QString &file, const TAnswerKey &key, QString *error = nullptr);
