/*
 * Runs the command line in-process and captures its exit code and what it wrote to standard output
 * and standard error.
 */
#pragma once

#include "app/cli/cli_command.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// What one in-process run of quorvex-cli gave.
struct CliCapture
{
    int code;
    QString out;
    QString err;
};

inline CliCapture captureCli(const QStringList &args)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = runCli(args, "/nonexistent-program-folder", outStream, errStream);
    // Flushing moves the streams' buffered text into the strings before they are returned.
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}
