/*
 * Tests the command line's global handling: the version and help answers, each registered
 * command's own help, the usage errors that exit with code 2, and the window program's answers to
 * --version and --help. Command help and usage errors are also checked not to create the program
 * or data folders they are given. The window program's cases check that Qt's own options are
 * passed over rather than taken for its own.
 */
#include "app/cli/cli_commands.h"
#include "app/program_options.h"
#include "cli_capture.h"
#include "quorvex_version.h"
#include "support/case_name.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// The version comes from the build, so the expected text follows it.
const QString Version = QStringLiteral(QUORVEX_VERSION);

TEST(CliCommandLine, VersionIsTheProjectVersion)
{
    // Both spellings print the program name and the version on standard output and nothing on
    // standard error.
    for (const char *option : {"--version", "-v"}) {
        const CliCapture r = captureCli({option});
        EXPECT_EQ(r.code, 0) << option;
        EXPECT_EQ(r.out, "quorvex-cli " + Version + "\n") << option;
        EXPECT_EQ(r.err, "") << option;
    }
}

TEST(CliCommandLine, HelpListsEveryCommand)
{
    // Help is asked for three ways; every command must appear at the start of a line indented by
    // two spaces, with its summary somewhere in the text.
    for (const QStringList &args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
        const CliCapture r = captureCli(args);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out.startsWith("Usage: quorvex-cli [options] COMMAND")) << r.out.toStdString();
        for (const QString option : {"--program-folder <DIR>", "--data-folder <DIR>", "--now", "--version"})
            EXPECT_TRUE(r.out.contains(option)) << option.toStdString();
        for (const TCliCommand &command : cliCommands()) {
            EXPECT_TRUE(r.out.contains("\n  " + command.name)) << command.name.toStdString();
            EXPECT_TRUE(r.out.contains(command.summary)) << command.name.toStdString();
        }
    }
}

TEST(CliCommandLine, NoCommandIsAUsageErrorWithTheHelp)
{
    // No command gives code 2, with the command list on standard error and nothing on standard
    // output.
    const CliCapture r = captureCli({});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.contains("Commands:"));
}

// Every command answers --help, -h and "help COMMAND" with its own usage, its
// options and its arguments, and does nothing else.
struct CommandCase
{
    std::string name;
};

class CommandHelp : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandHelp, PrintsTheCommandsUsageAndOptions)
{
    // An unknown name gives null, which ends this case at once.
    const TCliCommand *command = findCliCommand(QString::fromStdString(GetParam().name));
    ASSERT_NE(command, nullptr);
    TempTree tree;
    const QStringList folders = {"--program-folder", tree.path("program"), "--data-folder", tree.path("data")};
    // The last form puts --help after a positional argument: help still wins and the command does
    // nothing else.
    for (const QStringList &args : {QStringList{command->name, "--help"}, QStringList{command->name, "-h"},
                                    QStringList{"help", command->name}, QStringList{command->name, "x", "--help"}}) {
        const CliCapture r = captureCli(folders + args);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, "") << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.startsWith("Usage: quorvex-cli [global options] " + command->name))
            << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(command->summary));
        EXPECT_TRUE(r.out.contains("-h, --help"));
        // Each option is looked for by its first name with two dashes.
        for (const QCommandLineOption &option : command->options)
            EXPECT_TRUE(r.out.contains("--" + option.names().first())) << option.names().first().toStdString();
        for (const TCliArgument &argument : command->arguments)
            EXPECT_TRUE(r.out.contains(argument.name)) << argument.name.toStdString();
    }
    // The folders were only named, never made, and help must not create them.
    EXPECT_FALSE(tree.exists("program"));
    EXPECT_FALSE(tree.exists("data"));
}

std::vector<CommandCase> everyCommand()
{
    // Built from the command registry, so a newly registered command gets its help case with no
    // change here.
    std::vector<CommandCase> cases;
    for (const TCliCommand &command : cliCommands())
        cases.push_back({command.name.toStdString()});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CliCommandLine, CommandHelp, ::testing::ValuesIn(everyCommand()), CaseName());

TEST(CliCommandLine, MakePileupHelpNamesItsOptions)
{
    const CliCapture r = captureCli({"make-pileup", "--help"});
    EXPECT_EQ(r.code, 0);
    // Options that take a value are shown with the name of that value.
    const QStringList options = {"--seed <N>",      "--calls <N>",       "--length <SECONDS>",
                                 "--intro <SECONDS>", "--wpm <MIN-MAX>",   "--group <MIN-MAX>",
                                 "--noise <LEVEL>",   "--players <N>",     "--replace"};
    for (const QString &option : options)
        EXPECT_TRUE(r.out.contains(option)) << option.toStdString();
}

struct UsageCase
{
    const char *name;
    QStringList args;
    QString message; // the start of the first line on standard error
};

