#include "app/app_folders.h"
#include "app/program_folder.h"
#include "app/program_options.h"
#include "app/ui/application_setup.h"
#include "app/ui/first_show_exit.h"
#include "app/ui/font_configuration.h"
#include "app/ui/main_window.h"
#include "app/ui/window_icon.h"
#include "audio/audio_module.h"
#include "audio/audio_player.h"
#include "common/background_task.h"
#include "common/clock.h"
#include "common/ui/qt_document_opener.h"
#include "common/ui/qt_message_boxes.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered before the window system starts, so that they work without a display.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QTextStream out(stdout);
        if (const std::optional<int> code = AnswerProgramOptions(arguments, out))
            return *code;
    }

    // The font configuration loads while the window system connects (see
    // LoadFontConfiguration); the window waits for it before its first text.
    TBackgroundTask fontConfiguration(LoadFontConfiguration);
    QApplication app(argc, argv);
    PrepareApplication();
    // Ties the windows to the menu entry (Wayland) and gives them its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.tavrik.Quorvex"));
    QApplication::setWindowIcon(ProgramWindowIcon());

    TQtMessageBoxes messages;
    TSystemClock clock;
    TAudioModule audioModule(TAudioModule::CandidatePaths(QCoreApplication::applicationDirPath()));
    const std::unique_ptr<IAudioPlayer> audio = makeModuleAudioPlayer(audioModule);
    const std::unique_ptr<IAudioPlayer> listeningAudio = makeModuleAudioPlayer(audioModule);
    TQtDocumentOpener opener(messages);
    fontConfiguration.wait();
    TfmMain window(messages, clock, *audio, *listeningAudio, opener);
    messages.setParent(&window);
    QString fillError;
    const QString programFolder = PrepareProgramFolder(QCoreApplication::applicationDirPath(), &fillError);
    if (!fillError.isEmpty())
        messages.showError(fillError);
    window.startUp(programFolder, defaultDataFolder());
    ExitAfterFirstShowWhenMeasuring(window);
    window.show();
    return app.exec();
}
