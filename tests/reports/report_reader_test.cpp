/*
 * Tests reading saved reports back. ListReportNames finds a pileup's RP_ files, ReadReportHeader
 * and ReadReportDetails parse one file's header and call lines, and LoadReportView and
 * OpenReportViewer combine these for the viewer. Reports are either written by hand from kHeader
 * or produced by WriteReports, so the reader is also checked against the writer's format. A
 * missing report reads as a success with empty values. SavedReportName and SaveReportCopy cover
 * exporting one report with CRLF line ends.
 */
#include "reports/report_reader.h"
#include "reports/report_writer.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// The ten lines a written report starts with. The blank line and the "Valid Calls" column header
// come just before the call lines.
const QStringList kHeader = {"Report for Player: K1ABC", "Time stamp: 2019-03-05-1407", "Playing pileup: Alpha",
                             "Logging method: Computer", "Player score:12", "Top on-site score:41",
                             "Avg on-site score:33", " ", "Details", "Valid Calls,IsInPlayerLog"};

TEST(ReportNames, PlayerAndTimeStampOfEveryRpFile)
{
    PileupTree pileups;
    pileups.tree.writeLines("data/Alpha/Reports/ReportsEmailAddr.csv", {});
    pileups.tree.writeLines("data/Alpha/Reports/RP_W9XYZ_2019-03-05-1500.csv", kHeader);
    pileups.tree.writeLines("data/Alpha/Reports/RP_k1abc_2019-03-05-1407.csv", kHeader);
    pileups.tree.writeLines("data/Alpha/Reports/rp_n0call_2019-03-05-1600.csv", kHeader);
    pileups.tree.writeLines("data/Alpha/Reports/RP_notes.csv", {});
    pileups.tree.writeLines("data/Alpha/Reports/RP_Q1Q_2019-03-05-1700.csv.AbCdEf", kHeader);
    pileups.tree.writeLines("data/Alpha/Reports/RP_Q2Q_2019-03-05-1700.txt", kHeader);
    QStringList names = {"stale"};
    // The pileup name finds the Alpha folder in any case, and the list is replaced, not appended
    // to. The email file, the lower-case "rp_" file, "RP_notes" and the .AbCdEf and .txt endings
    // are all left out; the two names kept come in case-blind order.
    ListReportNames(pileups.store, "alpha", &names);
    EXPECT_EQ(names, QStringList({"k1abc_2019-03-05-1407", "W9XYZ_2019-03-05-1500"}));
    // For a pileup with no reports, the list is emptied rather than keeping the previous one.
    ListReportNames(pileups.store, "Beta", &names);
    EXPECT_TRUE(names.isEmpty());
}

TEST(ReportHeader, ValuesKeepTheBlankAfterTheColon)
{
    TempTree tree;
    const QString file = tree.writeLines("RP_K1ABC_2019-03-05-1407.csv", kHeader + QStringList({"K1ABC,YES"}));
    TReportHeader header;
    ASSERT_TRUE(ReadReportHeader(file, &header));
    // Text values keep the blank that follows the colon. The score lines have no blank after the
    // colon, so they read bare.
    EXPECT_EQ(header.player, " K1ABC");
    EXPECT_EQ(header.timeStamp, " 2019-03-05-1407"); // "Time stamp" found with its small s
    EXPECT_EQ(header.loggingMethod, " Computer");
    EXPECT_EQ(header.playerScore, "12");
    EXPECT_EQ(header.topScore, "41");
    EXPECT_EQ(header.avgScore, "33");
    // ReportHeaderGrid lays the values out as two rows of three labels. It adds its own blank
    // after each colon, which, together with the kept blank, gives the double space.
    EXPECT_EQ(ReportHeaderGrid(header),
              QList<QStringList>({{"Player:  K1ABC", "Time stamp:  2019-03-05-1407", "Logging by:  Computer"},
                                  {"Player score: 12", "Top on-site score: 41", "Avg on-site score: 33"}}));
}

TEST(ReportHeader, AVanishedReportGivesEmptyValues)
{
    TempTree tree;
    TReportHeader header;
    header.player = "stale";
    // A missing file is not an error. The header and details are cleared, so nothing stale from
    // the previous report shows.
    EXPECT_TRUE(ReadReportHeader(tree.path("RP_gone.csv"), &header));
    EXPECT_TRUE(header.player.isEmpty());
    TReportDetails details;
    details.entries.append({"stale", true});
    EXPECT_TRUE(ReadReportDetails(tree.path("RP_gone.csv"), &details));
    EXPECT_TRUE(details.entries.isEmpty());
}

