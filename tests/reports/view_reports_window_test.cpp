/*
 * Tests the modal report viewer TfmViewReports on a pileup whose reports the fixture constructor
 * writes. Each test registers a whenModalShown callback that works the window's controls while it
 * is open, then calls run and checks what was captured and what remains afterwards: the report
 * list, tables, counts, status bar, copied files and the remembered save folder. Reports must be
 * written before run. The chooseSaveFile hook is replaced before run, so the tests never show a
 * real file dialog. Shown and shown() snapshot the visible state, so several choices can be
 * compared after the window has closed.
 */
#include "reports/ui/view_reports_window.h"
#include "common/file_system.h"
#include "report_window_fixture.h"
#include "reports/report_writer.h"
#include "support/controls.h"
#include "support/modal.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// What the window shows of the report it is on.
struct Shown
{
    // One entry per row of the header table, holding that row's cell texts in column order.
    QList<QStringList> header;
    // First-column texts of the in-log list, top to bottom; notInLog is the same for the other
    // list.
    QStringList inLog;
    QStringList notInLog;
    QString inLogCount;
    QString notInLogCount;
    QString statusBar;
};

// Collects column 0 of each row in row order, so the order of the list is part of every
// comparison.
QStringList column(const QTableWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->item(row, 0)->text());
    return texts;
}

// Looks each control up by object name when called, so it captures the window as it is at that
// moment. The tests call it inside the modal callback, before the window closes.
Shown shown(const TfmViewReports *w)
{
    Shown s;
    // Header rows are read row by row, so a mismatch shows both the row and the column that
    // differ.
    for (int row = 0; row < control<QTableWidget>(w, "sgHeader")->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < control<QTableWidget>(w, "sgHeader")->columnCount(); ++col)
            cells.append(control<QTableWidget>(w, "sgHeader")->item(row, col)->text());
        s.header.append(cells);
    }
    s.inLog = column(control<QTableWidget>(w, "lvInLog"));
    s.notInLog = column(control<QTableWidget>(w, "lvNotInLog"));
    s.inLogCount = control<QLabel>(w, "lblNumInLog")->text();
    s.notInLogCount = control<QLabel>(w, "lblNumNotInLog")->text();
    // currentMessage is the status bar's temporary message; the tests expect it to hold the
    // native-separator path of the report on show.
    s.statusBar = control<QStatusBar>(w, "sbarReportFile")->currentMessage();
    return s;
}

// ReportPileup supplies pileups and messages. The window is built with messages, so every message
// box it raises can be checked there.
class ViewReportsWindowTest : public ::testing::Test, public ReportPileup
{
protected:
    // Base classes are constructed before members, so messages exists when window receives it.
    // Reports for Alpha are built from its score history before each test; ShowIfProblem returns
    // false if it had to show a problem, which fails the EXPECT_TRUE. Both save folders are
    // created so that each test starts with existing folders.
    ViewReportsWindowTest() : window(messages)
    {
        TReportCandidates candidates;
        EXPECT_TRUE(ShowIfProblem(messages, LoadReportCandidates(pileups.store, pileups.scoreHistoryFile(), "Alpha", &candidates)));
        EXPECT_TRUE(ShowIfProblem(messages, WriteReports(pileups.store, "Alpha", candidates.runs)));
        savedFolder = pileups.tree.makeFolder("saved");
        defaultFolder = pileups.tree.makeFolder("data/QuorvexSavedReports");
    }

    // The tests check results right after this call, relying on the modal callback having run and
    // the window having closed by then.
    void run(const TPileupName &pileup = "Alpha")
    {
        window.run(pileups.store, pileups.scoreHistoryFile(), pileup, savedFolder, defaultFolder);
    }

    // Expected status-bar text: the report's CSV in reportsFolder with an RP_ prefix. It is
    // converted to native separators so the comparison matches on every platform.
    QString report(const QString &name) const
    {
        return QDir::toNativeSeparators(reportsFolder() + "/RP_" + name + ".csv");
    }

