#pragma once

#include <QString>

// The two status panels of the define and import dialogs: the length of the
// audio file and the number of calls in the valid-calls file.
namespace FilePanelTexts {
inline const QString NoAudio = QStringLiteral("Audio file does not exist");
inline const QString AudioNotPlayable = QStringLiteral("The audio file cannot be played");
inline const QString NoValidCalls = QStringLiteral("Valid calls file does not exist");
inline const QString ValidCallsUnreadable = QStringLiteral("Valid calls file cannot be read");
} // namespace FilePanelTexts

// True for an absolute path naming an existing file. A path typed into a field
// is never taken relative to wherever the program happens to run.
bool NamesExistingFile(const QString &path);

// The calls of a valid-calls file: its lines that are not empty once the
// blanks around them are removed. -1 when the file cannot be read.
int CountValidCalls(const QString &validCallsFile);

// "There are N calls to copy", or why there is no count.
QString ValidCallsPanelText(const QString &validCallsFile);

// "The audio file is N seconds long", the length rounded up to whole seconds.
QString AudioLengthPanelText(qint64 lengthMs);
