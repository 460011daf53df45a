#include "audio_test_files.h"
#include "audio/audio_module.h"
#include "support/module_places.h"
#include "support/temp_tree.h"


#include <gtest/gtest.h>

// The program's side of the sound module. This test program links no sound
// library itself, so it can see when the module brings them in.

namespace {

const QString BuiltModule = QStringLiteral(QUORVEX_TEST_AUDIO_MODULE);
const QString ModuleFile = QStringLiteral("quorvex-sdl-audio.so");

bool soundLibrariesLoaded()
{
    return mapped("libSDL2_mixer");
}

#ifdef Q_OS_LINUX
TEST(AudioModule, TheSoundLibrariesComeWithTheFirstFilePlayed)
{
    TempTree tree;
    const QString wav = tree.writeBytes("pileup.wav", wavBytes({8000, 1, 16, 24000, false, -1}));
    QStringList notices;
    // The first place holds no module; the second does.
    TAudioModule module({tree.path("missing/quorvex-sdl-audio.so"), BuiltModule},
                        [&notices](const QString &text) { notices << text; });
    auto player = makeModuleAudioPlayer(module);
    auto listening = makeModuleAudioPlayer(module);
    if (mapped("quorvex-sdl-audio.so"))
        GTEST_SKIP() << "an earlier test in this process has loaded a sound module";
    EXPECT_FALSE(soundLibrariesLoaded());

    QString error;
    ASSERT_TRUE(player->open(wav, &error)) << error.toStdString();
    EXPECT_TRUE(module.isLoaded());
    EXPECT_TRUE(soundLibrariesLoaded());
    EXPECT_EQ(player->lengthMs(), 3000);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    ASSERT_TRUE(listening->open(wav, &error)) << error.toStdString();
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u'\n').toStdString();
}
#endif

// The program finds the module beside it (the build and portable folders) and
// in the library folder of an installation under the same prefix.
TEST(AudioModule, IsFoundBesideTheProgramAndWhereItIsInstalled)
{
    TempTree tree;
    const QStringList programDirs = ProgramFoldersWithModule(tree, BuiltModule);
    ASSERT_EQ(programDirs.size(), 2);
    for (const QString &programDir : programDirs) {
        QStringList notices;
        TAudioModule module(TAudioModule::CandidatePaths(programDir), [&notices](const QString &text) { notices << text; });
        EXPECT_NE(module.makeOutput(), nullptr) << programDir.toStdString();
        EXPECT_TRUE(module.isLoaded()) << programDir.toStdString();
        EXPECT_TRUE(notices.isEmpty()) << notices.join(u'\n').toStdString();
    }
}

class AudioModuleWithout : public ::testing::TestWithParam<TNoModuleCase>
{
};

TEST_P(AudioModuleWithout, ItSaysSoOnceAndPlayersKeepTimeSilently)
{
    TempTree tree;
    const QString wav = tree.writeBytes("pileup.wav", wavBytes({8000, 1, 16, 16000, false, -1}));
    const QString where = GetParam().make(tree, ModuleFile, QStringLiteral(QUORVEX_TEST_OTHER_SHARED_OBJECT));
    QStringList notices;
    TAudioModule module({where}, [&notices](const QString &text) { notices << text; });
    auto player = makeModuleAudioPlayer(module);
    auto listening = makeModuleAudioPlayer(module);
    for (IAudioPlayer *each : {player.get(), listening.get()}) {
        QString error;
        ASSERT_TRUE(each->open(wav, &error)) << error.toStdString();
        EXPECT_EQ(each->lengthMs(), 2000);
        each->play();
        EXPECT_TRUE(each->isPlaying());
        each->stop();
    }
    EXPECT_FALSE(module.isLoaded());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(QStringLiteral("the audio plays silently"))) << notices.first().toStdString();
    EXPECT_TRUE(notices.first().contains(GetParam().reason(ModuleFile, "QuorvexCreateAudioBackend")))
        << notices.first().toStdString();
}

// The shared object without the entry is one of the sound libraries.
INSTANTIATE_TEST_SUITE_P(Cases, AudioModuleWithout, ::testing::ValuesIn(NoModuleCases), NoModuleCaseName);

} // namespace
