#include "audio_module.h"

#include "media_player.h"
#include "common/module_library.h"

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
    return ModuleCandidatePaths(programDir, QStringLiteral(QUORVEX_AUDIO_MODULE_FILE));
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
    if (const auto create = reinterpret_cast<CreateAudioBackendFunction>(
            LoadModuleEntry(m_library, m_candidates, CreateAudioBackendSymbol, &problem))) {
        m_backend.reset(create(m_notice));
        return;
    }
    m_notice(QString::fromLatin1(MissingNotice).arg(problem));
}

std::unique_ptr<IAudioPlayer> makeModuleAudioPlayer(TAudioModule &module)
{
    return std::make_unique<TMediaPlayer>(std::make_unique<TModuleAudioOutput>(module),
                                          std::make_unique<TSteadyPlaybackClock>());
}