    TfmViewReports window;
    QString savedFolder;
    QString defaultFolder;
};

// The first report is shown on opening. Setting index 2 and then pressing Key_Up moves to index 1,
// and each change must refresh the tables, counts and status bar.
TEST_F(ViewReportsWindowTest, ShowsTheFirstReportAndRefreshesOnEveryChoice)
{
    QStringList names;
    QList<Shown> seen;
    whenModalShown<TfmViewReports>([&](TfmViewReports *w) {
        for (int i = 0; i < control<QComboBox>(w, "cbSelectReport")->count(); ++i)
            names.append(control<QComboBox>(w, "cbSelectReport")->itemText(i));
        seen.append(shown(w));
        // Index 2 is the third name. The snapshot taken after it proves that a programmatic index
        // change refreshes the view.
        control<QComboBox>(w, "cbSelectReport")->setCurrentIndex(2);
        seen.append(shown(w));
        // Key_Up from index 2 selects index 1, so seen[2] must show the second name in the list.
        QTest::keyClick(control<QComboBox>(w, "cbSelectReport"), Qt::Key_Up);
        seen.append(shown(w));
        // Escape closes the modal window, which lets run return.
        QTest::keyClick(control<QComboBox>(w, "cbSelectReport"), Qt::Key_Escape);
    });
    run();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Viewing reports for pileup: Alpha");
    EXPECT_EQ(control<QGroupBox>(window, "gbSelectReport")->title(), "  Select a Report to View  ");
    EXPECT_EQ(control<QGroupBox>(window, "gbDetails")->title(), "  Detailed Logging Results  ");
    EXPECT_EQ(control<QTableWidget>(window, "lvInLog")->horizontalHeaderItem(0)->text(), "Calls Correctly Copied");
    EXPECT_EQ(control<QTableWidget>(window, "lvNotInLog")->horizontalHeaderItem(0)->text(), "Calls Not In Log");
    // The expected list is in alphabetical order of the names.
    EXPECT_EQ(names, QStringList({"K1ABC_2019-03-05-1407", "N0OB_2019-03-05-1612", "W2PAP_2019-03-05-1500"}));
    ASSERT_EQ(seen.size(), 3);

    EXPECT_EQ(seen[0].header, QList<QStringList>({{"Player:  K1ABC", "Time stamp:  2019-03-05-1407",
                                                   "Logging by:  Computer"},
                                                  {"Player score: 3", "Top on-site score: 41",
                                                   "Avg on-site score: 33"}}));
    EXPECT_EQ(seen[0].inLog, QStringList({"K1ABC", "Q2RS", "W9XYZ"}));
    EXPECT_EQ(seen[0].notInLog, QStringList({"A1BC", "JA1QRP", "N0PE"}));
    EXPECT_EQ(seen[0].inLogCount, "3 calls in log");
    EXPECT_EQ(seen[0].notInLogCount, "3 calls not in log");
    EXPECT_EQ(seen[0].statusBar, report("K1ABC_2019-03-05-1407"));

    EXPECT_EQ(seen[1].header.value(0), QStringList({"Player:  W2PAP", "Time stamp:  2019-03-05-1500",
                                                    "Logging by:  Paper"}));
    EXPECT_EQ(seen[1].header.value(1).value(0), "Player score: 5");
    EXPECT_EQ(seen[1].inLog, QStringList({"A1BC", "JA1QRP", "N0PE", "Q2RS", "W9XYZ"}));
    EXPECT_EQ(seen[1].notInLog, QStringList({"K1ABC"}));
    EXPECT_EQ(seen[1].inLogCount, "5 calls in log");
    // The count wording stays plural even for a single call.
    EXPECT_EQ(seen[1].notInLogCount, "1 calls not in log");
    EXPECT_EQ(seen[1].statusBar, report("W2PAP_2019-03-05-1500"));

    EXPECT_EQ(seen[2].header.value(1).value(0), "Player score: 1");
    EXPECT_EQ(seen[2].inLog, QStringList({"JA1QRP"}));
    EXPECT_EQ(seen[2].notInLogCount, "5 calls not in log");
    EXPECT_EQ(seen[2].statusBar, report("N0OB_2019-03-05-1612"));
    // No message box appeared at any step.
    EXPECT_TRUE(messages.shown().isEmpty());
}

