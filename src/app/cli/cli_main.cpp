/*
 * Starts quorvex-cli: it passes Qt's arguments, without the executable, to runCli together with
 * streams on stdout and stderr, and returns runCli's exit code.
 */
#include "cli_command.h"

#include "app/program_folder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    // runCli calls this only for a command run without --program-folder. A problem preparing the
    // folder is printed, but the folder is still returned.
    const auto programFolder = [&err] {
        QString fillError;
        const QString folder = PrepareProgramFolder(QCoreApplication::applicationDirPath(), &fillError);
        if (!fillError.isEmpty())
            err << "quorvex-cli: " << fillError << '\n';
        return folder;
    };
    const int code = runCli(arguments, programFolder, out, err);
    // QTextStream buffers its text, so both streams are flushed before main returns.
    out.flush();
    err.flush();
    return code;
}
