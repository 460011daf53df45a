/*
 * Drives the main window through its menus, fields and dialogs over a temporary program and data
 * folder, using fakes for message boxes, the clock, both audio players and document opening. Each
 * test calls startUp before it uses the window's menus. tickAfter sets the fake clock to a point
 * relative to the run's start and calls the one-second timer handler directly, so a run ends
 * without real waiting. Modal dialogs are answered by handlers that signIn, captureBoard and
 * others arm with whenModalShown before the action that opens them. Tests that depend on focus,
 * menus popping up or the folder watch first show the window and wait for it to be exposed or
 * active.
 */
#include "app/ui/main_window.h"
#include "common/file_system.h"
#include "common/ui/elided_label.h"
#include "common/ui/link_label.h"
#include "library/ui/define_pileup_dialog.h"
#include "library/ui/export_dialog.h"
#include "library/ui/generate_pileup_dialog.h"
#include "review/run_review.h"
#include "review/ui/run_review_window.h"
#include "run/ui/options_dialog.h"
#include "run/ui/paper_log_window.h"
#include "scoring/ui/scores_table_window.h"
#include "support/controls.h"
#include "support/fake_audio_player.h"
#include "support/fake_clock.h"
#include "support/fake_document_opener.h"
#include "support/case_name.h"
#include "support/fake_message_boxes.h"
#include "support/modal.h"
#include "scoring/score_history.h"
#include "support/temp_tree.h"

#include <QAction>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QDialog>
#include <QBrush>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QDeadlineTimer>
#include <QThread>
#include "common/ui/report_list_view.h"

#include <gtest/gtest.h>

namespace {

// Separators become "-" and disabled actions get the suffix " (disabled)", so a whole menu can be
// compared as one list of strings. Texts keep the menu's escaping, so an "&" in a name appears as
// "&&".
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + (action->isEnabled() ? "" : " (disabled)"));
    return texts;
}

// What a one-line field shows: its text, or its placeholder while it has none.
QString shownText(const QLineEdit *field)
{
    return field->text().isEmpty() ? field->placeholderText() : field->text();
}

// Matches the menu bar's titles exactly and gives nullptr when no title matches.
QMenu *topMenu(QMainWindow &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The text must match exactly as stored, so a pileup caption with "&" has to be passed with "&&".
QAction *findAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

class MainWindowTest : public ::testing::Test
{
protected:
    // The window is built in the initializer list from the fakes, which works only because they
    // are declared before the window member and are therefore constructed first.
    MainWindowTest() : window(messages, clock, audio, listeningAudio, opener)
    {
        // Two pileups, one of them with an "&" in its name, to check that menus show the ampersand
        // as text and not as a mnemonic.
        tree.writeLines("program/Demo Gentle/WavesAndChecks/calls.txt", {"Q1ABC", "W9XYZ", "JA1QRP"});
        tree.writeBytes("program/Demo Gentle/WavesAndChecks/gentle.wav", "RIFF");
        tree.writeLines("program/Rock & Roll/WavesAndChecks/calls.txt", {"K5ZZ"});
        tree.writeBytes("program/Rock & Roll/WavesAndChecks/rock.wav", "RIFF");
        // Demo Gentle's row says YES to timed scores and Rock & Roll's says NO; this is what
        // decides which menus list each pileup once it has logs.
        tree.writeLines("program/ScoreHistory.csv",
                        {"Demo Gentle,N/A,0,0,0,YES,YES,20", "Rock & Roll,N/A,0,0,0,YES,NO,5"});
        tree.writeLines("program/PracticeComputerLogInstruct.txt", {"Type each call and press Enter."});
        tree.writeLines("program/PracticePaperLogInstruct.txt", {"Write each call on your sheet."});
        // At 14:07:10 every log started in these tests is named with the minute stamp
        // 2019-03-05-1407.
        clock.set(QDateTime(QDate(2019, 3, 5), QTime(14, 7, 10)));
        audio.length = 60000;
    }

    // The data folder starts empty, so start-up itself makes the files the tests later read there,
    // such as the settings file and the score history copies.
    void startUp() { window.startUp(tree.path("program"), tree.path("data")); }

    // Another station defines a pileup: its files in the program folder and
    // its row added to the score history's backup and working copy.
    void definePileupElsewhere(const QString &name)
    {
        tree.writeLines("program/" + name + "/WavesAndChecks/calls.txt", {"Q1ABC"});
        tree.writeBytes("program/" + name + "/WavesAndChecks/" + name.toLower() + ".wav", "RIFF");
        // Append writes the row to both the working copy and the backup in the data folder. A
        // failed ASSERT here returns only from this helper.
        ASSERT_TRUE(TScoreHistoryFile::Append(tree.path("data/ScoreHistory.csv"), tree.path("data/ScoreHistoryBackUp.csv"),
                                              name + ",N/A,0,0,0,YES,NO,10"));
    }

    QMenu *pileupMenu(TPileupMenu menu) { return window.pileupMenu(menu); }

    void startPileup(const QString &caption)
    {
        // The caption must be given as the menu shows it, with "&" doubled.
        QAction *item = findAction(pileupMenu(TPileupMenu::StartPileup), caption);
        ASSERT_NE(item, nullptr) << caption.toStdString();
        item->trigger();
    }

    // Types a call sign, presses Enter and answers the options dialog.
    void signIn(const QString &call, bool paper = false, bool accept = true)
    {
        // The handler has to be armed before Return is pressed, because the options dialog opens
        // modally inside the key handling. Unticking skip-intro makes every run start with its
        // introduction.
        whenModalShown<TfmOptions>([paper, accept](TfmOptions *dialog) {
            control<QCheckBox>(dialog, "ckbSkipIntro")->setChecked(false);
            control<QCheckBox>(dialog, "ckbLogOnPaper")->setChecked(paper);
            (accept ? control<QPushButton>(dialog, "bnContinue") : control<QPushButton>(dialog, "bnCancel"))->click();
        });
        // Keys go only to the focused widget, so the field is focused before typing.
        control<QLineEdit>(window, "ebPlayerCall")->setFocus();
        QTest::keyClicks(control<QLineEdit>(window, "ebPlayerCall"), call);
        QTest::keyClick(control<QLineEdit>(window, "ebPlayerCall"), Qt::Key_Return);
    }

    // A line may hold several calls separated by spaces. Enter logs them all at once.
    void typeCalls(const QString &line)
    {
        QTest::keyClicks(control<QLineEdit>(window, "ebLoggedCall"), line);
        QTest::keyClick(control<QLineEdit>(window, "ebLoggedCall"), Qt::Key_Return);
    }

    // The rows of the next scoreboard shown, each "cells|yellow?"; the board
    // is closed with "Write to CSV" when `writeCsv`.
    void captureBoard(bool writeCsv = false)
    {
        // Cleared first, so that after a run the list holds only the board that was shown last.
        board.clear();
        whenModalShown<TfmScoresTable>([this, writeCsv](TfmScoresTable *table) {
            boardCaption = table->windowTitle();
            winner = control<QLabel>(table, "pnWinner")->text();
            for (int r = 0; r < control<TReportTableView>(table, "lvScores")->rowCount(); ++r) {
                QStringList cells;
                // Six columns, matching the heading Rank, Player, TimeStamp, CallsCopied,
                // CharsInCalls and Logging Method.
                for (int c = 0; c < 6; ++c)
                    cells << control<TReportTableView>(table, "lvScores")->model()->index(r, c).data().toString();
                // A pure yellow background on the first cell marks the row of the run that just
                // ended.
                const bool yellow = control<TReportTableView>(table, "lvScores")->model()->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 255, 0);
                board << cells.join(',') + (yellow ? "|yellow" : "");
            }
            // Write to CSV goes through the window's chooseSaveFile, so a test that passes true
            // must replace it first.
            writeCsv ? control<QPushButton>(table, "bnWriteCsv")->click() : table->reject();
        });
    }

    void tickAfter(int seconds)
    {
        // This needs a run in progress, because the time is counted from the current run's
        // runStart. The QTimer itself never has to fire.
        clock.set(window.controller().run().current().runStart.addSecs(seconds));
        window.tmRemainTimeTimer(); // what tmRemainTime does each second
    }

    TempTree tree;
    FakeMessageBoxes messages;
    FakeClock clock;
    FakeAudioPlayer audio;
    FakeAudioPlayer listeningAudio;
    FakeDocumentOpener opener;
    TfmMain window;
    // The three fields below are filled by the handler that captureBoard arms. savedFrom records
    // the folder that the save-file chooser was opened at.
    QStringList board;
    QString boardCaption;
    QString winner;
    QString savedFrom;
};

