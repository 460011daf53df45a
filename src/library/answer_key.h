#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TPileupStore;

// The answer key of a generated pileup: "AnswerKey.csv" in the pileup's own
// program-side folder (beside WavesAndChecks, so that no audio or
// valid-calls lookup takes it), a header line
//   Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb
// then one line per sending, in time order, with CR LF line ends and no
// quoting:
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
// line.
namespace AnswerKeyTexts {
inline const QString FileName = QStringLiteral("AnswerKey.csv");
inline const QString Header = QStringLiteral("Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb");
} // namespace AnswerKeyTexts

enum class TAnswerStation { Caller, Running, Partial };

// "caller", "running", "partial".
QString AnswerStationName(TAnswerStation station);

struct TAnswerKeyLine
{
    int startCentis = 0; // hundredths of a second
    int endCentis = 0;
    QString call;
    TAnswerStation station = TAnswerStation::Caller;
    int pitchHz = 0;
    int wpm = 0;
    int levelTenthsDb = 0; // tenths of a decibel

    bool operator==(const TAnswerKeyLine &) const = default;
};

class TAnswerKey
{
public:
    QList<TAnswerKeyLine> lines;

    // The calls of the caller lines, each once, in the order first sent.
    QStringList callers() const;
    // The file's lines: the header, then one line per sending.
    QStringList toLines() const;

    // Reads the lines of a key (a blank line is passed over). False and the
    // reason, naming the line, when the header or a line is not as written
    // above; `key` is then left empty.
    static bool parse(const QStringList &lines, TAnswerKey *key, QString *error);
    // The same for a whole text with CR, LF or CR LF line ends.
    static bool parseText(const QString &text, TAnswerKey *key, QString *error);
};

// "12.34" for 1234 hundredths; "-12.5" for -125 tenths.
QString FormatCentiseconds(int centis);
QString FormatTenths(int tenths);

// The key's path in a pileup's program-side folder.
QString AnswerKeyPath(const TPileupStore &store, const QString &pileup);

// Reads a key file; false and the reason when it cannot be read or parsed.
bool ReadAnswerKey(const QString &path, TAnswerKey *key, QString *error);
// Writes the key file whole.
bool WriteAnswerKey(const QString &path, const TAnswerKey &key, QString *error = nullptr);
