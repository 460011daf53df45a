#include "instructions.h"

#include "app/main_state.h"
#include "app/main_view.h"
#include "common/text_file.h"

namespace {
QStringList instructionLines(const QString &file)
{
    TTextFile text;
    readTextFile(file, &text);
    return text.lines;
}
} // namespace

void LoadInstructions(TMainState &state, IMainView &view)
{
    const bool computer = state.settings.isComputerLogging;
    view.setInstructionText(
        instructionLines(computer ? state.folders.computerInstructFile : state.folders.paperInstructFile));
    state.showingComputerInstruct = computer;
}

QString SwitchInstructions(TMainState &state, IMainView &view)
{
    if (state.showingComputerInstruct) {
        state.showingComputerInstruct = false;
        view.setInstructionText(instructionLines(state.folders.paperInstructFile));
        view.setLogInstructCaption(QStringLiteral("Instructions for Paper Logging"));
        return QStringLiteral("Computer");
    }
    state.showingComputerInstruct = true;
    view.setInstructionText(instructionLines(state.folders.computerInstructFile));
    view.setLogInstructCaption(QStringLiteral("Instructions for Computer Logging"));
    return QStringLiteral("Paper");
}