TEST_F(MainWindowTest, StartsWithNoPileupAndTheMenusOfStartUp)
{
    startUp();
    EXPECT_TRUE(window.windowTitle().startsWith("Quorvex by Tavrik [Built:"));
    // Only the length is compared: the build stamp changes, but its fixed-width format keeps the
    // title the same length as this sample.
    EXPECT_EQ(window.windowTitle().size(), QString("Quorvex by Tavrik [Built:2018-11-29 10:15]").size());
    EXPECT_EQ(control<QPlainTextEdit>(window, "moGettingStarted")->toPlainText().split('\n').size(), 6);
    EXPECT_TRUE(control<QPlainTextEdit>(window, "moGettingStarted")->toPlainText().startsWith(
        "1. Use File | Start an Existing Pileup to choose the pileup you want to practice with \n"));
    EXPECT_EQ(control<QPlainTextEdit>(window, "moInstruct")->toPlainText(), "Type each call and press Enter.");
    EXPECT_EQ(control<QLabel>(window, "pnLogInstruct")->text(), "Instructions for Computer Logging");
    EXPECT_FALSE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(window, "ebPlayerCall")->text(), "Your call sign");
    EXPECT_FALSE(control<QLineEdit>(window, "ebLoggedCall")->isEnabled());
    EXPECT_EQ(shownText(control<QLineEdit>(window, "ebLoggedCall")), "Enter copied calls here");
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: NONE started");
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel1")->fullText(), "Logging to ");
    EXPECT_EQ(window.statusBar()->toolTip(), "Use File->Start an Existing Pileup");
    // The client area is 734 by 461, plus whatever height the menu bar needs on this platform.
    EXPECT_EQ(window.size(), QSize(734, 461 + window.menuBar()->sizeHint().height()));

    EXPECT_EQ(actionTexts(topMenu(window, "File")),
              QStringList({"Start an Existing Pileup", "Start a Random Existing Pileup", "Start an Infrequently Used Pileup",
                           "-", "Clear Selected Pileup Logs", "-", "Export the Current Pileup", "Import a Pileup",
                           "Define a New Pileup", "Generate a Practice Pileup\u2026", "-", "Refresh", "-", "Exit"}));
    EXPECT_EQ(actionTexts(topMenu(window, "Display")),
              QStringList({"Default Appearance", "Modify Appearance", "-", "Hide Instructions", "Show Instructions", "-",
                           "Reset User Options"}));
    EXPECT_EQ(actionTexts(topMenu(window, "Scores")), QStringList({"Show Scores Table", "-", "Show Score History"}));
    EXPECT_EQ(actionTexts(topMenu(window, "Review")),
              QStringList({"Morse Race", "Review Segments", "Review a Run", "-", "Prepare Reports", "View Reports", "-",
                           "Practice History"}));
    EXPECT_EQ(actionTexts(topMenu(window, "Help")),
              QStringList({"Setup and Use Notes", "-", "Enter/Revise Paper Logs (disabled)", "-", "Check for Updates", "-",
                           "About Larkmoor Dranvel Pileup", "-", "About Quorvex"}));
    // An "&" in a pileup name is shown as it is, not taken for a mnemonic.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::StartPileup)), QStringList({"Demo Gentle", "Rock && Roll"}));
    // An empty pileup submenu shows a single disabled "(none yet)" entry.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::MorseRace)), QStringList({"(none yet) (disabled)"}));
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::ScoresTable)), QStringList({"(none yet) (disabled)"}));
}

// A pileup whose data folder was made when it was first loaded, after the
// start, is the current pileup to export.
TEST_F(MainWindowTest, APileupLoadedForTheFirstTimeCanBeExported)
{
    startUp();
    // The pileup's data folder does not exist until the pileup is first loaded, and loading it
    // makes the Logs folder.
    ASSERT_FALSE(QFileInfo::exists(tree.path("data/Demo Gentle")));
    startPileup("Demo Gentle");
    ASSERT_TRUE(QFileInfo::exists(tree.path("data/Demo Gentle/Logs")));
    QString title;
    // The export dialog is only read and rejected; the point is that no error box came before it.
    whenModalShown<TfmExport>([&title](TfmExport *dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    findAction(topMenu(window, "File"), "Export the Current Pileup")->trigger();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), QStringList());
    EXPECT_EQ(title, "Exporting pileup Demo Gentle");
}

TEST_F(MainWindowTest, LoadingFromEachStartCommand)
{
    startUp();
    // The caption is the menu's escaped form, while the status bar shows the plain name.
    startPileup("Rock && Roll");
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: Rock & Roll");
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->text().isEmpty());
    EXPECT_EQ(control<QLabel>(window, "pnBottomInstruct")->text(), "Please enter your call sign in the Player's Call Sign Window");
    EXPECT_TRUE(window.statusBar()->toolTip().isEmpty());
    // The current pileup heads this submenu, here disabled, followed by a separator.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::PrepareReports)), QStringList({"Rock && Roll (disabled)", "-"}));

    findAction(topMenu(window, "File"), "Start a Random Existing Pileup")->trigger();
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: Random");
    EXPECT_TRUE(window.controller().activePileup().isRandomPileup);

    // StartPileupChecked takes the pileup's plain name, not the escaped caption.
    window.controller().StartPileupChecked("Rock & Roll");
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: Rock & Roll");

    // Neither was practised: the first by name is the least practised.
    findAction(topMenu(window, "File"), "Start an Infrequently Used Pileup")->trigger();
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: Demo Gentle");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(MainWindowTest, SignInRefusesNamesInUseInvalidAndEmpty)
{
    startUp();
    startPileup("Demo Gentle");
    // An empty log for K1ABC already exists at the fake clock's minute, so "k1abc" clashes with it
    // even though it is typed in lower case.
    tree.writeLines("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log", {});
    control<QLineEdit>(window, "ebPlayerCall")->setText("k1abc");
    QTest::keyClick(control<QLineEdit>(window, "ebPlayerCall"), Qt::Key_Return);
    // A slash is refused, and so is an empty name, both with the same message.
    control<QLineEdit>(window, "ebPlayerCall")->setText("K1/ABC");
    QTest::keyClick(control<QLineEdit>(window, "ebPlayerCall"), Qt::Key_Return);
    control<QLineEdit>(window, "ebPlayerCall")->setText("");
    QTest::keyClick(control<QLineEdit>(window, "ebPlayerCall"), Qt::Key_Return);
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error),
              QStringList({"Call sign is already in use - choose another", "Invalid PLAYER name -- use only alphanumeric and -",
                           "Invalid PLAYER name -- use only alphanumeric and -"}));
    // After each refusal the field is enabled again and empty, and no run was started.
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->text().isEmpty());
    EXPECT_FALSE(control<QTimer>(window, "tmRemainTime")->isActive());
}

