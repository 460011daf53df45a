#include "app/app_folders.h"
#include "app/ui/application_setup.h"
#include "app/ui/main_window.h"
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
    PrepareApplication();

    TQtMessageBoxes messages;
    TSystemClock clock;
    TSdlAudioDevice audioDevice;
    const std::unique_ptr<IAudioPlayer> audio = makeSdlAudioPlayer(audioDevice);
    const std::unique_ptr<IAudioPlayer> listeningAudio = makeSdlAudioPlayer(audioDevice);
    TQtDocumentOpener opener(messages);
    TfmMain window(messages, clock, *audio, *listeningAudio, opener);
    messages.setParent(&window);
    window.startUp(QCoreApplication::applicationDirPath(), defaultDataFolder());
    window.show();
    return app.exec();
}
