#pragma once

#include <QString>

// Copies a file byte for byte, replacing the target. The copy is written to a
// temporary file and renamed over the target, so a failed copy never leaves
// half a file, and it keeps the source's modification time, as a copy on
// Windows does: the pileup's audio and valid-calls files are chosen by that
// time, so a copied pileup must choose the same ones. Gives false and an
// error text when the source cannot be read or the target written.
bool copyFileReplacing(const QString &source, const QString &target, QString *error = nullptr);
