#pragma once

#include <QIcon>

// The program's icon at the sizes window managers ask for (16 to 256 pixels),
// from pixels built into the program.
QIcon ProgramWindowIcon();