TEST(ReportDetails, CountsAndListsInFileOrder)
{
    TempTree tree;
    QStringList lines = kHeader;
    QStringList inLog;
    QStringList notInLog;
    // Thirty calls, C30 down to C1. In each group of five, the first two are YES, which gives 12
    // YES and 18 NO, kept in file order rather than sorted.
    for (int i = 0; i < 30; ++i) {
        const QString call = QStringLiteral("C%1").arg(30 - i);
        (i % 5 < 2 ? inLog : notInLog).append(call);
        lines.append(call + (i % 5 < 2 ? ",YES" : ",NO"));
    }
    const QString file = tree.writeLines("RP_K1ABC_2019-03-05-1407.csv", lines);
    TReportDetails details;
    ASSERT_TRUE(ReadReportDetails(file, &details));
    EXPECT_EQ(details.callsInLog(), inLog);
    EXPECT_EQ(details.callsNotInLog(), notInLog);
    EXPECT_EQ(CallsInLogText(static_cast<int>(details.callsInLog().size())), "12 calls in log");
    EXPECT_EQ(CallsNotInLogText(static_cast<int>(details.callsNotInLog().size())), "18 calls not in log");
}

// Lines before "Details" and the column header are skipped; "Yes" in any
// case marks a copied call; a line without a call holds none.
TEST(ReportDetails, ReadsTheCallLinesAfterDetails)
{
    // Examples in order: K9PRE before Details is ignored, and the blank line is skipped. " k1abc
    // ,yes" is trimmed and counts as copied. W9XYZ with no flag is NO. ",NO" and ",YES" have no
    // call and are dropped. "A1BC,,Yes" reads as copied, while "Q2RS,NO,YES" does not.
    const QByteArray body = "K9PRE,YES\nDetails\nValid Calls,IsInPlayerLog\n\n k1abc ,yes\nW9XYZ\n,NO\n,YES\n"
                            "A1BC,,Yes\nQ2RS,NO,YES\n";
    const QList<TReportEntry> expected = {{"k1abc", true}, {"W9XYZ", false}, {"A1BC", true}, {"Q2RS", false}};
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"LF", body},
        {"CR LF", QByteArray(body).replace("\n", "\r\n")},
        {"CR", QByteArray(body).replace("\n", "\r")},
        {"byte-order mark", "\xEF\xBB\xBF" + body},
        {"no last line end", body.chopped(1)},
    };
    for (const auto &c : cases) {
        TempTree tree;
        TReportDetails details;
        ASSERT_TRUE(ReadReportDetails(tree.writeBytes("RP_X_2019-03-05-1407.csv", c.bytes), &details)) << c.name;
        ASSERT_EQ(details.entries.size(), expected.size()) << c.name;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(details.entries.at(i).call, expected.at(i).call) << c.name;
            EXPECT_EQ(details.entries.at(i).inLog, expected.at(i).inLog) << c.name;
        }
    }
}

TEST(ReportDetails, AWrittenReportReadsBack)
{
    PileupTree pileups;
    // The blank valid-calls line is written as ",NO", which the reader drops, so only K1ABC is
    // left as not in the log. "a1bc" is matched in any case and listed by its valid spelling.
    pileups.addValidCalls("Alpha", {"W9XYZ", "", "K1ABC", "A1BC"});
    pileups.addLog("Alpha", "K1ABC_2019-03-05-1407", {"a1bc", "W9XYZ"});
    // The true here gives "Computer" in the header, just as false gives "Paper" in the writer
    // tests. The score of 2 goes into the header as given.
    const TRankedRun run{"K1ABC", "2019-03-05-1407", true, 2, 41, 33};
    FakeMessageBoxes messages;
    QStringList written;
    // ShowIfProblem shows any problem from the call and is true only when there was none.
    ASSERT_TRUE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", {run}, &written)));
    TReportDetails details;
    ASSERT_TRUE(ReadReportDetails(written.first(), &details));
    EXPECT_EQ(details.callsInLog(), QStringList({"A1BC", "W9XYZ"}));
    EXPECT_EQ(details.callsNotInLog(), QStringList({"K1ABC"}));
    TReportHeader header;
    ASSERT_TRUE(ReadReportHeader(written.first(), &header));
    EXPECT_EQ(header.playerScore, "2");
}

