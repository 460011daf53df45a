/*
 * Tests the Morse table, the dit timing of key-downs, and the audio the renderer makes. Patterns
 * must map back to their characters, and key-down positions must follow the standard dit, dah and
 * gap lengths. Positions turned into samples must not drift. A single station, rendered alone and
 * decoded through ToneMarks and DecodeMarks, must give back its text and element lengths. The edge
 * test checks that a lone dit rises and falls smoothly.
 */
#include "library/generator/morse_code.h"
#include "library/generator/pileup_renderer.h"
#include "morse_decoder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

TEST(MorseCode, EveryPatternLeadsBackToItsCharacter)
{
    // 26 letters, ten digits and four signs.
    const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/?=.");
    QStringList patterns;
    for (const QChar c : characters) {
        const QString pattern = MorsePattern(c);
        // Every pattern is one to six dots or dashes.
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[.-]{1,6}$")).match(pattern).hasMatch()) << c.toLatin1();
        EXPECT_EQ(CharacterForPattern(pattern), c);
        // No two characters share a pattern.
        EXPECT_FALSE(patterns.contains(pattern)) << c.toLatin1();
        patterns << pattern;
    }
    // Lower case maps like upper case.
    EXPECT_EQ(MorsePattern(u'k'), "-.-");
    // An unsupported character has no pattern, and an unknown pattern gives a null character.
    EXPECT_TRUE(MorsePattern(u'#').isEmpty());
    EXPECT_TRUE(CharacterForPattern("......-").isNull());
}

TEST(MorseCode, KeyDownsKeepTheStandardTiming)
{
    int total = 0;
    // PARIS is the standard word: 43 dits, 50 with the gap to the next word.
    MorseKeyDowns("PARIS", &total);
    EXPECT_EQ(total, 43);
    MorseKeyDowns("PARIS PARIS", &total);
    // 43 + 7 + 43: the word gap counts between words but not after the last one.
    EXPECT_EQ(total, 93);
    MorseKeyDowns("  PARIS   PARIS ", &total);
    // Leading, trailing and repeated spaces add no time.
    EXPECT_EQ(total, 93);

    const QList<TKeyDown> keyDowns = MorseKeyDowns("ET E", &total);
    ASSERT_EQ(keyDowns.size(), 3);
    EXPECT_EQ(keyDowns[0].startDit, 0);
    EXPECT_EQ(keyDowns[0].lengthDits, 1);
    EXPECT_EQ(keyDowns[1].startDit, 4); // a dit, then a letter gap of three
    EXPECT_EQ(keyDowns[1].lengthDits, 3);
    EXPECT_EQ(keyDowns[2].startDit, 14); // the dah ends at 7, then a word gap of seven
    // The total ends with the last dit, at 15, with no gap after it.
    EXPECT_EQ(total, 15);
}

TEST(MorseCode, KeyDownSpansAreRoundedFromTheStartSoTheyNeverDrift)
{
    TTransmission transmission;
    transmission.text = QStringLiteral("PARIS PARIS PARIS");
    // A dit is 1.2/wpm seconds, so 8000 × 1.2 / 23 = 9600/23 samples.
    transmission.wpm = 23; // a dit is 417.39 samples at 8000 Hz
    transmission.startSample = 1000;
    const QList<TKeyDownSpan> spans = KeyDownSpans(transmission, 8000);
    const QList<TKeyDown> keyDowns = MorseKeyDowns(transmission.text);
    ASSERT_EQ(spans.size(), keyDowns.size());
    for (qsizetype i = 0; i < spans.size(); ++i) {
        // Exact positions come from each key-down's start dit, so staying within half a sample of
        // them shows the spans don't add up rounded lengths.
        const double exactStart = 1000 + keyDowns[i].startDit * 9600.0 / 23;
        const double exactEnd = exactStart + keyDowns[i].lengthDits * 9600.0 / 23;
        EXPECT_LE(std::abs(spans[i].start - exactStart), 0.5) << i;
        EXPECT_LE(std::abs(spans[i].end - exactEnd), 0.5) << i;
    }
}

struct StationCase
{
    const char *text;
    int wpm;
    int pitchHz;
    int noiseLevel;
};

void PrintTo(const StationCase &c, std::ostream *os)
{
    *os << c.text << " at " << c.wpm << " WPM";
}

class SingleStation : public ::testing::TestWithParam<StationCase>
{
};