class CliUsageErrors : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(CliUsageErrors, ExitWithTwoAndSayWhy)
{
    const UsageCase &c = GetParam();
    TempTree tree;
    const CliCapture r =
        captureCli(QStringList{"--program-folder", tree.path("program"), "--data-folder", tree.path("data")} + c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.toStdString();
    // The usage follows the reason on a line of its own.
    EXPECT_TRUE(r.err.contains("\nUsage: quorvex-cli ")) << r.err.toStdString();
    // A usage error stops before set-up, so neither folder is created.
    EXPECT_FALSE(tree.exists("program"));
    EXPECT_FALSE(tree.exists("data"));
}

// Global options are only taken before the command: "--now" after "sync" is an unknown option of
// sync, "--all" is refused by clear-logs, and clear-logs without a run name has too few arguments.
INSTANTIATE_TEST_SUITE_P(
    CliCommandLine, CliUsageErrors,
    ::testing::Values(
        UsageCase{"unknown global option", {"--bogus", "sync"}, "quorvex-cli: Unknown option 'bogus'."},
        UsageCase{"unknown short option", {"-x", "sync"}, "quorvex-cli: Unknown option 'x'."},
        UsageCase{"global value missing", {"--now"}, "quorvex-cli: Missing value after '--now'."},
        UsageCase{"unknown command", {"no-such-command"}, "quorvex-cli: unknown command \"no-such-command\""},
        UsageCase{"help on an unknown command", {"help", "no-such-command"},
                  "quorvex-cli: unknown command \"no-such-command\""},
        UsageCase{"global option after the command", {"sync", "--now", "2019-03-05 14:00"},
                  "quorvex-cli sync: Unknown option 'now'."},
        UsageCase{"unknown command option", {"scoreboard", "Alpha", "--bogus"},
                  "quorvex-cli scoreboard: Unknown option 'bogus'."},
        UsageCase{"flag of another command", {"clear-logs", "Alpha", "--all"},
                  "quorvex-cli clear-logs: Unknown option 'all'."},
        UsageCase{"command value missing", {"scoreboard", "Alpha", "--csv"},
                  "quorvex-cli scoreboard: Missing value after '--csv'."},
        UsageCase{"make-pileup value missing", {"make-pileup", "A", "--seed"},
                  "quorvex-cli make-pileup: Missing value after '--seed'."},
        UsageCase{"make-pileup unknown option", {"make-pileup", "A", "--speed", "3"},
                  "quorvex-cli make-pileup: Unknown option 'speed'."},
        UsageCase{"too few arguments", {"winner"}, "quorvex-cli winner: wrong number of arguments"},
        UsageCase{"too many arguments", {"sync", "extra"}, "quorvex-cli sync: wrong number of arguments"},
        UsageCase{"a repeated argument missing", {"clear-logs", "Alpha"},
                  "quorvex-cli clear-logs: wrong number of arguments"}),
    CaseName());

struct ProgramOptionCase
{
    const char *name;
    QStringList args;
    std::optional<int> code;
    QString output;
};

class ProgramOptions : public ::testing::TestWithParam<ProgramOptionCase>
{
};

TEST_P(ProgramOptions, TheWindowProgramAnswersVersionAndHelpAndLeavesQtItsOwn)
{
    const ProgramOptionCase &c = GetParam();
    QString out;
    QTextStream stream(&out);
    // An answered option gives its exit code; std::nullopt means the options were left unanswered
    // and nothing was printed.
    EXPECT_EQ(AnswerProgramOptions(QStringList{"quorvex"} + c.args, stream), c.code);
    stream.flush();
    if (c.output.isEmpty()) {
        EXPECT_EQ(out, "");
    } else {
        EXPECT_TRUE(out.startsWith(c.output)) << out.toStdString();
    }
}

// Qt options placed before --version do not stop the answer, and "-reverse", though it holds a v,
// is not read as -v.
INSTANTIATE_TEST_SUITE_P(
    CliCommandLine, ProgramOptions,
    ::testing::Values(ProgramOptionCase{"version", {"--version"}, 0, "quorvex " + Version + "\n"},
                      ProgramOptionCase{"short version", {"-v"}, 0, "quorvex " + Version + "\n"},
                      ProgramOptionCase{"version among Qt options", {"-platform", "offscreen", "--version"}, 0,
                                        "quorvex " + Version + "\n"},
                      ProgramOptionCase{"help", {"--help"}, 0, "Usage: quorvex [options]\n"},
                      ProgramOptionCase{"short help", {"-h"}, 0, "Usage: quorvex [options]\n"},
                      ProgramOptionCase{"no options", {}, std::nullopt, ""},
                      ProgramOptionCase{"qt options", {"-platform", "offscreen", "-style", "fusion"}, std::nullopt, ""},
                      ProgramOptionCase{"a qt option with a v in it", {"-reverse"}, std::nullopt, ""}),
    CaseName());

} // namespace
