/*
 * Tests exporting one pileup into a chosen folder as a tree with On-Site and Off-Site parts. The
 * logs, timed scores and pileup files from beside the program go under On-Site, and the data
 * side's logs and timed scores go under Off-Site. Export first asks a question through fake
 * message boxes, and No or Cancel leaves the target as it was. Logs and timed scores are rewritten
 * line by line as text with CRLF endings, while the pileup's own files are copied byte for byte
 * with their modification times kept. Failures on single files or folders do not stop the rest;
 * they are gathered into one error text that comes back as a warning.
 */
#include "common/file_system.h"
#include "common/name_list.h"
#include "library/pileup_export.h"
#include "store/pileup_store.h"
#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

using Kind = FakeMessageBoxes::Kind;

// Two fixed times on consecutive days give the source files distinct modification times that the
// copies must keep.
const QDateTime kOlder(QDate(2018, 11, 29), QTime(10, 15));
const QDateTime kNewer(QDate(2018, 11, 30), QTime(9, 0));

// Every file and folder under `root`, relative and sorted; folders end in "/".
QStringList treeOf(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Folders get a trailing slash so that a folder and a file of the same name can be told
        // apart in the list.
        const QString relative = QDir(root).relativeFilePath(it.filePath());
        entries.append(it.fileInfo().isDir() ? relative + u'/' : relative);
    }
    // Sorting makes the list independent of the order in which the iterator walks the disk.
    entries.sort();
    return entries;
}

class PileupExportTest : public ::testing::Test
{
protected:
    // The export target exists before each test, but the pileup folder inside it does not.
    PileupExportTest() { target = pileups.tree.makeFolder("usb"); }

    // Alpha with everything a pileup can have on both sides.
    void fillAlpha()
    {
        // The audio bytes include a zero, CR, LF and other non-text bytes, so any text rewrite
        // would change them.
        write("program/Alpha/WavesAndChecks/Alpha.wav", QByteArray("RIFF\0\xFF\r\n\x1A", 9));
        // The calls file and the on-site log hold the same LF text, so the exported bytes show
        // which of them went through the text writer.
        write("program/Alpha/WavesAndChecks/calls.txt", "K1ABC\nW2XYZ");
        write("program/Alpha/Logs/K9WIN_2018-11-29-1530.log", "K1ABC\nW2XYZ");
        write("program/Alpha/TimedScores/TS_K9WIN_2018-11-29-1530.txt", "5 1 5\r\n9 2 10\r\n");
        write("data/Alpha/Logs/N0CALL_2019-01-02-0900.log", "K1ABC\r\n");
        write("data/Alpha/TimedScores/TS_N0CALL_2019-01-02-0900.txt", "7 1 5\r\n");
        // Paper logs and reports exist on the data side but are expected to stay out of the
        // export.
        write("data/Alpha/PaperLogs/P1PAPER_2019-01-02-1000.log", "K1ABC\r\n");
        write("data/Alpha/Reports/RP_N0CALL_2019-01-02-0900.csv", "Details\r\n");
    }

    QString write(const QString &relative, const QByteArray &bytes) { return pileups.tree.writeBytes(relative, bytes); }
    QByteArray exported(const QString &relative) const { return pileups.tree.readBytes("usb/Alpha/" + relative); }

    // The result is dereferenced directly because it holds a value even when files fail; those
    // failures arrive only as warnings.
    TExportResult exportAlpha(TAnswer answer = TAnswer::Yes)
    {
        messages.answerNext(answer);
        const TResult<TExportResult> outcome = ExportPileup(pileups.store, "Alpha", target, messages);
        // As the export window does: what went wrong is shown after the question.
        ShowIfProblem(messages, outcome);
        return *outcome;
    }

    PileupTree pileups;
    FakeMessageBoxes messages;
    QString target;
};

TEST(ExportCheck, OnlyAPileupFolderNameCanBeExported)
{
    TNameList names = TNameList::sortedUnique();
    names.addLines({"Alpha", "QuorvexSavedReports"});
    const struct
    {
        QString active;
        bool exportable;
    } cases[] = {{"Alpha", true}, {"ALPHA", true}, {"", false}, {"Beta", false}, {"Alph", false}};
    for (const auto &c : cases) {
        FakeMessageBoxes messages;
        // ShowIfProblem returns true when there is nothing to show, and otherwise shows the one
        // error and returns false.
        EXPECT_EQ(ShowIfProblem(messages, HasPileupToExport(c.active, names)), c.exportable) << c.active.toStdString();
        const QStringList expected = c.exportable ? QStringList() : QStringList({"There is no current pileup to export"});
        EXPECT_EQ(messages.textsOf(Kind::Error), expected) << c.active.toStdString();
        EXPECT_EQ(messages.shown().size(), expected.size()) << c.active.toStdString();
    }
}

