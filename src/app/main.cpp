#include "app/app_folders.h"
#include "app/program_folder.h"
#include "app/ui/main_window.h"
#include "app/ui/styles.h"
#include "common/audio/sdl_audio_device.h"
#include "common/audio/sdl_audio_output.h"
#include "common/audio_player.h"
#include "common/clock.h"
#include "common/ui/qt_document_opener.h"
#include "common/ui/qt_message_boxes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvex"));
    ApplyStyle(QStringLiteral("Sapphire Kamri"));

    TQtMessageBoxes messages;
    TSystemClock clock;
    TSdlAudioDevice audioDevice;
    const std::unique_ptr<IAudioPlayer> audio = makeSdlAudioPlayer(audioDevice);
    const std::unique_ptr<IAudioPlayer> listeningAudio = makeSdlAudioPlayer(audioDevice);
    TQtDocumentOpener opener;
    TfmMain window(messages, clock, *audio, *listeningAudio, opener);
    messages.setParent(&window);
    QString fillError;
    const QString programFolder = PrepareProgramFolder(QCoreApplication::applicationDirPath(), &fillError);
    if (!fillError.isEmpty())
        messages.showError(fillError);
    window.startUp(programFolder, defaultDataFolder());
    window.show();
    return app.exec();
}
