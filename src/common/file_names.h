#pragma once

#include <QString>

// True when the text can name one file or folder on every platform the
// program's files travel to: not empty, none of \ / : * ? " < > | or control
// characters, no trailing dot or blank, not "." or "..", and not a device name
// that Windows reserves (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, with or
// without an extension).
bool isPortableFileName(const QString &name);
