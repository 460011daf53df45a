#pragma once

#include "app/main_state.h"
#include "run/pileup_loader.h"
#include "run/run_controller.h"

class IAudioPlayer;
class IClock;
class IMainView;
class IMessageBoxes;

inline const QString NotAvailableYetText = QStringLiteral("Not available yet");
inline const QString PaperLogStillRunningText =
    QStringLiteral("This paper log is still being recorded -- enter it once the run is over");

// The logic behind the main window: start-up, shut-down, the pileup start
// commands, the run, paper logs and the user options. The window forwards
// its events here and shows what it is told through IMainView.
class TMainController
{
public:
    TMainController(IMainView &view, IMessageBoxes &messages, const IClock &clock, IAudioPlayer &audio);

    TMainState &state() { return m_state; }
    const TMainState &state() const { return m_state; }
    TPileupLoader &loader() { return m_loader; }
    TRunController &run() { return m_run; }

    // The main window's construction, given the two folders.
    void StartUp(const QString &programFolder, const QString &dataFolder);
    // The main window became active: starts the remembered pileup once.
    void Activate();
    // The main window closes: the settings are written.
    bool Close();

    // "Reset User Options".
    void ResetUserOptions();
    // An item of "Enter/Revise Paper Logs".
    void OpenPaperLog(int index);
    // A style chosen from the "Display" menu.
    void ChooseStyle(const QString &style);

private:
    void buildStartMenus();

    TMainState m_state;
    IMainView &m_view;
    IMessageBoxes &m_messages;
    TPileupLoader m_loader;
    TRunController m_run;
};