TEST_F(MainWindowTest, AWholeComputerRun)
{
    startUp();
    startPileup("Demo Gentle");
    signIn("k1abc");
    EXPECT_EQ(window.optionsDialog()->windowTitle(), "User Options for k1abc");
    EXPECT_TRUE(control<QTimer>(window, "tmRemainTime")->isActive());
    EXPECT_FALSE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(window, "ebLoggedCall")->isEnabled());
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel1")->fullText(), "Logging to " + tree.path("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log"));
    // While a run is in progress the start and define commands are disabled, but "Start an
    // Infrequently Used Pileup" stays enabled.
    EXPECT_FALSE(window.menuItem(TMainMenuItem::StartExistingPileup)->isEnabled());
    EXPECT_FALSE(window.menuItem(TMainMenuItem::StartRandomPileup)->isEnabled());
    EXPECT_FALSE(window.menuItem(TMainMenuItem::DefineNewPileup)->isEnabled());
    EXPECT_FALSE(window.menuItem(TMainMenuItem::GeneratePileup)->isEnabled());
    EXPECT_TRUE(findAction(topMenu(window, "File"), "Start an Infrequently Used Pileup")->isEnabled());
    EXPECT_EQ(audio.openFile, window.controller().activePileup().audioFile);

    // Second 22 is past this pileup's introduction: the logged-call field is emptied and the
    // bottom prompt changes.
    tickAfter(22);
    EXPECT_TRUE(control<QLineEdit>(window, "ebLoggedCall")->text().isEmpty());
    EXPECT_EQ(control<QLabel>(window, "pnBottomInstruct")->text(), "After CQTEST type each call and follow it with Enter");
    // Calls are entered at second 31, so every timed-score line below carries 31.
    clock.set(window.controller().run().current().runStart.addSecs(31));
    // NOPE is not a valid call, and the second Q1ABC is a repeat. The log keeps each call once, in
    // upper case: NOPE, Q1ABC, W9XYZ.
    typeCalls("q1abc  nope");
    typeCalls("Q1ABC w9xyz");
    QTest::keyClicks(control<QLineEdit>(window, "ebLoggedCall"), "JA1Q");
    // Ctrl+W wipes the partly typed "JA1Q", so it is never logged.
    QTest::keyClick(control<QLineEdit>(window, "ebLoggedCall"), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(control<QLineEdit>(window, "ebLoggedCall")->text().isEmpty());

    // A second player's log, written before the run ends, gives the board two rows. W1AW ranks
    // first with Q1ABC, W9XYZ and JA1QRP: 3 calls and 5 + 5 + 6 = 16 characters.
    tree.writeLines("data/Demo Gentle/Logs/W1AW_2019-03-05-1300.log", {"Q1ABC", "W9XYZ", "JA1QRP"});
    // Armed before the run ends, because the board opens modally from the tick that ends it.
    captureBoard(/*writeCsv=*/true);
    // This replaces the save-file dialog: it records the folder the dialog would open at and
    // returns a fixed path inside "saved".
    window.chooseSaveFile = [this](QWidget *, const QString &start) {
        savedFrom = start;
        return tree.path("saved/board");
    };
    tree.makeFolder("saved");
    // Second 61 ends the run and stops the one-second timer.
    tickAfter(61);
    EXPECT_FALSE(control<QTimer>(window, "tmRemainTime")->isActive());
    EXPECT_EQ(boardCaption, "Scores for Demo Gentle");
    EXPECT_EQ(board, QStringList({"1,W1AW,2019-03-05-1300,3,16,Computer Log", "2,K1ABC,2019-03-05-1407,2,10,Computer Log|yellow"}));
    EXPECT_EQ(winner, "Statistics are not available for this pileup");
    EXPECT_EQ(savedFrom, tree.path("data/QuorvexSavedScores"));
    // The written file has the heading and the rows, without the yellow mark.
    EXPECT_EQ(tree.readLines("saved/board"), QStringList({"Rank,Player,TimeStamp,CallsCopied,CharsInCalls,Logging Method",
                                                          "1,W1AW,2019-03-05-1300,3,16,Computer Log",
                                                          "2,K1ABC,2019-03-05-1407,2,10,Computer Log"}));
    // The seventh line of the settings file records the folder of the file just saved.
    EXPECT_EQ(tree.readLines("data/PracticeRestart.rst").value(6), "SAVED_SCORES_DIR=" + tree.path("saved"));
    EXPECT_EQ(tree.readLines("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log"), QStringList({"NOPE", "Q1ABC", "W9XYZ"}));
    // There is one line each time the score rises: at second 31, first 1 call with 5 characters
    // (Q1ABC), then 2 calls with 10 (adding W9XYZ). NOPE and the repeated Q1ABC add no line.
    EXPECT_EQ(tree.readLines("data/Demo Gentle/TimedScores/TS_K1ABC_2019-03-05-1407.txt"),
              QStringList({"31,1,5", "31,2,10"}));
    // After the run the window waits for the next player again, and the log path is cleared from
    // the status bar.
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(window, "ebLoggedCall")->isEnabled());
    EXPECT_EQ(control<QLabel>(window, "pnBottomInstruct")->text(), "Once the run is over your score will appear on the scoreboard");
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel1")->fullText(), "Logging to ");
    EXPECT_TRUE(window.menuItem(TMainMenuItem::StartExistingPileup)->isEnabled());
    EXPECT_TRUE(window.menuItem(TMainMenuItem::ShowScoresTable)->isEnabled());
    // Demo Gentle has timed scores in the history and now logs here.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::MorseRace)), QStringList({"Demo Gentle", "-"}));
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::ScoresTable)), QStringList({"Demo Gentle", "-"}));
    // View Reports lists Demo Gentle, but disabled.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::ViewReports)), QStringList({"Demo Gentle (disabled)", "-"}));

    // The same board from the menu later keeps the finished run in yellow.
    captureBoard();
    // Opened from the Scores menu instead of at the end of the run.
    findAction(pileupMenu(TPileupMenu::ScoresTable), "Demo Gentle")->trigger();
    EXPECT_EQ(board.value(1), "2,K1ABC,2019-03-05-1407,2,10,Computer Log|yellow");
}

// How the player gets to the logged-call field once the options dialog closed.
enum class TReach { FocusLeftByTheDialog, MouseClickInTheField };

// One case of the prompt test: how the field is reached, and whether the introduction is skipped
// in the options dialog.
struct TPromptCase
{
    const char *name;
    TReach reach;
    bool skipIntro;
};