// One station rendered alone, heard back through a Goertzel filter at its
// pitch: the text and the length of every part of the code come back.
TEST_P(SingleStation, DecodesBackToItsCallWithTheRightTiming)
{
    const StationCase &c = GetParam();
    TTransmission transmission;
    transmission.text = QString::fromLatin1(c.text);
    transmission.callIndex = 0;
    transmission.pitchHz = c.pitchHz;
    transmission.wpm = c.wpm;
    // Half a second (4000 samples) of silence before the text and after it.
    transmission.level = 6000;
    transmission.startSample = 4000;
    int dits = 0;
    MorseKeyDowns(transmission.text, &dits);
    // The end comes from the dit count, so the plan covers the whole text.
    transmission.endSample = transmission.startSample + DitsToSamples(dits, c.wpm, 8000);

    TPileupPlan plan;
    plan.lengthSamples = transmission.endSample + 4000;
    plan.noiseLevel = c.noiseLevel;
    // The call is the text's first word.
    plan.calls << transmission.text.section(u' ', 0, 0);
    plan.transmissions << transmission;
    const std::vector<qint16> samples = RenderPileup(plan, TSeededRandom(7));
    ASSERT_EQ(qint64(samples.size()), plan.lengthSamples);

    const int block = 16; // 2 ms
    const TDecodedMorse decoded =
        DecodeMarks(ToneMarks(samples, 0, plan.lengthSamples, c.pitchHz, 8000, block), 2.0);
    EXPECT_EQ(decoded.text.toStdString(), transmission.text.toStdString());

    // A dit in milliseconds is 1200/wpm, for example 60 ms at 20 WPM.
    const double dit = 1200.0 / c.wpm;
    const auto near = [dit](double measured, double dits) {
        // The allowance is 3 ms plus 5%, for example a 45 WPM dah of 80 ms may be off by 7 ms.
        return std::abs(measured - dits * dit) <= 3.0 + 0.05 * dits * dit;
    };
    QString code;
    for (const QChar character : transmission.text)
        code += MorsePattern(character);
    // Dit and dah averages are checked only when the code holds that element, since an absent kind
    // averages to 0.
    if (code.contains(u'.')) {
        EXPECT_PRED2(near, decoded.ditMs, 1);
    }
    if (code.contains(u'-')) {
        EXPECT_PRED2(near, decoded.dahMs, 3);
    }
    EXPECT_PRED2(near, decoded.elementGapMs, 1);
    EXPECT_PRED2(near, decoded.letterGapMs, 3);
    // A word gap exists only when the text has a space.
    if (transmission.text.contains(u' ')) {
        EXPECT_PRED2(near, decoded.wordGapMs, 7);
    }
}

// Speeds from 20 to 45 WPM, several pitches, and noise levels from 0 to 5.
INSTANTIATE_TEST_SUITE_P(Stations, SingleStation,
                         ::testing::Values(StationCase{"K1ABC", 20, 400, 0}, StationCase{"DL2XYZ DL2XYZ", 28, 650, 3},
                                           StationCase{"JA1QRP", 38, 900, 3}, StationCase{"9A2AA 9A2AA", 45, 550, 5},
                                           StationCase{"M0TOM", 25, 700, 2}, StationCase{"CQ TEST", 24, 620, 1}));

TEST(PileupAudio, EdgesAreShapedWithoutClicks)
{
    // A lone dit with no noise: silence, a smooth rise, the full level, a
    // smooth fall, silence.
    TTransmission transmission;
    transmission.text = QStringLiteral("E");
    transmission.pitchHz = 500; // 16 samples a period
    transmission.wpm = 20;      // a 480-sample dit
    transmission.level = 8000;
    transmission.startSample = 800;
    transmission.endSample = 1280;
    TPileupPlan plan;
    plan.lengthSamples = 2400;
    plan.transmissions << transmission;
    const std::vector<qint16> samples = RenderPileup(plan, TSeededRandom(1));

    // Outside the key-down, widened by half the edge length on each side, the output must be
    // exactly silent.
    const qint64 halfEdge = 8000 * PileupEdgeMs / 1000 / 2;
    for (qint64 n = 0; n < plan.lengthSamples; ++n) {
        if (n < 800 - halfEdge || n >= 1280 + halfEdge) {
            EXPECT_EQ(samples[size_t(n)], 0) << n;
        }
    }
    // The peak of each period of the tone.
    const auto peakOfPeriod = [&samples](qint64 from) {
        int peak = 0;
        for (qint64 n = from; n < from + 16; ++n)
            peak = std::max(peak, std::abs(int(samples[size_t(n)])));
        return peak;
    };
    // The period from 796 to 811 holds the key-down edge at 800. The periods before and after it
    // are mostly silent and mostly at full level, and the falling ones mirror them around 1280.
    const int rising[] = {peakOfPeriod(780), peakOfPeriod(796), peakOfPeriod(812)};
    const int falling[] = {peakOfPeriod(1284), peakOfPeriod(1268), peakOfPeriod(1252)};
    // Half the level is reached inside the period around the key's edge.
    EXPECT_LT(rising[0], 4000);
    EXPECT_GT(rising[1], 4000);
    EXPECT_LT(rising[1], rising[2]);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(falling[i], rising[i], 800) << i;
    // The period from 1032 is in the middle of the dit, so it is at full level.
    EXPECT_NEAR(peakOfPeriod(1032), 8000, 10);
    // No step between neighbouring samples is steeper than the full tone's.
    const int steepest = int(8000 * 2 * M_PI * 500 / 8000) + 2;
    for (qint64 n = 1; n < plan.lengthSamples; ++n)
        EXPECT_LE(std::abs(samples[size_t(n)] - samples[size_t(n - 1)]), steepest) << n;
}

} // namespace