TEST(ReportView, HeaderCallsAndCountsOfOneReport)
{
    TempTree tree;
    const QString file = tree.writeLines("RP_K1ABC_2019-03-05-1407.csv",
                                         kHeader + QStringList({"Q2RS,YES", "A1BC,yes", "W9XYZ,NO", "K1ABC,NO"}));
    TReportView view;
    ASSERT_TRUE(LoadReportView(file, &view));
    EXPECT_EQ(view.headerGrid.value(0), QStringList({"Player:  K1ABC", "Time stamp:  2019-03-05-1407",
                                                     "Logging by:  Computer"}));
    EXPECT_EQ(view.headerGrid.value(1).value(2), "Avg on-site score: 33");
    EXPECT_EQ(view.callsInLog, QStringList({"Q2RS", "A1BC"}));
    EXPECT_EQ(view.callsNotInLog, QStringList({"W9XYZ", "K1ABC"}));
    EXPECT_EQ(view.callsInLogText, "2 calls in log");
    EXPECT_EQ(view.callsNotInLogText, "2 calls not in log");

    // A report that vanished after the list was made leaves nothing of the one before.
    EXPECT_TRUE(LoadReportView(tree.path("RP_gone_2019-03-05-1407.csv"), &view));
    EXPECT_EQ(view.headerGrid.value(0), QStringList({"Player: ", "Time stamp: ", "Logging by: "}));
    EXPECT_TRUE(view.callsInLog.isEmpty());
    EXPECT_TRUE(view.callsNotInLog.isEmpty());
    EXPECT_EQ(view.callsInLogText, "0 calls in log");
    EXPECT_EQ(view.callsNotInLogText, "0 calls not in log");
}

TEST(ReportViewer, OpensOnlyForAPileupWithRowAndReports)
{
    PileupTree pileups;
    FakeMessageBoxes messages;
    TReportViewer viewer;
    // What the viewer window does: it opens when there is no problem and a report to show.
    const auto opens = [&](const TPileupName &pileup) {
        return ShowIfProblem(messages, OpenReportViewer(pileups.store, pileups.scoreHistoryFile(), pileup, &viewer))
               && !viewer.reportNames.isEmpty();
    };
    pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20"});
    // Beta has no score-history row, so the error shows.
    EXPECT_FALSE(opens("Beta"));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"No pileup found to report on - Please select one"}));

    messages.clear();
    // Alpha has a row but no reports yet, so no window opens and no message shows.
    EXPECT_FALSE(opens("Alpha"));
    EXPECT_TRUE(messages.shown().isEmpty());

    pileups.tree.writeLines("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv", kHeader);
    ASSERT_TRUE(opens("alpha"));
    // Lower-case "alpha" finds the row and the folder, and the caption keeps the name as it was
    // passed.
    EXPECT_EQ(viewer.caption, "Viewing reports for pileup: alpha");
    EXPECT_EQ(viewer.reportNames, QStringList({"K1ABC_2019-03-05-1407"}));
    // ReportFilePath turns a listed name back into the full RP_ path under the Alpha folder.
    EXPECT_EQ(ReportFilePath(pileups.store, "alpha", viewer.reportNames.first()),
              pileups.tree.path("data/Alpha/Reports/RP_K1ABC_2019-03-05-1407.csv"));
}

TEST(ReportCopy, NamedAfterPileupAndReportAndWrittenWithCrLf)
{
    TempTree tree;
    const QString report = tree.writeBytes("Reports/RP_K1ABC_2019-03-05-1407.csv", "Details\nK1ABC,YES");
    EXPECT_EQ(SavedReportName("Alpha", report), "Alpha-RP_K1ABC_2019-03-05-1407.csv");
    ASSERT_TRUE(SaveReportCopy(report, tree.path("Alpha-RP_K1ABC_2019-03-05-1407.csv")));
    // LF line ends and a missing final line end both come out as CRLF.
    EXPECT_EQ(tree.readBytes("Alpha-RP_K1ABC_2019-03-05-1407.csv"), "Details\r\nK1ABC,YES\r\n");
    QString error;
    // A target folder that does not exist makes the save fail with error text.
    EXPECT_FALSE(SaveReportCopy(report, tree.path("no/folder/copy.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