class PromptNeverLoggedTest : public MainWindowTest, public ::testing::WithParamInterface<TPromptCase>
{
protected:
    // Keys go where the player's keys go: to the widget with the focus.
    static void typeKeys(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Return goes to the focused widget, as the player's own Enter key would.
    static void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

// A pileup whose calls start before second 21: the player signs in by
// keyboard, keeps or skips the introduction, and types at once into
// whatever has the focus. The prompt in the field is never part of a call,
// and a call being typed is never wiped by the ticks of the first seconds.
TEST_P(PromptNeverLoggedTest, TheLogHoldsExactlyTheCallsTyped)
{
    const TPromptCase &test = GetParam();
    // The window must be shown and active for the focus to be real, because these keys go to
    // QApplication::focusWidget().
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    startUp();
    startPileup("Demo Gentle");
    // Starting a pileup puts the focus on the call-sign field, so the player can type at once.
    ASSERT_EQ(QApplication::focusWidget(), control<QLineEdit>(window, "ebPlayerCall"));
    whenModalShown<TfmOptions>([&test](TfmOptions *dialog) {
        control<QCheckBox>(dialog, "ckbSkipIntro")->setChecked(test.skipIntro);
        // Return accepts the dialog, as a player pressing Enter would.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    typeKeys("k1abc");
    pressEnter();
    // The offscreen platform leaves the closed dialog active; a desktop
    // gives the activation back to the main window.
    ASSERT_FALSE(window.optionsDialog()->isVisible());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    ASSERT_TRUE(control<QTimer>(window, "tmRemainTime")->isActive());
    // With the introduction kept, the field shows only the placeholder prompt and has no text of
    // its own.
    if (!test.skipIntro) {
        EXPECT_EQ(shownText(control<QLineEdit>(window, "ebLoggedCall")), "Enter copied calls here");
    }
    if (test.reach == TReach::MouseClickInTheField)
        QTest::mouseClick(control<QLineEdit>(window, "ebLoggedCall"), Qt::LeftButton, {}, control<QLineEdit>(window, "ebLoggedCall")->rect().center());
    // Both ways of reaching the field must end with the focus on it.
    ASSERT_EQ(QApplication::focusWidget(), control<QLineEdit>(window, "ebLoggedCall"));

    const int first = test.skipIntro ? 0 : 12;
    tickAfter(first);
    typeKeys("q1abc");
    pressEnter();
    tickAfter(first + 1);
    typeKeys("w9x");
    // The ticks that empty and focus the field at the start of the calls
    // leave a call being typed alone, and the keys that follow go on with it.
    tickAfter(test.skipIntro ? 1 : 22);
    typeKeys("yz");
    pressEnter();
    // No message box was raised while typing.
    EXPECT_TRUE(messages.textsOf(FakeMessageBoxes::Kind::Message).isEmpty());
    captureBoard();
    tickAfter(61);
    // Exactly the two calls that were typed are logged: the prompt never is, and the "w9x"
    // interrupted by a tick was not lost.
    EXPECT_EQ(tree.readLines("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log"), QStringList({"Q1ABC", "W9XYZ"}));
    EXPECT_EQ(board.value(0), "1,K1ABC,2019-03-05-1407,2,10,Computer Log|yellow");
}

// At a larger font the window grows as far as its panels need and cuts
// nothing off; at the default font it keeps its own size. 0 is the default.
class MainWindowFontTest : public ::testing::TestWithParam<int>
{
};

TEST_P(MainWindowFontTest, NothingIsCutOff)
{
    TempTree tree;
    tree.writeLines("program/ScoreHistory.csv", {"Demo Gentle,N/A,0,0,0,YES,YES,20"});
    tree.writeLines("program/PracticeComputerLogInstruct.txt", {"Type each call and press Enter."});
    // The application font is kept so it can be restored once the window is gone.
    const QFont defaultFont = QApplication::font();
    QFont font = defaultFont;
    if (GetParam() > 0)
        font.setPointSize(GetParam());
    // The font is set before the window is built, so the window lays itself out at that size.
    QApplication::setFont(font);
    {
        FakeMessageBoxes messages;
        FakeClock clock;
        FakeAudioPlayer audio;
        FakeAudioPlayer listeningAudio;
        FakeDocumentOpener opener;
        TfmMain window(messages, clock, audio, listeningAudio, opener);
        window.startUp(tree.path("program"), tree.path("data"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // At the default font the window keeps its fixed size; at the larger one it must be wider.
        if (GetParam() == 0)
            EXPECT_EQ(window.size(), QSize(734, 461 + window.menuBar()->sizeHint().height()));
        else
            EXPECT_GT(window.width(), 734);
        auto *header = window.findChild<QLabel *>("pnGettingStarted");
        ASSERT_NE(header, nullptr);
        const QList<QWidget *> panels = {header, control<QLabel>(window, "pnLogInstruct"), control<QLabel>(window, "pnBottomInstruct"), window.statusBar(),
                                         control<QLineEdit>(window, "ebPlayerCall"), control<QLineEdit>(window, "ebLoggedCall")};
        for (QWidget *panel : panels)
            EXPECT_GE(panel->height(), panel->minimumSizeHint().height()) << panel->objectName().toStdString();
        EXPECT_GE(header->contentsRect().height(), header->fontMetrics().height());
        EXPECT_GE(window.statusBar()->height(), window.statusBar()->sizeHint().height());
        // The status panel shows its full text with nothing elided.
        EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->text(), control<TElidedLabel>(window, "sbarPanel0")->fullText());
        EXPECT_GE(control<TElidedLabel>(window, "sbarPanel0")->contentsRect().height(), control<TElidedLabel>(window, "sbarPanel0")->fontMetrics().height());
        // Every line of the box shows whole, with nothing to scroll to.
        EXPECT_EQ(control<QPlainTextEdit>(window, "moGettingStarted")->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(control<QPlainTextEdit>(window, "moGettingStarted")->horizontalScrollBar()->maximum(), 0);
    }
    QApplication::setFont(defaultFont);
}

// 0 keeps the application's default font, and 15 sets a 15-point font.
INSTANTIATE_TEST_SUITE_P(Points, MainWindowFontTest, ::testing::Values(0, 15));

// Each way of reaching the field is crossed with keeping and skipping the introduction.
INSTANTIATE_TEST_SUITE_P(
    Reach, PromptNeverLoggedTest,
    ::testing::Values(TPromptCase{"keyboard, introduction kept", TReach::FocusLeftByTheDialog, false},
                      TPromptCase{"mouse, introduction kept", TReach::MouseClickInTheField, false},
                      TPromptCase{"keyboard, introduction skipped", TReach::FocusLeftByTheDialog, true},
                      TPromptCase{"mouse, introduction skipped", TReach::MouseClickInTheField, true}),
    CaseName());

TEST_F(MainWindowTest, AfterARunTheBoardOffersItsReviewAndTheReviewMenuOpensItToo)
{
    startUp();
    QAction *reviewRun = findAction(topMenu(window, "Review"), "Review a Run");
    ASSERT_NE(reviewRun, nullptr);
    // With no pileup loaded, Review a Run only explains why it cannot open.
    reviewRun->trigger();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Information), QStringList({RunReviewTexts::NoPileup}));

    startPileup("Demo Gentle");
    signIn("k1abc");
    messages.clear();
    reviewRun->trigger(); // the review would play on the run's own player
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Information), QStringList({RunReviewTexts::RunInProgress}));
    tickAfter(22);
    // The calls are entered at second 31; only Q1ABC is valid, so the run scores 1 call.
    clock.set(window.controller().run().current().runStart.addSecs(31));
    typeCalls("q1abc nope");

    QStringList reviewed;
    // Arms a handler that records the review's title, the chosen run and the right and missed
    // lists, then closes the review.
    const auto captureReview = [&reviewed] {
        whenModalShown<TfmReviewRun>([&reviewed](TfmReviewRun *review) {
            reviewed << review->windowTitle() << control<QComboBox>(review, "cbRun")->currentText();
            for (int i = 0; i < control<QListWidget>(review, "lvRight")->count(); ++i)
                reviewed << "right " + control<QListWidget>(review, "lvRight")->item(i)->text();
            for (int row = 0; row < control<QTableWidget>(review, "lvMissed")->rowCount(); ++row)
                reviewed << "missed " + control<QTableWidget>(review, "lvMissed")->item(row, 0)->text();
            review->reject();
        });
    };
    bool offered = false;
    // The review button is clicked from inside the board's own handler, so the review opens
    // modally on top of the board before the board is rejected.
    whenModalShown<TfmScoresTable>([&](TfmScoresTable *table) {
        offered = control<QPushButton>(table, "bnReviewRun")->isVisible();
        captureReview();
        control<QPushButton>(table, "bnReviewRun")->click();
        table->reject();
    });
    tickAfter(61);
    EXPECT_TRUE(offered);
    // JA1QRP and W9XYZ were never logged, so both are listed as missed.
    const QStringList expected = {"Review of a Run: Demo Gentle", "K1ABC 2019-03-05-1407, 1 call, computer log",
                                  "right Q1ABC", "missed JA1QRP", "missed W9XYZ"};
    EXPECT_EQ(reviewed, expected);

    // The menu opens the same review with the run just ended chosen.
    reviewed.clear();
    captureReview();
    reviewRun->trigger();
    EXPECT_EQ(reviewed, expected);

    // The board from the Scores menu offers no review.
    offered = true;
    whenModalShown<TfmScoresTable>([&](TfmScoresTable *table) {
        offered = control<QPushButton>(table, "bnReviewRun")->isVisible();
        table->reject();
    });
    findAction(pileupMenu(TPileupMenu::ScoresTable), "Demo Gentle")->trigger();
    EXPECT_FALSE(offered);
}

TEST_F(MainWindowTest, APaperRunThroughEntryAndSaveForScoring)
{
    startUp();
    startPileup("Demo Gentle");
    // A paper run, so the options handler ticks "log on paper".
    signIn("w9xyz", /*paper=*/true);
    captureBoard();
    // Before a paper run starts, the player is asked in an OK/Cancel box to write the pileup and
    // log name on the paper.
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::OkCancel),
              QStringList({"Please write the following on your paper: Demo Gentle  W9XYZ_2019-03-05-1407"}));
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel1")->fullText(), "Logging to paper");
    EXPECT_EQ(control<QPlainTextEdit>(window, "moInstruct")->toPlainText(), "Write each call on your sheet.");
    // The Paper Logs submenu lists the run's log name while the run is still in progress.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::PaperLogs)), QStringList({"W9XYZ_2019-03-05-1407"}));
    tickAfter(61);
    // At the end of the run a paper log file is made, the instructions switch back to the computer
    // text, and the board shows the run with 0 calls.
    EXPECT_TRUE(tree.exists("data/Demo Gentle/PaperLogs/W9XYZ_2019-03-05-1407.log"));
    EXPECT_EQ(control<QPlainTextEdit>(window, "moInstruct")->toPlainText(), "Type each call and press Enter.");
    EXPECT_EQ(board, QStringList({"1,W9XYZ,2019-03-05-1407,0,0,Paper Log|yellow"}));

