#pragma once

#include <QString>

class IRunView;

// The instructions box: the text for computer or for paper logging, from the
// two instruction files. It keeps which of the two it shows.
class TInstructions
{
public:
    void setFiles(const QString &computerInstructFile, const QString &paperInstructFile);

    // Fills the box with the text for the logging method.
    void LoadInstructions(IRunView &view, bool isComputerLogging);

    // The other instruction text (the "Paper"/"Computer" label); gives the
    // label's new caption. The logging method itself does not change.
    QString SwitchInstructions(IRunView &view);

    bool showingComputerInstruct() const { return m_showingComputerInstruct; }

private:
    QString m_computerInstructFile;
    QString m_paperInstructFile;
    bool m_showingComputerInstruct = true;
};

inline const QString ComputerInstructCaption = QStringLiteral("Instructions for Computer Logging");
inline const QString PaperInstructCaption = QStringLiteral("Instructions for Paper Logging");
