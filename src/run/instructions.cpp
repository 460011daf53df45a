/*
 * Fills the instructions box from one of two text files. The file is read again each time it is
 * shown, and the class remembers which of the two is on display so that a switch can toggle it.
 */
#include "instructions.h"

#include "common/text_file.h"
#include "run/run_view.h"

namespace {
QStringList instructionLines(const QString &file)
{
    TTextFile text;
    readTextFile(file, &text);
    return text.lines;
}
} // namespace

void TInstructions::setFiles(const QString &computerInstructFile, const QString &paperInstructFile)
{
    m_computerInstructFile = computerInstructFile;
    m_paperInstructFile = paperInstructFile;
}

void TInstructions::LoadInstructions(IRunView &view, bool isComputerLogging)
{
    view.setInstructionText(instructionLines(isComputerLogging ? m_computerInstructFile : m_paperInstructFile));
    m_showingComputerInstruct = isComputerLogging;
}

QString TInstructions::SwitchInstructions(IRunView &view)
{
    if (m_showingComputerInstruct) {
        m_showingComputerInstruct = false;
        view.setInstructionText(instructionLines(m_paperInstructFile));
        view.setLogInstructCaption(PaperInstructCaption);
        // The returned caption names the text that is not showing: after a switch to paper, the
        // label offers "Computer".
        return QStringLiteral("Computer");
    }
    m_showingComputerInstruct = true;
    view.setInstructionText(instructionLines(m_computerInstructFile));
    view.setLogInstructCaption(ComputerInstructCaption);
    return QStringLiteral("Paper");
}
