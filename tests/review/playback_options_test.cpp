/*
 * Tests the playback options model without a window: the checked and enabled states of its three
 * items, both status texts, the saved flags and the timer interval. Each state is gathered into
 * one Shown value, so a whole state compares in a single assertion and prints readably on failure.
 */
#include "review/playback_options.h"

#include <gtest/gtest.h>

namespace {

// What the menu, the status bar and the flags show, in one comparable value.
struct Shown
{
    bool normal, doubleSpeed, audio, audioEnabled;
    QString speedText, audioText;
    TMorseRaceSettings flags;
    int intervalMs;

    // The defaulted equality compares every member, the flags included.
    bool operator==(const Shown &) const = default;
};

Shown shown(const TPlaybackOptions &o)
{
    return {o.normalSpeed().checked, o.doubleSpeed().checked, o.includeAudioTrack().checked,
            o.includeAudioTrack().enabled, o.speedText(), o.audioText(), o.settings(), o.timerIntervalMs()};
}

// Found by gtest through argument-dependent lookup and used to print both values when a comparison
// fails.
void PrintTo(const Shown &s, std::ostream *os)
{
    *os << "normal=" << s.normal << " double=" << s.doubleSpeed << " audio=" << s.audio << " enabled=" << s.audioEnabled
        << " '" << s.speedText.toStdString() << "' '" << s.audioText.toStdString() << "' flags=" << s.flags.wantsDoubleSpeed
        << s.flags.wantsNormalSpeed << s.flags.wantsAudioTrack << " interval=" << s.intervalMs;
}

// The three states the model reaches: normal silent and normal with audio at 1000 ms, and double
// speed at 500 ms with audio off and disabled.
const Shown NormalSilent{true, false, false, true, "Speed: Normal", "Audio: Off", {false, true, false}, 1000};
const Shown NormalWithAudio{true, false, true, true, "Speed: Normal", "Audio: On", {false, true, true}, 1000};
const Shown Double{false, true, false, false, "Speed: 2 x Normal", "Audio: Off", {true, false, false}, 500};

TEST(PlaybackOptions, StartsAtNormalSpeedWithoutAudio)
{
    const TPlaybackOptions options;
    EXPECT_EQ(shown(options), NormalSilent);
    EXPECT_FALSE(options.includesAudio());
}

TEST(PlaybackOptions, DoubleSpeedSilencesAndDisablesTheAudioAndTogglesBack)
{
    TPlaybackOptions options;
    options.clickIncludeAudioTrack();
    EXPECT_EQ(shown(options), NormalWithAudio);
    EXPECT_TRUE(options.includesAudio());

    options.clickDoubleSpeed();
    EXPECT_EQ(shown(options), Double);
    EXPECT_FALSE(options.includesAudio());

    // A click on the disabled audio item changes nothing.
    options.clickIncludeAudioTrack(); // disabled: the click cannot happen
    EXPECT_EQ(shown(options), Double);

    options.clickDoubleSpeed(); // again: back to normal, audio offered but still off
    EXPECT_EQ(shown(options), NormalSilent);
}

TEST(PlaybackOptions, NormalSpeedClicks)
{
    TPlaybackOptions options;
    options.clickNormalSpeed(); // already checked: stays
    EXPECT_EQ(shown(options), NormalSilent);
    options.clickDoubleSpeed();
    options.clickNormalSpeed();
    EXPECT_EQ(shown(options), NormalSilent);
    options.clickIncludeAudioTrack();
    options.clickIncludeAudioTrack();
    EXPECT_EQ(shown(options), NormalSilent);
}

TEST(PlaybackOptions, SettingsAreShownAsTheRaceWillRun)
{
    struct Case
    {
        TMorseRaceSettings read;
        Shown expected;
    };
    // Conflicting files resolve to normal speed when both speeds or neither are set, and audio
    // read together with double speed is dropped.
    const Case cases[] = {
        {{false, true, false}, NormalSilent},
        {{false, true, true}, NormalWithAudio},
        {{true, false, false}, Double},
        // Hand-edited files: both speeds, neither, or audio at double speed.
        {{true, true, true}, NormalWithAudio},
        {{false, false, false}, NormalSilent},
        {{false, false, true}, NormalWithAudio},
        {{true, false, true}, Double},
    };
    for (const Case &c : cases) {
        TPlaybackOptions options;
        // Starting from double speed shows that applySettings replaces the shown state rather than
        // merging into it.
        options.clickDoubleSpeed(); // whatever was shown before is replaced
        options.applySettings(c.read);
        EXPECT_EQ(shown(options), c.expected) << c.read.wantsDoubleSpeed << c.read.wantsNormalSpeed
                                              << c.read.wantsAudioTrack;
    }
}

} // namespace
