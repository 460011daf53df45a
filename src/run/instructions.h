#pragma once

#include <QString>

class IMainView;
struct TMainState;

// Fills the instructions box with the text for the logging method in force.
void LoadInstructions(TMainState &state, IMainView &view);

// The other instruction text (the "Paper"/"Computer" label); gives the
// label's new caption. The logging method itself does not change.
QString SwitchInstructions(TMainState &state, IMainView &view);
