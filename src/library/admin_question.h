#pragma once

#include <QString>

class IMessageBoxes;

namespace AdminTexts {
inline const QString Question = QStringLiteral("Is the program running as admin?");
inline const QString Restart = QStringLiteral("You will need to restart the program running as admin");
} // namespace AdminTexts

// True when a file can be created in the folder (a probe file is made and
// removed at once). The user's word alone is not enough: on a folder that
// cannot be written, defining or importing would fail half-way.
bool CanWriteInFolder(const QString &folder);

// The question asked before a pileup is written beside the program. Yes goes
// on only when the program folder can really be written; No, and a Yes that
// the folder contradicts, tell the user to restart as admin.
bool ConfirmRunningAsAdmin(IMessageBoxes &messages, const QString &programFolder);