    // Saving for scoring shows the board again, so it is captured a second time.
    captureBoard();
    whenModalShown<TfmRevisePaperLog>([](TfmRevisePaperLog *log) {
        // Mixed case, a blank line and a repeated call, to check how entry and scoring treat them.
        control<QPlainTextEdit>(log, "moCallEntry")->setPlainText("q1abc\njA1qrp\n\nQ1ABC");
        control<QPushButton>(log, "bnSaveScoring")->click();
    });
    messages.clear();
    pileupMenu(TPileupMenu::PaperLogs)->actions().at(0)->trigger();
    EXPECT_EQ(window.paperLogWindow()->windowTitle(), "Revising log for W9XYZ_2019-03-05-1407");
    // Both log files keep the entry exactly as typed, blank line included.
    EXPECT_EQ(tree.readLines("data/Demo Gentle/Logs/W9XYZ_2019-03-05-1407.log"),
              QStringList({"q1abc", "jA1qrp", "", "Q1ABC"}));
    EXPECT_EQ(tree.readLines("data/Demo Gentle/PaperLogs/W9XYZ_2019-03-05-1407.log"),
              QStringList({"q1abc", "jA1qrp", "", "Q1ABC"}));
    // Saved for scoring: the board shows the entered calls, once each.
    EXPECT_EQ(board, QStringList({"1,W9XYZ,2019-03-05-1407,2,11,Paper Log|yellow"}));
}

TEST_F(MainWindowTest, CancellingTheOptionsLeavesTheWindowWaitingForAPlayer)
{
    startUp();
    startPileup("Demo Gentle");
    // With accept false the options dialog is cancelled.
    signIn("K1ABC", false, /*accept=*/false);
    EXPECT_FALSE(control<QTimer>(window, "tmRemainTime")->isActive());
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(window, "ebLoggedCall")->isEnabled());
    EXPECT_TRUE(window.menuItem(TMainMenuItem::StartExistingPileup)->isEnabled());
    // Cancelling creates no log file.
    EXPECT_TRUE(listFiles(tree.path("data/Demo Gentle/Logs")).isEmpty());
}

// Another station's change may come while a player answers the options
// dialog: the start menus stay closed for the run that begins, and a start
// cancelled there catches up with the change.
TEST_F(MainWindowTest, AChangeWhileSigningInWaitsForTheRunOrTheCancel)
{
    startUp();
    startPileup("Demo Gentle");
    const auto signInWithAChange = [&](bool accept) {
        // While the dialog is open, the handler defines Zulu and calls Refresh, then accepts or
        // cancels.
        whenModalShown<TfmOptions>([&, accept](TfmOptions *dialog) {
            definePileupElsewhere("Zulu");
            window.Refresh();
            (accept ? control<QPushButton>(dialog, "bnContinue") : control<QPushButton>(dialog, "bnCancel"))->click();
        });
        control<QLineEdit>(window, "ebPlayerCall")->setFocus();
        QTest::keyClicks(control<QLineEdit>(window, "ebPlayerCall"), "K1ABC");
        QTest::keyClick(control<QLineEdit>(window, "ebPlayerCall"), Qt::Key_Return);
    };

    signInWithAChange(/*accept=*/false);
    EXPECT_TRUE(window.menuItem(TMainMenuItem::StartExistingPileup)->isEnabled());
    // After the cancel the start menu is enabled and already lists Zulu.
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::StartPileup)), QStringList({"Demo Gentle", "Rock && Roll", "Zulu"}));

    // keyClicks appends to the field, so the call typed before is cleared first.
    control<QLineEdit>(window, "ebPlayerCall")->clear();
    signInWithAChange(/*accept=*/true);
    EXPECT_TRUE(control<QTimer>(window, "tmRemainTime")->isActive());
    // Although a refresh happened during sign-in, the accepted run keeps the start menus disabled.
    EXPECT_FALSE(window.menuItem(TMainMenuItem::StartExistingPileup)->isEnabled());
}

TEST_F(MainWindowTest, HidingTheInstructionsTwiceShrinksTheWindowOnce)
{
    startUp();
    const int full = window.height();
    QAction *hide = findAction(topMenu(window, "Display"), "Hide Instructions");
    hide->trigger();
    const int shrunk = window.height();
    // Hiding an already hidden box changes nothing more.
    hide->trigger();
    EXPECT_LT(shrunk, full);
    EXPECT_EQ(window.height(), shrunk);
    EXPECT_EQ(control<QLabel>(window, "lblShow")->text(), "Show");
    findAction(topMenu(window, "Display"), "Show Instructions")->trigger();
    // Showing the box again gives back exactly the height it took away.
    EXPECT_EQ(window.height(), full);
}

// Hiding the box takes exactly its room away: the window shrinks by it and
// every other panel keeps its size.
TEST_F(MainWindowTest, HidingTheInstructionsShrinksTheWindowByTheBox)
{
    startUp();
    // The window is shown so that the sizes read below come from a real layout.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QWidget *> others = {control<QPlainTextEdit>(window, "moGettingStarted"), control<QLabel>(window, "pnLogInstruct"), control<QLineEdit>(window, "ebPlayerCall"),
                                     control<QLineEdit>(window, "ebLoggedCall"), control<QLabel>(window, "pnBottomInstruct"), control<TElidedLabel>(window, "sbarPanel0")};
    QList<QSize> sizes;
    for (QWidget *widget : others)
        sizes.append(widget->size());
    const int full = window.height();
    const int box = control<QPlainTextEdit>(window, "moInstruct")->height();
    // The box must be clearly taller than the layout spacing allowed in the checks below.
    ASSERT_GT(box, 100);

    findAction(topMenu(window, "Display"), "Hide Instructions")->trigger();
    // Lets the layout apply the hide before sizes are read.
    QCoreApplication::processEvents();
    EXPECT_GE(full - window.height(), box);
    // The window may also lose the spacing next to the box, but no more than that.
    EXPECT_LE(full - window.height(), box + window.centralWidget()->layout()->spacing());
    for (int i = 0; i < others.size(); ++i)
        EXPECT_EQ(others.at(i)->size(), sizes.at(i)) << others.at(i)->objectName().toStdString();

    findAction(topMenu(window, "Display"), "Show Instructions")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.height(), full);
    EXPECT_EQ(control<QPlainTextEdit>(window, "moInstruct")->height(), box);
}