// chooseSaveFile records its arguments and answers with a path in another folder. The window must
// offer the remembered folder and a name of pileup, dash and report file name, copy the report
// byte for byte, and then remember the chosen folder.
TEST_F(ViewReportsWindowTest, SavesACopyWhereTheUserChoosesAndRemembersTheFolder)
{
    const QString elsewhere = pileups.tree.makeFolder("elsewhere");
    QStringList asked;
    window.chooseSaveFile = [&](QWidget *, const QString &startFolder, const QString &suggestedName) {
        asked.append(startFolder);
        asked.append(suggestedName);
        return elsewhere + "/" + suggestedName;
    };
    whenModalShown<TfmViewReports>([](TfmViewReports *w) {
        control<QComboBox>(w, "cbSelectReport")->setCurrentIndex(1);
        control<QPushButton>(w, "bnSaveReport")->click();
        control<QPushButton>(w, "bnClose")->click();
    });
    run();
    EXPECT_EQ(asked, QStringList({savedFolder, "Alpha-RP_N0OB_2019-03-05-1612.csv"}));
    EXPECT_EQ(pileups.tree.readBytes("elsewhere/Alpha-RP_N0OB_2019-03-05-1612.csv"),
              pileups.tree.readBytes("data/Alpha/Reports/RP_N0OB_2019-03-05-1612.csv"));
    // The tail is checked separately so the expected row content is visible here: the YES row
    // first, then the NO rows, each ending in CRLF.
    EXPECT_TRUE(pileups.tree.readBytes("elsewhere/Alpha-RP_N0OB_2019-03-05-1612.csv")
                    .endsWith("Valid Calls,IsInPlayerLog\r\nJA1QRP,YES\r\nA1BC,NO\r\nK1ABC,NO\r\nN0PE,NO\r\n"
                              "Q2RS,NO\r\nW9XYZ,NO\r\n"));
    // saveFolder now holds the folder of the returned path, not the one it started in.
    EXPECT_EQ(window.saveFolder(), elsewhere);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// An empty path from chooseSaveFile is treated as a cancel. Nothing is written, and the remembered
// folder stays as it was even though it has been deleted.
TEST_F(ViewReportsWindowTest, CancellingTheSaveChangesNothing)
{
    // The saved-reports folder of the settings is gone: the dialog opens in the default one.
    ASSERT_TRUE(QDir(savedFolder).removeRecursively());
    QStringList starts;
    window.chooseSaveFile = [&](QWidget *, const QString &startFolder, const QString &) {
        starts.append(startFolder);
        return QString();
    };
    whenModalShown<TfmViewReports>([](TfmViewReports *w) {
        control<QPushButton>(w, "bnSaveReport")->click();
        control<QPushButton>(w, "bnClose")->click();
    });
    run();
    // The remembered folder no longer exists, so the dialog is started in defaultFolder instead.
    EXPECT_EQ(starts, QStringList({defaultFolder}));
    EXPECT_EQ(window.saveFolder(), savedFolder);
    EXPECT_TRUE(listFiles(defaultFolder).isEmpty());
}

// Each pileup covers one way the window declines to open. Gamma shows an error; Beta opens nothing
// and shows nothing. Neither call changes the save folder.
TEST_F(ViewReportsWindowTest, DoesNotOpenWithoutHistoryRowOrReports)
{
    EXPECT_FALSE(opensModal([this] { run("Gamma"); }));
    EXPECT_EQ(messages.textsOf(Kind::Error), QStringList({"No pileup found to report on - Please select one"}));
    // clear drops Gamma's error, so the Beta check sees only its own messages.
    messages.clear();
    EXPECT_FALSE(opensModal([this] { run("Beta"); }));
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(window.saveFolder(), savedFolder);
}

} // namespace
