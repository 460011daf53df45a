/*
 * Checks that TQtDocumentOpener, given a launcher program, reports exactly the right error to
 * FakeMessageBoxes for an existing file, a missing file and a web address. The launchers used
 * succeed, fail or do not exist. Each case waits until the opener has no QProcess children left
 * before it reads the messages, and a separate test pins down the wording of both message texts.
 */
#include "common/ui/qt_document_opener.h"
#include "support/case_name.h"
#include "support/fake_message_boxes.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum class TTarget { ExistingFile, MissingFile, WebAddress };

struct TOpenCase
{
    const char *name;
    TTarget target;
    // The program run in place of the desktop's opener: the Unix true and false commands exit with
    // success and failure.
    const char *launcher;
    // What the player is told; empty when the launcher took it.
    enum { Nothing, CannotOpen, NotFound } told;
};

class DocumentOpenerTest : public ::testing::TestWithParam<TOpenCase>
{
};

// The help items hand a file or an address to the desktop; whatever goes
// wrong, the player hears of it with the file or the address named.
TEST_P(DocumentOpenerTest, ThePlayerIsToldWhenNothingOpensIt)
{
    const TOpenCase &test = GetParam();
    TempTree tree;
    const QString file = tree.writeLines("PracticeSetUpAndUse.pdf", {"%PDF"});
    // The missing file is a path in the tree that is never written.
    const QString target = test.target == TTarget::ExistingFile ? file
        : test.target == TTarget::MissingFile                   ? tree.path("Missing.pdf")
                                                                : QStringLiteral("https://example.org/quorvex");
    FakeMessageBoxes messages;
    TQtDocumentOpener opener(messages);
    opener.setLauncher(QString::fromUtf8(test.launcher));
    opener.open(target);
    // The launcher's end arrives through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&opener] { return opener.findChildren<QProcess *>().isEmpty(); }));

    // Messages show the target with native separators, so the expected text is built from that
    // form.
    const QString shown = QDir::toNativeSeparators(target);
    // Nothing means no error box is shown at all.
    const QStringList expected = test.told == TOpenCase::CannotOpen ? QStringList({CannotOpenText(shown)})
        : test.told == TOpenCase::NotFound                            ? QStringList({FileNotFoundText(shown)})
                                                                      : QStringList();
    EXPECT_EQ(messages.textsOf(FakeMessageBoxes::Kind::Error), expected);
}

// A launcher that fails and one that cannot be started both give the cannot-open text. A missing
// file gives the not-found text even though its launcher would succeed.
INSTANTIATE_TEST_SUITE_P(
    Opener, DocumentOpenerTest,
    ::testing::Values(TOpenCase{"file taken", TTarget::ExistingFile, "true", TOpenCase::Nothing},
                      TOpenCase{"address taken", TTarget::WebAddress, "true", TOpenCase::Nothing},
                      TOpenCase{"no program for the file", TTarget::ExistingFile, "false", TOpenCase::CannotOpen},
                      TOpenCase{"no program for the address", TTarget::WebAddress, "false", TOpenCase::CannotOpen},
                      TOpenCase{"launcher missing", TTarget::ExistingFile, "/nonexistent/xdg-open",
                                TOpenCase::CannotOpen},
                      TOpenCase{"file missing", TTarget::MissingFile, "true", TOpenCase::NotFound}),
    CaseName());

TEST(DocumentOpener, TheMessagesNameTheFileOrAddress)
{
    // The exact texts, quotes around the target included.
    EXPECT_EQ(CannotOpenText("https://example.org"),
              "Could not open \"https://example.org\": no program on this computer opened it");
    EXPECT_EQ(FileNotFoundText("/opt/quorvex/PracticeSetUpAndUse.pdf"),
              "Could not open \"/opt/quorvex/PracticeSetUpAndUse.pdf\": the file does not exist");
}

} // namespace
