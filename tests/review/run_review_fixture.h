#pragma once

#include "store/answer_key.h"
#include "support/pileup_tree.h"

#include <QStringList>

// A small pileup "Club Night" built by hand for the run review: six valid
// calls, a run of K1ABC with duplicates, blanks, busts and a call from
// nowhere, a paper run, on-site timed scores and (when asked) an answer key.
struct RunReviewFixture
{
    static inline const QString Pileup = QStringLiteral("Club Night");
    static inline const TPileupName PileupName = "Club Night";
    static inline const QString Run = QStringLiteral("K1ABC_2024-05-01-1930");
    static inline const QString PaperRun = QStringLiteral("W9XYZ_2024-04-30-2000");
    static inline const QString OtherRun = QStringLiteral("N0CALL_2024-05-02-0800");

    static QStringList validCalls() { return {"DL1ABC", "HB9XY", "K1ABC", "W1/K2XY", "JA1QRP", "6Y5AB"}; }

    // Right: DL1ABC (twice, once in small letters and with a blank), K1ABC,
    // W1/K2XY. Wrong: 5B9XY and HB9XZ (both near HB9XY), BY5AB (6Y5AB),
    // K1ABD (near K1ABC, which was copied) and ZZZZZZZ (near nothing).
    static QStringList runLog()
    {
        return {"dl1abc", "DL1ABC ", "", "K1ABC", "5B9XY", "HB9XZ", "W1/K2XY", "BY5AB", "K1ABD", "ZZZZZZZ", "k1abd"};
    }

    static QStringList answerKey()
    {
        return {TAnswerKey::Header,
                "5.00,8.00,CQ TEST K9RS,running,600,28,0.0",
                "12.50,14.00,6Y5AB,caller,610,26,-10.0",
                "18.00,20.40,K1ABC,caller,590,30,-3.0",
                "40.00,41.75,HB9XY,caller,640,24,-22.0",
                "42.00,43.00,HB9?,partial,600,28,0.0",
                "95.20,96.90,HB9XY,caller,640,24,-25.0"};
    }

    explicit RunReviewFixture(bool withKey = true)
    {
        tree.addValidCalls(Pileup, validCalls());
        tree.tree.writeBytes("program/" + Pileup + "/WavesAndChecks/club.wav", "RIFF");
        tree.addLog(Pileup, Run, runLog());
        tree.addLog(Pileup, OtherRun, {"K1ABC", "HB9XY"});
        tree.addPaperLog(Pileup, PaperRun, {"JA1QRP"});
        tree.tree.writeLines("data/" + Pileup + "/TimedScores/TS_" + Run + ".txt",
                             {"30,1,6", "60,2,11", "200,3,18"});
        onSite("G4AAA", {"10,1,5", "50,2,11", "90,3,16", "150,4,22"});
        onSite("G4BBB", {"20,1,5", "80,2,11"});
        onSite("G4CCC", {"40,1,6"});
        if (withKey)
            tree.tree.writeLines("program/" + Pileup + "/AnswerKey.csv", answerKey());
    }

    void onSite(const QString &call, const QStringList &lines)
    {
        tree.tree.writeLines("program/" + Pileup + "/TimedScores/TS_" + call + "_2024-04-01-1900.txt", lines);
    }

    QString audioFile() const { return tree.tree.path("program/" + Pileup + "/WavesAndChecks/club.wav"); }

    PileupTree tree;
};
