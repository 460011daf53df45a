#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

// Answers the program's own options, -v/--version and -h/--help, on `out`;
// gives the exit code when one was answered, or nothing when the window
// should start. `arguments` begin with the program's name. Options the
// program does not know are left for Qt (such as -platform or -style).
std::optional<int> AnswerProgramOptions(const QStringList &arguments, QTextStream &out);
