#include "app/app_folders.h"
#include "app/ui/main_window.h"
#include "app/ui/styles.h"
#include "common/audio_player.h"
#include "common/clock.h"
#include "common/ui/qt_document_opener.h"
#include "common/ui/qt_message_boxes.h"

#include <QApplication>

namespace {

// Plays nothing; stands in until the real player is wired in.
class TNullAudioPlayer final : public IAudioPlayer
{
public:
    bool open(const QString &, QString *) override { return true; }
    bool isOpen() const override { return true; }
    qint64 lengthMs() const override { return 300000; }
    void setStartMs(qint64) override {}
    void setEndMs(qint64) override {}
    qint64 endMs() const override { return 0; }
    void play() override {}
    bool isPlaying() const override { return false; }
    qint64 positionMs() const override { return 0; }
    void stop() override {}
    void rewind() override {}
    void close() override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvex"));
    ApplyStyle(QStringLiteral("Sapphire Kamri"));

    TQtMessageBoxes messages;
    TSystemClock clock;
    TNullAudioPlayer audio;
    TQtDocumentOpener opener;
    TfmMain window(messages, clock, audio, opener);
    messages.setParent(&window);
    window.startUp(QCoreApplication::applicationDirPath(), defaultDataFolder());
    window.show();
    return app.exec();
}