TEST(ExportCheck, QuestionNamesTheRootFolderInNativeSeparators)
{
    // The question names the pileup folder inside the target, written with the platform's native
    // separators.
    EXPECT_EQ(ExportQuestion("Alpha", "/media/usb/exports"),
              "Exporting Alpha to " + QDir::toNativeSeparators("/media/usb/exports/Alpha"));
    // A chosen drive or file-system root gets no doubled separator.
    EXPECT_EQ(ExportQuestion("Alpha", "/"), "Exporting Alpha to " + QDir::toNativeSeparators("/Alpha"));
}

TEST_F(PileupExportTest, WritesBothSidesAndNothingElse)
{
    fillAlpha();
    EXPECT_EQ(exportAlpha(), TExportResult::Exported);
    // On a clean export the confirmation question is the only box shown.
    EXPECT_EQ(messages.texts(), QStringList({ExportQuestion("Alpha", target)}));
    // Paper logs, reports and anything else not listed here stay behind.
    EXPECT_EQ(treeOf(target), QStringList({
                                  "Alpha/",
                                  "Alpha/Off-Site/",
                                  "Alpha/Off-Site/Logs/",
                                  "Alpha/Off-Site/Logs/N0CALL_2019-01-02-0900.log",
                                  "Alpha/Off-Site/TimedScores/",
                                  "Alpha/Off-Site/TimedScores/TS_N0CALL_2019-01-02-0900.txt",
                                  "Alpha/On-Site/",
                                  "Alpha/On-Site/Logs/",
                                  "Alpha/On-Site/Logs/K9WIN_2018-11-29-1530.log",
                                  "Alpha/On-Site/TimedScores/",
                                  "Alpha/On-Site/TimedScores/TS_K9WIN_2018-11-29-1530.txt",
                                  "Alpha/On-Site/WavesAndChecks/",
                                  "Alpha/On-Site/WavesAndChecks/Alpha.wav",
                                  "Alpha/On-Site/WavesAndChecks/calls.txt",
                              }));
    // Logs go through the text writer; the pileup's own files are copied as they are.
    EXPECT_EQ(exported("On-Site/Logs/K9WIN_2018-11-29-1530.log"), "K1ABC\r\nW2XYZ\r\n");
    // The calls file keeps its bare LF ending and its missing final line end, because it is copied
    // as bytes.
    EXPECT_EQ(exported("On-Site/WavesAndChecks/calls.txt"), "K1ABC\nW2XYZ");
    EXPECT_EQ(exported("On-Site/WavesAndChecks/Alpha.wav"), QByteArray("RIFF\0\xFF\r\n\x1A", 9));
    // Text already in CRLF form comes through unchanged.
    EXPECT_EQ(exported("Off-Site/TimedScores/TS_N0CALL_2019-01-02-0900.txt"), "7 1 5\r\n");
}

TEST_F(PileupExportTest, AGeneratedPileupsAnswerKeyGoesWithTheOnSitePart)
{
    fillAlpha();
    const QByteArray key = "Second,EndSecond,Call,Station,PitchHz,Wpm,LevelDb\r\n1.00,2.00,K1ABC,caller,610,28,-3.5\r\n";
    // The answer key sits directly in the pileup's program folder, beside WavesAndChecks rather
    // than inside it.
    write("program/Alpha/AnswerKey.csv", key);
    EXPECT_EQ(exportAlpha(), TExportResult::Exported);
    EXPECT_EQ(exported("On-Site/AnswerKey.csv"), key);
    EXPECT_TRUE(treeOf(target).contains("Alpha/On-Site/AnswerKey.csv"));
    EXPECT_FALSE(treeOf(target).contains("Alpha/Off-Site/AnswerKey.csv"));
}

struct TextCopyCase
{
    const char *name;
    QByteArray source;
    QByteArray copy;
};

