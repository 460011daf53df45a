#include "audio_module.h"

#include "media_player.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Takes its output from the module at the first file it loads; without a
// module it "loads" every file and sounds none, so the player keeps time.
class TModuleAudioOutput final : public IAudioOutput
{
public:
    explicit TModuleAudioOutput(TAudioModule &module) : m_module(module) {}

    bool load(const QString &file, QString *error) override
    {
        if (!m_asked) {
            m_asked = true;
            m_output = m_module.makeOutput();
        }
        return m_output ? m_output->load(file, error) : true;
    }
    void unload() override
    {
        if (m_output)
            m_output->unload();
    }
    void start(qint64 fromMs) override
    {
        if (m_output)
            m_output->start(fromMs);
    }
    void halt() override
    {
        if (m_output)
            m_output->halt();
    }

private:
    TAudioModule &m_module;
    bool m_asked = false;
    std::unique_ptr<IAudioOutput> m_output;
};

} // namespace

const char *const TAudioModule::MissingNotice = "Quorvex: the sound module could not be loaded (%1); the audio plays silently.";

TAudioModule::TAudioModule(QStringList candidates, IAudioBackend::Notice notice)
    : m_candidates(std::move(candidates)), m_notice(notice ? std::move(notice) : IAudioBackend::Notice(WriteAudioNoticeToStandardError))
{
}

// The backend closes the device; the library itself stays loaded until the
// program ends, as outputs' code lives in it.
TAudioModule::~TAudioModule() = default;

QStringList TAudioModule::CandidatePaths(const QString &programDir)
{
    const QString file = QStringLiteral(QUORVEX_AUDIO_MODULE_FILE);
    return {QDir(programDir).filePath(file),
            QDir::cleanPath(QDir(programDir).filePath(QStringLiteral("../" QUORVEX_AUDIO_MODULE_INSTALL_DIR "/") + file))};
}

std::unique_ptr<IAudioOutput> TAudioModule::makeOutput()
{
    if (!m_tried) {
        m_tried = true;
        load();
    }
    return m_backend ? m_backend->makeOutput() : nullptr;
}

void TAudioModule::load()
{
    QString problem;
    for (const QString &path : m_candidates) {
        // A path that is not a file (nothing there, a folder) is not worth
        // the loader's message.
        if (!QFileInfo(path).isFile())
            continue;
        m_library.setFileName(path);
        if (!m_library.load()) {
            problem = m_library.errorString();
            continue;
        }
        if (const auto create = reinterpret_cast<CreateAudioBackendFunction>(m_library.resolve(CreateAudioBackendSymbol))) {
            m_backend.reset(create(m_notice));
            return;
        }
        problem = QStringLiteral("no %1 in %2").arg(QString::fromLatin1(CreateAudioBackendSymbol), QDir::toNativeSeparators(path));
        m_library.unload();
    }
    if (problem.isEmpty()) {
        QStringList folders;
        for (const QString &path : m_candidates)
            folders << QDir::toNativeSeparators(QFileInfo(path).path());
        problem = QStringLiteral("no %1 in %2").arg(QStringLiteral(QUORVEX_AUDIO_MODULE_FILE), folders.join(QStringLiteral(" or ")));
    }
    m_notice(QString::fromLatin1(MissingNotice).arg(problem));
}

std::unique_ptr<IAudioPlayer> makeModuleAudioPlayer(TAudioModule &module)
{
    return std::make_unique<TMediaPlayer>(std::make_unique<TModuleAudioOutput>(module),
                                          std::make_unique<TSteadyPlaybackClock>());
}
