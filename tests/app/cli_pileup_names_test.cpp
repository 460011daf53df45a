/*
 * Checks that a pileup name that cannot be a folder name never reaches a path, for every command
 * that takes one, and that a name matching no pileup fails with a message. The fixture builds a
 * store with one real pileup, "Alpha", decoy files at the places a path name would reach, and
 * score-history rows named by such paths. Each run fixes the program and data folders and "--now",
 * so time-since figures stay stable. The parameterised suite runs each command with every entry in
 * PathNames and then compares the whole tree with a snapshot taken before.
 */
#include "cli_capture.h"
#include "common/file_system.h"
#include "store/pileup_name_check.h"
#include "support/case_name.h"
#include "support/pileup_tree.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Names that must never become a path, as they reach the command line.
const QStringList PathNames = {"../Alpha", "Club/Night", "a\\b", "..", "x,y", "Alpha.", "CON", "",
                               QString(81, u'A')};

// A store with one real pileup, "Alpha", and score-history rows whose names
// are paths (a comma cannot reach a row's name: it splits the field).
class CliPileupNamesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Alpha gets ten valid calls and one on-site log of four calls.
        pileups.addValidCalls("Alpha", PileupTree::calls(10));
        pileups.addLog("Alpha", "K1ABC_2019-03-05-1407", PileupTree::calls(4));
        // What a path name would reach if it were used: a pileup beside the folders.
        pileups.tree.writeLines("Alpha/WavesAndChecks/calls.txt", PileupTree::calls(10));
        pileups.tree.writeLines("Alpha/Logs/W1OUT_2019-03-05-1407.log", PileupTree::calls(4));
        // A decoy under program where "Club/Night" would land if it were used as a path.
        pileups.tree.writeLines("program/Club/Night/WavesAndChecks/calls.txt", PileupTree::calls(10));
        // The rows go through setScoreHistory and are also written straight to
        // program/ScoreHistory.csv, which the comma test compares against historyRows unchanged.
        pileups.setScoreHistory(historyRows);
        pileups.tree.writeLines("program/ScoreHistory.csv", historyRows);
    }

    CliCapture run(const QStringList &args)
    {
        // The fixed time is 14:00 on the 6th and Alpha's run is stamped 14:07 on the 5th, so 23
        // hours and 53 minutes have passed; practice-history shows this as "23 Hours".
        return captureCli(QStringList({"--program-folder", pileups.programFolder(), "--data-folder",
                                       pileups.dataFolder(), "--now", "2019-03-06 14:00"})
                          + args);
    }

    // Of these names only the last, "Alpha", can be a folder.
    const QStringList historyRows = {"../Alpha,N/A,0,0,0,YES,NO,12", "Club/Night,N/A,0,0,0,YES,YES,12",
                                     "a\\b,N/A,0,0,0,YES,NO,12",     "..,N/A,0,0,0,YES,NO,12",
                                     "Alpha.,N/A,0,0,0,YES,NO,12",   "CON,N/A,0,0,0,YES,NO,12",
                                     "Alpha,K1ABC,4,4,0,YES,NO,12"};
    PileupTree pileups;
};