// This lets the test framework print a case by its name instead of dumping its byte arrays.
void PrintTo(const TextCopyCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextCopy : public ::testing::TestWithParam<TextCopyCase>
{
};

TEST_P(TextCopy, RewritesLinesInTheEncodingRead)
{
    const TextCopyCase &c = GetParam();
    TempTree tree;
    tree.writeBytes("from/run.log", c.source);
    tree.makeFolder("to");
    QStringList problems;
    EXPECT_TRUE(CopyFolderAsText(tree.path("from"), tree.path("to"), &problems));
    // The problems list stays empty when every file is written.
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(tree.readBytes("to/run.log"), c.copy);
}

// Each line end, whether LF, CR or CRLF, becomes CRLF, and a last line without one gets one added.
// Blank lines and edge spaces stay, a UTF-8 or UTF-16 mark is kept with the text written back in
// that encoding, plain ASCII stays plain, and an empty file stays empty.
INSTANTIATE_TEST_SUITE_P(
    PileupExport, TextCopy,
    ::testing::Values(
        TextCopyCase{"LastLineWithoutEnd", "K1ABC\r\nW2XYZ", "K1ABC\r\nW2XYZ\r\n"},
        TextCopyCase{"LfAndCrEnds", "K1ABC\nW2XYZ\rDL1AA\n", "K1ABC\r\nW2XYZ\r\nDL1AA\r\n"},
        TextCopyCase{"BlankLinesKept", " K1ABC \r\n\r\nW2XYZ\r\n", " K1ABC \r\n\r\nW2XYZ\r\n"},
        TextCopyCase{"Utf8MarkKept", "\xEF\xBB\xBFK1ABC\nW2XYZ", "\xEF\xBB\xBFK1ABC\r\nW2XYZ\r\n"},
        TextCopyCase{"Utf16MarkKept", QByteArray("\xFF\xFEK\0\n\0", 6), QByteArray("\xFF\xFEK\0\r\0\n\0", 8)},
        TextCopyCase{"AsciiStaysPlain", "5 1 5\r\n", "5 1 5\r\n"},
        // Windows-1252 text comes out as marked UTF-8, which the Windows program reads the same.
        TextCopyCase{"AnsiNonAsciiGetsUtf8Mark", "DL\xE4OK\r\n", "\xEF\xBB\xBF" "DL\xC3\xA4OK\r\n"},
        TextCopyCase{"EmptyFileStaysEmpty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Both kinds of copy replace an existing target completely, and a missing source folder counts as
// success with nothing copied.
TEST(FolderCopy, ReplacesExistingFilesAndPassesOverMissingSources)
{
    TempTree tree;
    tree.writeBytes("from/a.log", "NEW\n");
    tree.writeBytes("from/b.wav", QByteArray("\0\x01\x02", 3));
    tree.writeBytes("text/a.log", "OLD\r\nOLDER\r\n");
    // The old binary target is longer than the new source, so a copy that only wrote over the
    // start of it would leave a tail.
    tree.writeBytes("binary/b.wav", "a much longer old file");
    EXPECT_TRUE(CopyFolderAsText(tree.path("from"), tree.path("text")));
    EXPECT_TRUE(CopyFolderBinary(tree.path("from"), tree.path("binary")));
    // Both old lines are gone; only the new line with CRLF remains.
    EXPECT_EQ(tree.readBytes("text/a.log"), "NEW\r\n");
    EXPECT_EQ(tree.readBytes("binary/b.wav"), QByteArray("\0\x01\x02", 3));

    tree.makeFolder("empty");
    // A missing source still returns true and leaves the empty target folder untouched.
    EXPECT_TRUE(CopyFolderAsText(tree.path("missing"), tree.path("empty")));
    EXPECT_TRUE(CopyFolderBinary(tree.path("missing"), tree.path("empty")));
    EXPECT_TRUE(listFiles(tree.path("empty")).isEmpty());
}

TEST_F(PileupExportTest, CopiedPileupChoosesTheSameAudioAndCallsFiles)
{
    // The newest file wins, whatever its name; the copies must keep the times.
    TempTree::setModified(write("program/Alpha/WavesAndChecks/a_new.wav", "new"), kNewer);
    TempTree::setModified(write("program/Alpha/WavesAndChecks/b_old.wav", "old"), kOlder);
    TempTree::setModified(write("program/Alpha/WavesAndChecks/a_calls.txt", "K1ABC\r\n"), kNewer);
    TempTree::setModified(write("program/Alpha/WavesAndChecks/b_calls.txt", "W2XYZ\r\n"), kOlder);
    exportAlpha();
    const QString copied = pileups.tree.path("usb/Alpha/On-Site/WavesAndChecks");
    // The copies are chosen the same way as the originals: a_new.wav and a_calls.txt carry the
    // newer time.
    EXPECT_EQ(fileNameOf(FindAudioFile(copied)), "a_new.wav");
    EXPECT_EQ(fileNameOf(FindValidCallsFile(copied)), "a_calls.txt");
    // The file that was not chosen keeps its older time as well.
    EXPECT_EQ(modificationTime(copied + "/b_old.wav"), kOlder);
}

class DeclinedExport : public PileupExportTest, public ::testing::WithParamInterface<TAnswer>
{
};

TEST_P(DeclinedExport, LeavesTheTargetUntouched)
{
    fillAlpha();
    // A file from an earlier export is already in the target and must keep its content when the
    // question is declined.
    write("usb/Alpha/Off-Site/Logs/N0CALL_2019-01-02-0900.log", "EARLIER\n");
    EXPECT_EQ(exportAlpha(GetParam()), TExportResult::NotConfirmed);
    EXPECT_EQ(messages.texts(), QStringList({ExportQuestion("Alpha", target)}));
    // Only that earlier file and its folders are there; nothing new has been made.
    EXPECT_EQ(treeOf(target), QStringList({"Alpha/", "Alpha/Off-Site/", "Alpha/Off-Site/Logs/",
                                           "Alpha/Off-Site/Logs/N0CALL_2019-01-02-0900.log"}));
    EXPECT_EQ(exported("Off-Site/Logs/N0CALL_2019-01-02-0900.log"), "EARLIER\n");
}

// The name generator gives readable test names for the two declining answers.
INSTANTIATE_TEST_SUITE_P(PileupExport, DeclinedExport, ::testing::Values(TAnswer::No, TAnswer::Cancel),
                         [](const auto &info) { return std::string(info.param == TAnswer::No ? "No" : "Cancel"); });

TEST_F(PileupExportTest, NeverRunPileupGivesEmptyResultFolders)
{
    // A pileup with only its own files still gets every result folder in the export, left empty.
    write("program/Alpha/WavesAndChecks/Alpha.mp3", "ID3");
    write("program/Alpha/WavesAndChecks/calls.txt", "K1ABC\r\n");
    EXPECT_EQ(exportAlpha(), TExportResult::Exported);
    EXPECT_EQ(treeOf(target), QStringList({"Alpha/", "Alpha/Off-Site/", "Alpha/Off-Site/Logs/",
                                           "Alpha/Off-Site/TimedScores/", "Alpha/On-Site/", "Alpha/On-Site/Logs/",
                                           "Alpha/On-Site/TimedScores/", "Alpha/On-Site/WavesAndChecks/",
                                           "Alpha/On-Site/WavesAndChecks/Alpha.mp3",
                                           "Alpha/On-Site/WavesAndChecks/calls.txt"}));
}

TEST_F(PileupExportTest, ExportingAgainReplacesFilesAndKeepsTheRest)
{
    fillAlpha();
    exportAlpha();
    // Between the two exports one log grows and one timed score is deleted at the source.
    write("data/Alpha/Logs/N0CALL_2019-01-02-0900.log", "K1ABC\r\nW2XYZ\r\n");
    removeFile(pileups.tree.path("data/Alpha/TimedScores/TS_N0CALL_2019-01-02-0900.txt"));
    EXPECT_EQ(exportAlpha(), TExportResult::Exported);
    EXPECT_EQ(exported("Off-Site/Logs/N0CALL_2019-01-02-0900.log"), "K1ABC\r\nW2XYZ\r\n");
    // The second export does not remove a target file whose source is gone, so the earlier timed
    // score stays.
    EXPECT_EQ(exported("Off-Site/TimedScores/TS_N0CALL_2019-01-02-0900.txt"), "7 1 5\r\n");
}

TEST_F(PileupExportTest, ExistingTreeIsFoundWhateverItsLetterCase)
{
    fillAlpha();
    // An existing target tree in other letter case is reused instead of a second Alpha tree being
    // made beside it.
    pileups.tree.makeFolder("usb/ALPHA/on-site/logs");
    exportAlpha();
    EXPECT_EQ(pileups.tree.readBytes("usb/ALPHA/on-site/logs/K9WIN_2018-11-29-1530.log"), "K1ABC\r\nW2XYZ\r\n");
    EXPECT_FALSE(pileups.tree.exists("usb/Alpha"));
    EXPECT_FALSE(pileups.tree.exists("usb/ALPHA/On-Site"));
}

TEST_F(PileupExportTest, FileThatCannotBeWrittenIsListedAndTheRestIsCopied)
{
    fillAlpha();
    write("data/Alpha/Logs/A1FIRST_2019-01-01-0800.log", "K1ABC\r\n");
    write("data/Alpha/Logs/Z1LAST_2019-01-03-0800.log", "W2XYZ\r\n");
    // A folder where the log should go: the log cannot be written.
    pileups.tree.makeFolder("usb/Alpha/Off-Site/Logs/N0CALL_2019-01-02-0900.log");
    // One failed file makes the result ExportedWithProblems, while the logs before and after it in
    // name order, and the timed score, are still written.
    EXPECT_EQ(exportAlpha(), TExportResult::ExportedWithProblems);
    const QStringList errors = messages.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith("Not everything could be exported to \""
                                          + QDir::toNativeSeparators(target + "/Alpha") + "\":\n\n"));
    EXPECT_TRUE(errors.first().contains("N0CALL_2019-01-02-0900.log")) << errors.first().toStdString();
    // Two newlines mean the heading line, one blank line and a single problem line with no newline
    // after it.
    EXPECT_EQ(errors.first().count(u'\n'), 2) << errors.first().toStdString();
    EXPECT_EQ(exported("Off-Site/Logs/A1FIRST_2019-01-01-0800.log"), "K1ABC\r\n");
    EXPECT_EQ(exported("Off-Site/Logs/Z1LAST_2019-01-03-0800.log"), "W2XYZ\r\n");
    EXPECT_EQ(exported("Off-Site/TimedScores/TS_N0CALL_2019-01-02-0900.txt"), "7 1 5\r\n");
}

TEST_F(PileupExportTest, FolderThatCannotBeCreatedIsListedOnce)
{
    fillAlpha();
    // A file named like the pileup stands where its folder should be made.
    write("usb/Alpha", "not a folder");
    EXPECT_EQ(exportAlpha(), TExportResult::ExportedWithProblems);
    // The pileup folder that could not be made is reported once, not once for each subfolder or
    // file that would have gone under it.
    EXPECT_EQ(messages.textsOf(Kind::Error),
              QStringList({ExportProblemsText(target + "/Alpha",
                                              {"Unable to create directory \"" + QDir::toNativeSeparators(target + "/Alpha")
                                               + "\""})}));
    // Nothing else is created, so the blocking file is the target's only entry.
    EXPECT_EQ(treeOf(target), QStringList({"Alpha"}));
}

TEST_F(PileupExportTest, WhatCouldNotBeExportedIsGivenBackNotShown)
{
    fillAlpha();
    write("usb/Alpha", "not a folder");
    messages.answerNext(TAnswer::Yes);
    // Called directly, without ShowIfProblem, the export shows only its question, and the problem
    // text waits in the warnings as an error.
    const TResult<TExportResult> outcome = ExportPileup(pileups.store, "Alpha", target, messages);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(*outcome, TExportResult::ExportedWithProblems);
    EXPECT_EQ(messages.texts(), QStringList({ExportQuestion("Alpha", target)}));
    ASSERT_EQ(outcome.warnings().size(), 1);
    EXPECT_EQ(outcome.warnings().first().kind, TProblem::Kind::Error);
    EXPECT_TRUE(outcome.warnings().first().text.startsWith("Not everything could be exported"));
}

TEST(ExportProblems, LongListsAreCut)
{
    QStringList problems;
    // This makes five more problems than the listing limit.
    for (int i = 1; i <= MaxListedProblems + 5; ++i)
        problems.append(QStringLiteral("problem %1").arg(i));
    const QStringList lines = ExportProblemsText("/usb/Alpha", problems).split(u'\n');
    // The result is the heading line, the blank line, exactly MaxListedProblems problem lines and
    // one line counting the rest.
    ASSERT_EQ(lines.size(), 2 + MaxListedProblems + 1);
    EXPECT_EQ(lines.at(2), "problem 1");
    EXPECT_EQ(lines.at(1 + MaxListedProblems), QStringLiteral("problem %1").arg(MaxListedProblems));
    // The last line counts the problems left out, 5 here.
    EXPECT_EQ(lines.last(), "... and 5 more");
}

} // namespace
