#pragma once

#include "common/typed_list.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// The per-second tables cover six minutes of audio: seconds 0..359.
constexpr int TimedScoreSeconds = 360;

// One player's run as its timed-score file "TS_<CALL>_<yyyy-mm-dd-hhnn>.txt"
// tells it: one line "second,calls,chars" per newly copied valid call, with
// the running totals. The tables give the calls and characters the player had
// at every second of the audio.
class TTimedScore
{
public:
    static constexpr int CallCapacity = 22;
    static constexpr int TimeStampCapacity = 15;

    // Builds the record from a file's name (with or without folder) and lines.
    TTimedScore(const QString &fileName, const QStringList &lines);

    // Reads the file; null with an error text when it cannot be read.
    static std::unique_ptr<TTimedScore> fromFile(const QString &path, QString *error = nullptr);

    QString GetCall() const { return m_call; }
    QString GetTimeStamp() const { return m_timeStamp; }
    qint32 GetTotalCalls() const { return m_totalCalls; }
    qint32 GetTotalChars() const { return m_totalChars; }
    // The file's lines that are not blank, untrimmed.
    QStringList Lines() const;

    // Calls and characters at second t, 0 <= t < TimedScoreSeconds.
    quint32 CallsAt(int t) const { return m_callsAt.at(static_cast<size_t>(t)); }
    quint32 CharsAt(int t) const { return m_charsAt.at(static_cast<size_t>(t)); }

    // The first second from 5 on at which the player had any characters; 0
    // when there is none.
    int FirstScoringSecond() const;

private:
    struct TFromText
    {
    };
    // From the file's whole text: a pileup's files are read without a string
    // for every line.
    TTimedScore(const QString &fileName, const QString &text, TFromText);

    void readName(const QString &fileName);
    void readTables();

    QString m_call;
    QString m_timeStamp;
    QString m_text; // the lines, each ended by a line end
    std::array<quint32, TimedScoreSeconds> m_callsAt{};
    std::array<quint32, TimedScoreSeconds> m_charsAt{};
    qint32 m_totalCalls = 0;
    qint32 m_totalChars = 0;
};

using TTimedScoreList = TTypedList<TTimedScore>;
using TTimedScoreCompare = std::function<int(const TTimedScore &, const TTimedScore &)>;

// More calls first, then more characters.
int CompareByCallsThenChars(const TTimedScore &a, const TTimedScore &b);
// By call sign, A to Z, letter case ignored.
int CompareByCall(const TTimedScore &a, const TTimedScore &b);

// The timed-score files directly in the folder ("TS_*.txt", letter case
// ignored: IsTimedScoreFileName), in listing order.
QStringList FindTimedScoreFiles(const QString &folder);

// Clears the list, adds one record per timed-score file of the folder and
// sorts the list. A missing folder gives an empty list; a file that cannot be
// read gives false and an error text.
bool LoadTimedScores(const QString &folder, TTimedScoreList &list, const TTimedScoreCompare &order,
                     QString *error = nullptr);
// The same into two lists in two orders, reading each file once: each list
// comes out as LoadTimedScores would fill it. A file that cannot be read
// leaves both lists empty.
bool LoadTimedScores(const QString &folder, TTimedScoreList &first, const TTimedScoreCompare &firstOrder,
                     TTimedScoreList &second, const TTimedScoreCompare &secondOrder, QString *error = nullptr);