TEST_F(CliPileupNamesTest, SyncListsOnlyNamesThatCanBeFoldersAndKeepsEveryRow)
{
    const CliCapture r = run({"sync"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Only Alpha is listed, yet the rows with path names must not be dropped from the files.
    EXPECT_EQ(r.out, "Alpha\n");
    // Nothing is lost: the rows stay in both files.
    for (const QString file : {"data/ScoreHistory.csv", "data/ScoreHistoryBackUp.csv"}) {
        const QStringList rows = pileups.tree.readLines(file);
        for (const QString &row : historyRows)
            EXPECT_TRUE(rows.contains(row)) << file.toStdString() << ": " << row.toStdString();
    }
}

TEST_F(CliPileupNamesTest, PracticeHistoryAndTheInfrequentPickOfferOnlyNamesThatCanBeFolders)
{
    const CliCapture practice = run({"practice-history"});
    EXPECT_EQ(practice.code, 0) << practice.err.toStdString();
    // The single Alpha row with score 4 gives 1 attempt, and 4 as the high, low and average.
    EXPECT_EQ(practice.out, "Test Event,Attempts,High Score,Low Score,Average Score,Time Since Last Attempt\n"
                            "Alpha,1,4,4,4,23 Hours\n");

    const CliCapture infrequent = run({"infrequent"});
    EXPECT_EQ(infrequent.code, 0) << infrequent.err.toStdString();
    EXPECT_EQ(infrequent.out, "Alpha\n");
}

// name labels the test instance through CaseName and selects the make-pileup exception to the exit
// code.
struct CommandCase
{
    std::string name;
    QStringList before; // the command and the arguments before the pileup
    QStringList after;  // the arguments after it
};

class CliPathNames : public CliPileupNamesTest, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(CliPathNames, EveryCommandRefusesANameThatCannotBeAFolder)
{
    const CommandCase &c = GetParam();
    // A snapshot of every path in the tree, so any file or folder a command adds or removes shows
    // up.
    const QStringList before = pileups.tree.listAll();
    for (const QString &name : PathNames) {
        const CliCapture r = run(c.before + QStringList{name} + c.after);
        // A new pileup without a name gets the dialogs' "no name", as a usage error.
        const bool noName = name.isEmpty() && c.name == "make-pileup";
        // Every other refusal is a plain failure with 1, and nothing is printed to standard
        // output.
        EXPECT_EQ(r.code, noName ? 2 : 1) << c.name << " \"" << name.toStdString() << "\": " << r.err.toStdString();
        EXPECT_EQ(r.out, "") << c.name << " " << name.toStdString();
        EXPECT_TRUE(r.err.contains(noName ? PileupNameTexts::NoName : PileupNameTexts::NotFolderName))
            << c.name << ": " << r.err.toStdString();
    }
    // No command, whether it refused or failed, may have added or removed anything in the tree.
    EXPECT_EQ(pileups.tree.listAll(), before) << c.name;
}

// The trailing arguments give each command what it needs besides the pileup, such as a run name
// for clear-logs and review, so only the name can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    CliPileupNames, CliPathNames,
    ::testing::Values(CommandCase{"scoreboard", {"scoreboard"}, {}},
                      CommandCase{"scoreboard csv", {"scoreboard"}, {"--csv", "board.csv"}},
                      CommandCase{"winner", {"winner"}, {}},
                      CommandCase{"write-reports", {"write-reports"}, {"--all"}},
                      CommandCase{"clear-logs", {"clear-logs"}, {"W1OUT_2019-03-05-1407"}},
                      CommandCase{"segments", {"segments"}, {}},
                      CommandCase{"race", {"race"}, {}},
                      CommandCase{"onsite-summary", {"onsite-summary"}, {}},
                      CommandCase{"review", {"review"}, {"W1OUT_2019-03-05-1407"}},
                      CommandCase{"make-pileup", {"make-pileup"}, {"--length", "60", "--players", "2"}}),
    CaseName());

TEST_F(CliPileupNamesTest, MakePileupRefusesACommaWithTheDialogsMessage)
{
    // A comma with a space is refused, because it would split a score-history field.
    const CliCapture r = run({"make-pileup", "Club, Night", "--length", "60", "--players", "2"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(PileupNameTexts::NotFolderName)) << r.err.toStdString();
    EXPECT_FALSE(pileups.tree.exists("program/Club, Night"));
    // The refusal leaves the program's score history exactly as it was seeded.
    EXPECT_EQ(pileups.tree.readLines("program/ScoreHistory.csv"), historyRows);
}

TEST_F(CliPileupNamesTest, ANameWithLettersBeyondAsciiIsAName)
{
    // Letters outside ASCII are accepted, become a folder, and can be found again by a later
    // command.
    const QString name = QString::fromUtf8("Übung Café 日本");
    const CliCapture made = run({"make-pileup", name, "--length", "60", "--players", "2"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_TRUE(pileups.tree.exists("program/" + name + "/WavesAndChecks"));
    const CliCapture summary = run({"onsite-summary", name});
    EXPECT_EQ(summary.code, 0) << summary.err.toStdString();
    EXPECT_TRUE(summary.out.startsWith(name + ",")) << summary.out.toStdString();
}

// A name that could be a folder but names no pileup: a message and 1, never
// an empty answer or a row of zeros.
TEST_F(CliPileupNamesTest, UnknownPileupsFailWithAMessage)
{
    // winner alone looks the name up in the score history, so its message says so.
    const struct
    {
        QStringList args;
        QString err;
    } cases[] = {
        {{"winner", "Nowhere"}, "There is no pileup named \"Nowhere\" in the score history\n"},
        {{"onsite-summary", "Nowhere"}, "There is no pileup named \"Nowhere\"\n"},
        {{"segments", "Nowhere"}, "There is no pileup named \"Nowhere\"\n"},
        {{"race", "Nowhere"}, "There is no pileup named \"Nowhere\"\n"},
        {{"clear-logs", "Nowhere", "K1ABC_2019-03-05-1407"}, "There is no pileup named \"Nowhere\"\n"},
    };
    for (const auto &c : cases) {
        const CliCapture r = run(c.args);
        EXPECT_EQ(r.code, 1) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, "") << c.args.join(' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(' ').toStdString();
    }
}

} // namespace