// Start-up makes only the main window. Once it shows, it tidies what killed
// saves left in the pileups' folders and starts the watch on the shared
// folders, which then reads what another station did meanwhile.
TEST_F(MainWindowTest, TheWindowShowsFirstAndThenTidiesAndWatchesThePileupFolders)
{
    // Old enough to be a killed save's, not one in progress elsewhere.
    TempTree::setModified(tree.writeBytes("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log.XyZabc", "half"),
                          QDateTime::currentDateTime().addSecs(-3600));
    // The real log beside the temporary file must survive the tidying.
    tree.writeBytes("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log", "K5ZZ\r\n");
    startUp();
    // Start-up opens no dialog of any kind.
    EXPECT_TRUE(window.findChildren<QDialog *>().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(tree.exists("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log.XyZabc"));
    definePileupElsewhere("Charlie");
    QCoreApplication::processEvents();
    EXPECT_FALSE(actionTexts(pileupMenu(TPileupMenu::StartPileup)).contains("Charlie"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // QTRY_VERIFY polls with events running until the temporary file is gone.
    QTRY_VERIFY(!tree.exists("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log.XyZabc"));
    EXPECT_TRUE(tree.exists("data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log"));
    // The folder watch can take time to notice Charlie, so this waits up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(actionTexts(pileupMenu(TPileupMenu::StartPileup)).contains("Charlie"), 30000);
}

TEST_F(MainWindowTest, EachEntryFieldIsNamedByItsLabel)
{
    startUp();
    // Each field with the object name of its label and the accessible name it must carry.
    for (const auto &[field, label, name] :
         {std::tuple{control<QLineEdit>(window, "ebPlayerCall"), "lblPlayerCall", "Player's Call Sign"},
          std::tuple{control<QLineEdit>(window, "ebLoggedCall"), "lblLoggedCall", "Call Sign Being Logged"}}) {
        const auto *shown = window.findChild<QLabel *>(label);
        ASSERT_NE(shown, nullptr) << label;
        // The label's buddy is its field, so the label's mnemonic moves the focus there.
        EXPECT_EQ(shown->buddy(), field) << label;
        EXPECT_EQ(field->accessibleName(), name);
        // Assistive technology reads the same name through the accessibility interface.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), name);
    }
}

// "Hide" and "Paper" are reached with Tab and work with Enter and Space, as
// with a click.
TEST_F(MainWindowTest, TheLinksWorkFromTheKeyboard)
{
    startUp();
    window.show();
    // Made active so that key clicks reach the focused label.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    control<TLinkLabel>(window, "lblShow")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control<TLinkLabel>(window, "lblShow")->hasFocus());
    // Space on the focused "Hide" link hides the instructions and turns the link into "Show".
    QTest::keyClick(control<TLinkLabel>(window, "lblShow"), Qt::Key_Space);
    EXPECT_TRUE(control<QPlainTextEdit>(window, "moInstruct")->isHidden());
    EXPECT_EQ(control<TLinkLabel>(window, "lblShow")->text(), "Show");
    QTest::keyClick(control<TLinkLabel>(window, "lblShow"), Qt::Key_Return);
    EXPECT_FALSE(control<QPlainTextEdit>(window, "moInstruct")->isHidden());
    EXPECT_EQ(control<TLinkLabel>(window, "lblShow")->text(), "Hide");

    // Tab goes from the Show/Hide link to the Paper link.
    QTest::keyClick(control<TLinkLabel>(window, "lblShow"), Qt::Key_Tab);
    ASSERT_TRUE(control<TLinkLabel>(window, "lblSwitch")->hasFocus());
    // Enter on the keypad switches to paper instructions, and the link then offers "Computer".
    QTest::keyClick(control<TLinkLabel>(window, "lblSwitch"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(control<TLinkLabel>(window, "lblSwitch")->text(), "Computer");
    EXPECT_EQ(control<QPlainTextEdit>(window, "moInstruct")->toPlainText(), "Write each call on your sheet.");
    // A mouse click switches back, so the link offers "Paper" again.
    QTest::mouseClick(control<TLinkLabel>(window, "lblSwitch"), Qt::LeftButton);
    EXPECT_EQ(control<TLinkLabel>(window, "lblSwitch")->text(), "Paper");
}

TEST_F(MainWindowTest, SettingsAreWrittenAtClose)
{
    startUp();
    startPileup("Demo Gentle");
    whenModalShown<TfmOptions>([](TfmOptions *dialog) {
        // Ticking "skip options" and continuing is what writes WANTS_SKIP_OPTIONS=YES at close.
        control<QCheckBox>(dialog, "ckbSkipOptions")->setChecked(true);
        control<QPushButton>(dialog, "bnContinue")->click();
    });
    // Reset User Options reopens the options dialog under its own title.
    findAction(topMenu(window, "Display"), "Reset User Options")->trigger();
    EXPECT_EQ(window.optionsDialog()->windowTitle(), "Resetting User Options");
    // The settings are written when the window closes.
    window.close();
    const QStringList lines = tree.readLines("data/PracticeRestart.rst");
    // Seven lines: the style, the active pileup and the skip flag among them.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(1), "ACTIVE_PILEUP=Demo Gentle");
    EXPECT_EQ(lines.at(2), "WANTS_SKIP_OPTIONS=YES");
}

// The settings name the style the player saw: the start-up style after a
// first start, the default style when the file names one the program lacks.
TEST_F(MainWindowTest, TheStyleWrittenIsTheStyleShown)
{
    startUp();
    window.close();
    EXPECT_EQ(tree.readLines("data/PracticeRestart.rst").value(0), "ACTIVE_STYLE=Sapphire Kamri");

    // The settings file names a style the program does not have.
    tree.writeLines("data/PracticeRestart.rst", {"ACTIVE_STYLE=Chrome Deluxe"});
    TfmMain second(messages, clock, audio, listeningAudio, opener);
    second.startUp(tree.path("program"), tree.path("data"));
    // The palette applied is the default style's, not the one the file named.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xD9, 0xDE, 0xE4));
    second.close();
    // At close, the name of the style actually applied is written back.
    EXPECT_EQ(tree.readLines("data/PracticeRestart.rst").value(0), "ACTIVE_STYLE=Slate Classico");
}

TEST_F(MainWindowTest, ADefinedPileupCanBeStartedAtOnce)
{
    startUp();
    // The calls file and the audio come from outside the program folder; defining the pileup
    // copies them in.
    const QString calls = tree.writeLines("mine/sprint.txt", {"Q1ABC", "W9XYZ"});
    const QString wav = tree.writeBytes("mine/sprint.wav", "RIFF");
    // The first question is whether the program runs as admin; Yes lets the definition go on.
    messages.answerNext(TAnswer::Yes); // running as admin
    whenModalShown<TfmDefinePileup>([&](TfmDefinePileup *d) {
        // The spaces around the name are trimmed, so the pileup is "Sprint".
        control<QLineEdit>(d, "ebPileupName")->setText("  Sprint  ");
        control<QLineEdit>(d, "ebValidCalls")->setText(calls);
        control<QLineEdit>(d, "ebAudioFile")->setText(wav);
        // 12 appears as the last field of the new history row.
        control<QLineEdit>(d, "mebSkipSecs")->setText("12");
        d->bnApplyClick();
    });
    findAction(topMenu(window, "File"), "Define a New Pileup")->trigger();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::YesNoCancel), QStringList({"Is the program running as admin?"}));
    EXPECT_TRUE(tree.exists("program/Sprint/WavesAndChecks/sprint.wav"));
    EXPECT_TRUE(tree.exists("data/Sprint/Reports/ReportsEmailAddr.csv"));
    EXPECT_EQ(tree.readLines("data/ScoreHistory.csv").last(), "Sprint,N/A,0,0,0,YES,NO,12");
    EXPECT_EQ(tree.readLines("data/ScoreHistoryBackUp.csv").last(), "Sprint,N/A,0,0,0,YES,NO,12");
    // The status bar names the copied calls file, renamed after the pileup.
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Using Pileup " + tree.path("program/Sprint/WavesAndChecks/sprint.txt"));
    EXPECT_TRUE(actionTexts(pileupMenu(TPileupMenu::StartPileup)).contains("Sprint"));
    // Defining a pileup lists it in the start menu but does not start it.
    EXPECT_TRUE(window.controller().activePileup().name.isEmpty());
}

// Opens `submenu` from its top menu by the keyboard, as a player does with
// the Right key, and gives what opened: the entries, or nothing when the
// submenu did not open or opened with no room for an entry.
QStringList openByKeyboard(QMainWindow &window, const QString &top, QMenu *submenu)
{
    QMenu *menu = topMenu(window, top);
    // The top menu is popped up at the window's corner and its submenu entry made active, as if
    // reached with the arrow keys.
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    menu->setActiveAction(submenu->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    // The submenu counts as opened only if it is visible and has a non-empty geometry.
    const bool opened = submenu->isVisible() && !submenu->geometry().isEmpty();
    const QStringList entries = actionTexts(submenu);
    // Both menus are hidden so that the next call starts from closed menus.
    menu->hide();
    submenu->hide();
    return opened ? entries : QStringList();
}

// A submenu that a player opened while it had no entries opens again, with
// its entries, once the menus have been rebuilt.
TEST_F(MainWindowTest, EveryPileupSubmenuOpensBeforeAndAfterItsEntriesChange)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Rock & Roll's Logs folder exists from the start, but it is empty.
    tree.makeFolder("data/Rock & Roll/Logs");
    startUp();
    const QList<std::pair<QString, TPileupMenu>> submenus = {
        {"Review", TPileupMenu::MorseRace},     {"Review", TPileupMenu::ReviewSegments},
        {"Review", TPileupMenu::PrepareReports}, {"Review", TPileupMenu::ViewReports},
        {"Scores", TPileupMenu::ScoresTable},   {"File", TPileupMenu::ClearLogs},
    };
    for (const auto &[top, menu] : submenus)
        EXPECT_EQ(openByKeyboard(window, top, pileupMenu(menu)), QStringList({"(none yet) (disabled)"})) << int(menu);

    tree.writeLines("data/Demo Gentle/Logs/K1ABC_2019-03-05-1300.log", {"Q1ABC"});
    tree.writeLines("data/Rock & Roll/Logs/W1AW_2019-03-05-1300.log", {"K5ZZ"});
    tree.writeLines("data/Rock & Roll/Reports/RP_W1AW_2019-03-05-1300.csv", {"Report for Player: W1AW"});
    // Starting a pileup rebuilds the menus with the logs and report written above.
    startPileup("Demo Gentle");
    for (const auto &[top, menu] : submenus) {
        const QStringList entries = openByKeyboard(window, top, pileupMenu(menu));
        ASSERT_FALSE(entries.isEmpty()) << int(menu);
        // The current pileup heads each submenu.
        EXPECT_TRUE(entries.first().startsWith("Demo Gentle")) << int(menu);
    }
    // Rock & Roll's row has no timed scores: only the reports and logs menus list it.
    EXPECT_EQ(openByKeyboard(window, "Review", pileupMenu(TPileupMenu::ViewReports)),
              QStringList({"Demo Gentle (disabled)", "-", "Rock && Roll"}));
}

// Other stations change the pileups while a player picks one from a menu:
// the open menu keeps its entries and the one the player is on, and shows
// the change once it has closed.
TEST_F(MainWindowTest, AMenuOpenWhileThePileupsChangeKeepsThePlayersChoice)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    startUp();
    QMenu *file = topMenu(window, "File");
    QMenu *start = pileupMenu(TPileupMenu::StartPileup);
    // Opens File and then its start submenu from the keyboard, as a player would.
    file->popup(window.mapToGlobal(QPoint(0, 0)));
    file->setActiveAction(start->menuAction());
    QTest::keyClick(file, Qt::Key_Right);
    ASSERT_TRUE(start->isVisible());
    // Down moves the highlight; the assert pins it to Rock && Roll.
    QTest::keyClick(start, Qt::Key_Down);
    ASSERT_NE(start->activeAction(), nullptr);
    const QString chosen = start->activeAction()->text();
    ASSERT_EQ(chosen, "Rock && Roll");

    // A pileup that sorts first: the entries shown are no longer where the
    // list now has them.
    definePileupElsewhere("Alpha");
    // The refresh comes while the start submenu is still open.
    window.Refresh();
    // The open menu keeps its old entries, and the highlight stays on the same pileup.
    EXPECT_EQ(actionTexts(start), QStringList({"Demo Gentle", "Rock && Roll"}));
    ASSERT_NE(start->activeAction(), nullptr);
    EXPECT_EQ(start->activeAction()->text(), chosen);

    // Return starts the highlighted pileup, which is the one the player chose.
    QTest::keyClick(start, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: " + QString(chosen).replace("&&", "&"));
    // Once the menu has closed, it shows the new list with Alpha first.
    EXPECT_EQ(actionTexts(start), QStringList({"Alpha", "Demo Gentle", "Rock && Roll"}));
}

// `quorvex-cli make-pileup` at the station, or a program folder shared with
// another, puts a pileup and its row into the program folder: a Refresh
// offers it as the next start would.
TEST_F(MainWindowTest, APileupAddedToTheProgramFolderIsOfferedAfterARefresh)
{
    startUp();
    tree.writeLines("program/Made Here/WavesAndChecks/calls.txt", {"Q1ABC"});
    tree.writeBytes("program/Made Here/WavesAndChecks/made.wav", "RIFF");
    // Appends a row to the program folder's score history, as another tool would.
    tree.writeLines("program/ScoreHistory.csv",
                    tree.readLines("program/ScoreHistory.csv") + QStringList{"Made Here,N/A,0,0,0,YES,NO,10"});
    window.Refresh();
    EXPECT_EQ(actionTexts(pileupMenu(TPileupMenu::StartPileup)),
              QStringList({"Demo Gentle", "Made Here", "Rock && Roll"}));
    // Refresh merges the new row into the data folder's backup.
    EXPECT_TRUE(tree.readLines("data/ScoreHistoryBackUp.csv").contains("Made Here,N/A,0,0,0,YES,NO,10"));
    // The refresh shows no message boxes.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_F(MainWindowTest, AGeneratedPileupIsOfferedAndStartsAtOnce)
{
    startUp();
    // The answers are used in the order asked: admin first, then whether to start the pileup now.
    messages.answerNext(TAnswer::Yes); // running as admin
    messages.answerNext(TAnswer::Yes); // start it now
    whenModalShown<TfmGeneratePileup>([&](TfmGeneratePileup *d) {
        control<QSpinBox>(d, "seLength")->setValue(40);
        control<QSpinBox>(d, "seIntro")->setValue(10);
        control<QLineEdit>(d, "ebPileupName")->setText("Evening Practice");
        d->bnGenerateClick();
        // Generation steps are driven by calling the step timer's handler by hand, at most 1000
        // times, until generation stops.
        for (int i = 0; i < 1000 && d->isGenerating(); ++i)
            d->tmStepTimer();
    });
    findAction(topMenu(window, "File"), "Generate a Practice Pileup\u2026")->trigger();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::YesNoCancel),
              QStringList({"Is the program running as admin?", "The pileup \"Evening Practice\" is ready. Start it now?"}));
    // The audio file is named after the pileup, and an answer key is written beside it.
    EXPECT_TRUE(tree.exists("program/Evening Practice/WavesAndChecks/Evening Practice.wav"));
    EXPECT_TRUE(tree.exists("program/Evening Practice/AnswerKey.csv"));
    EXPECT_TRUE(tree.readLines("data/ScoreHistory.csv").last().startsWith("Evening Practice,"));
    EXPECT_TRUE(actionTexts(pileupMenu(TPileupMenu::StartPileup)).contains("Evening Practice"));
    // Started: the window waits for a player's call sign.
    EXPECT_EQ(window.controller().activePileup().name, "Evening Practice");
    EXPECT_EQ(control<TElidedLabel>(window, "sbarPanel0")->fullText(), "Pileup: Evening Practice");
    EXPECT_TRUE(control<QLineEdit>(window, "ebPlayerCall")->isEnabled());
    signIn("k1abc");
    EXPECT_TRUE(control<QTimer>(window, "tmRemainTime")->isActive());
    EXPECT_EQ(audio.openFile, tree.path("program/Evening Practice/WavesAndChecks/Evening Practice.wav"));
}

TEST_F(MainWindowTest, GeneratingAsksTheAdminQuestionFirst)
{
    startUp();
    // On No the dialog is never shown (were it shown, nothing would close it).
    messages.answerNext(TAnswer::No);
    findAction(topMenu(window, "File"), "Generate a Practice Pileup\u2026")->trigger();
    // After No, the only other box is the notice to restart as admin.
    EXPECT_EQ(messages.texts(), QStringList({"Is the program running as admin?",
                                             "You will need to restart the program running as admin"}));
}

TEST_F(MainWindowTest, HelpItemsOpenTheirDocuments)
{
    startUp();
    findAction(topMenu(window, "Help"), "Setup and Use Notes")->trigger();
    findAction(topMenu(window, "Help"), "Check for Updates")->trigger();
    ASSERT_EQ(opener.opened.size(), 2);
    // Setup and Use Notes opens a PDF in the program folder, and Check for Updates opens a web
    // address.
    EXPECT_EQ(opener.opened.at(0), tree.path("program/PracticeSetUpAndUse.pdf"));
    EXPECT_TRUE(opener.opened.at(1).startsWith("https://"));
}

// A window started minimised is not painted at once: it tidies and starts
// its watch a second after the start all the same.
TEST_F(MainWindowTest, AWindowNotPaintedTidiesAndWatchesASecondAfterTheStart)
{
    const QString killedSave = "data/Demo Gentle/Logs/K1ABC_2019-03-05-1407.log.XyZabc";
    // Made an hour old, so it is treated as a killed save and removed.
    TempTree::setModified(tree.writeBytes(killedSave, "x"), QDateTime::currentDateTime().addSecs(-3600));
    // The window is never shown in this test.
    startUp();
    definePileupElsewhere("Charlie");
    // The wait is a multiple of the window's own latest delay before tidying and watching; the
    // loop ends as soon as Charlie appears.
    QDeadlineTimer deadline(TfmMain::AfterShowAtTheLatest * 30);
    while (!actionTexts(pileupMenu(TPileupMenu::StartPileup)).contains("Charlie") && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    EXPECT_TRUE(actionTexts(pileupMenu(TPileupMenu::StartPileup)).contains("Charlie"));
    EXPECT_FALSE(tree.exists(killedSave));
    // Tidying and watching happened while the window stayed hidden.
    EXPECT_FALSE(window.isVisible());
}

// Two stations on one data folder: what one does reaches the other's menus
// and open board through the watch on the shared folders, with no restart
// and no Refresh pressed.
TEST_F(MainWindowTest, TwoWindowsOnOneDataFolderFollowEachOthersRuns)
{
    FakeMessageBoxes otherMessages;
    FakeClock otherClock;
    FakeAudioPlayer otherAudio;
    FakeAudioPlayer otherListening;
    FakeDocumentOpener otherOpener;
    // A second window on the same folders, with fakes of its own.
    TfmMain other(otherMessages, otherClock, otherAudio, otherListening, otherOpener);
    startUp();
    other.startUp(tree.path("program"), tree.path("data"));
    // On the screen, as at every station: the watches take the folders as they are.
    for (TfmMain *each : {&window, &other}) {
        each->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(each));
    }
    QCoreApplication::processEvents();
    const auto waitFor = [](const std::function<bool()> &done) {
        // Far longer than a change takes to arrive; the test only waits as long as it needs.
        QDeadlineTimer deadline(std::chrono::seconds(30));
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        // The result is taken from one last check, so a change that arrives right at the deadline
        // still counts.
        return done();
    };
    const auto otherLists = [&other](TPileupMenu menu, const QString &pileup) {
        return actionTexts(other.pileupMenu(menu)).contains(pileup);
    };
    // Before any run, the other station has no board entry for Demo Gentle.
    EXPECT_FALSE(otherLists(TPileupMenu::ScoresTable, "Demo Gentle"));

    // This station runs Demo Gentle; the other's board menu offers it then.
    startPileup("Demo Gentle");
    signIn("K1ABC");
    tickAfter(1);
    typeCalls("Q1ABC W9XYZ");
    captureBoard();
    // Ending the run here writes the log that the other station must notice.
    tickAfter(61);
    ASSERT_EQ(board.size(), 1);
    // Only the folder watch can bring the new entry to the other window; no refresh is called.
    EXPECT_TRUE(waitFor([&] { return otherLists(TPileupMenu::ScoresTable, "Demo Gentle"); }));

    // The other station's board shows the run, and follows a run that ends
    // at a third station while it is open.
    QStringList rows;
    QStringList rowsLater;
    whenModalShown<TfmScoresTable>([&](TfmScoresTable *table) {
        const auto players = [table] {
            QStringList players;
            for (int r = 0; r < control<TReportTableView>(table, "lvScores")->rowCount(); ++r)
                players << control<TReportTableView>(table, "lvScores")->model()->index(r, 1).data().toString();
            return players;
        };
        rows = players();
        // A third station's log is written while the other's board is open, and the board must
        // grow to two rows.
        tree.writeLines("data/Demo Gentle/Logs/W1AW_2019-03-05-1410.log", {"Q1ABC", "W9XYZ", "JA1QRP"});
        waitFor([&] { return players().size() == 2; });
        rowsLater = players();
        table->reject();
    });
    findAction(other.pileupMenu(TPileupMenu::ScoresTable), "Demo Gentle")->trigger();
    EXPECT_EQ(rows, QStringList({"K1ABC"}));
    // W1AW's 3 calls rank it above K1ABC's 2.
    EXPECT_EQ(rowsLater, QStringList({"W1AW", "K1ABC"}));

    // Another station defines a pileup: "Refresh" offers it at once.
    definePileupElsewhere("Charlie");
    QAction *refresh = findAction(topMenu(other, "File"), "Refresh");
    ASSERT_NE(refresh, nullptr);
    // Refresh is bound to the platform's standard Refresh key.
    EXPECT_EQ(refresh->shortcut(), QKeySequence(QKeySequence::Refresh));
    refresh->trigger();
    EXPECT_TRUE(otherLists(TPileupMenu::StartPileup, "Charlie"));
    // Refreshing raises no message box at the other station.
    EXPECT_TRUE(otherMessages.shown().isEmpty());
}

} // namespace

