/*
 * Starts the desktop program. Command-line options are answered first. Then the Qt application and
 * its style are set up, and the message boxes, system clock, two audio players on one device and
 * the document opener are made and handed to the main window. The window starts up from the
 * program's folder and the default data folder before the event loop runs.
 */
#include "app/app_folders.h"
#include "app/program_options.h"
#include "app/ui/main_window.h"
#include "app/ui/styles.h"
#include "common/audio/sdl_audio_device.h"
#include "common/audio/sdl_audio_output.h"
#include "common/audio_player.h"
#include "common/clock.h"
#include "common/ui/qt_document_opener.h"
#include "common/ui/qt_message_boxes.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Answered before the window system starts, so that they work without a display.
    {
        // The list includes argv[0] and is decoded with the local 8-bit encoding. When
        // AnswerProgramOptions returns a code, the program exits with it before any QApplication
        // exists.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QTextStream out(stdout);
        if (const std::optional<int> code = AnswerProgramOptions(arguments, out))
            return *code;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvex"));
    ApplyStyle(QStringLiteral("Sapphire Kamri"));

    TQtMessageBoxes messages;
    TSystemClock clock;
    TSdlAudioDevice audioDevice;
    // Both players are made on the same device. One is passed to the window as the audio and the
    // other as the listening audio.
    const std::unique_ptr<IAudioPlayer> audio = makeSdlAudioPlayer(audioDevice);
    const std::unique_ptr<IAudioPlayer> listeningAudio = makeSdlAudioPlayer(audioDevice);
    TQtDocumentOpener opener;
    TfmMain window(messages, clock, *audio, *listeningAudio, opener);
    // The message boxes can only be given the window as parent once the window exists.
    messages.setParent(&window);
    window.startUp(QCoreApplication::applicationDirPath(), defaultDataFolder());
    window.show();
    return app.exec();
}
