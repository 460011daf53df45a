#include "app/ui/styles.h"
#include "common/ui/chart_panel.h"
#include "common/ui/report_list_view.h"
#include "support/case_name.h"
#include "support/chart_of.h"
#include "support/colour_contrast.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TStyleCase
{
    const char *name;
    // Light text on dark colours.
    bool dark;
};

class StyleTest : public ::testing::TestWithParam<TStyleCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(ApplyStyle(QString::fromUtf8(GetParam().name))); }
};

// Disabled texts and placeholders read as such in every style: plainly
// paler than the enabled text, yet readable on their background.
TEST_P(StyleTest, DisabledTextsAndPlaceholdersAreDimmedButReadable)
{
    const QPalette p = QApplication::palette();
    const struct
    {
        QPalette::ColorRole text, background;
    } pairs[] = {{QPalette::Text, QPalette::Base},
                 {QPalette::WindowText, QPalette::Window},
                 {QPalette::ButtonText, QPalette::Button}};
    for (const auto &pair : pairs) {
        const QColor enabled = p.color(QPalette::Active, pair.text);
        const QColor disabled = p.color(QPalette::Disabled, pair.text);
        const QColor background = p.color(QPalette::Disabled, pair.background);
        EXPECT_GE(contrast(enabled, p.color(QPalette::Active, pair.background)), 4.5) << int(pair.text);
        EXPECT_GE(contrast(disabled, enabled), 1.5) << int(pair.text);
        EXPECT_GE(contrast(disabled, background), 2.2) << int(pair.text);
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        const QColor placeholder = p.color(group, QPalette::PlaceholderText);
        EXPECT_GE(contrast(placeholder, p.color(QPalette::Active, QPalette::Text)), 1.5) << int(group);
        EXPECT_GE(contrast(placeholder, p.color(group, QPalette::Base)), 2.2) << int(group);
    }
}

// The strongest contrast between the indicator's pixels and the colour it
// is drawn on.
double indicatorContrast(QStyle::PrimitiveElement element, const QPalette &palette, QPalette::ColorRole ground)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(palette.color(ground));
    QStyleOptionButton option;
    option.rect = QRect(10, 10, 16, 16);
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    {
        QPainter painter(&image);
        QApplication::style()->drawPrimitive(element, &option, &painter);
    }
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), palette.color(ground)));
    }
    return best;
}

// An unticked check box (in a list or in a window) and an unselected radio
// button have an edge the eye can find.
TEST_P(StyleTest, UntickedIndicatorsAreDrawnVisibly)
{
    const QPalette p = QApplication::palette();
    EXPECT_GE(indicatorContrast(QStyle::PE_IndicatorItemViewItemCheck, p, QPalette::Base), 2.2);
    EXPECT_GE(indicatorContrast(QStyle::PE_IndicatorCheckBox, p, QPalette::Window), 2.2);
    EXPECT_GE(indicatorContrast(QStyle::PE_IndicatorRadioButton, p, QPalette::Window), 2.2);
}

// A chart takes the dark look only in a style with light text on dark
// colours; SlateGray's mid-grey window with black text is a light style.
TEST_P(StyleTest, ChartsTakeTheLookOfTheStyle)
{
    TChartPanel panel(QStringLiteral("chart"));
    TChartData data;
    data.series.append({QStringLiteral("K1ABC"), {{0, 0}, {10, 5}}});
    panel.setChart(data);
    ASSERT_NE(chartOf(&panel), nullptr);
    EXPECT_EQ(chartOf(&panel)->theme() == QChart::ChartThemeDark, GetParam().dark);
}

// A chart already drawn follows a style of the other brightness chosen
// while its window exists (the windows that hold charts stay made).
TEST(ChartStyleTest, ADrawnChartFollowsALaterStyleOfTheOtherBrightness)
{
    ASSERT_TRUE(ApplyStyle(QStringLiteral("Windows10")));
    TChartPanel panel(QStringLiteral("chart"));
    TChartData data;
    data.series.append({QStringLiteral("K1ABC"), {{0, 0}, {10, 5}}});
    panel.setChart(data);
    ASSERT_NE(chartOf(&panel), nullptr);
    EXPECT_EQ(chartOf(&panel)->theme(), QChart::ChartThemeLight);

    ASSERT_TRUE(ApplyStyle(QStringLiteral("Sapphire Kamri")));
    // The application's palette reaches its widgets through posted events.
    QCoreApplication::processEvents();
    ASSERT_NE(chartOf(&panel), nullptr);
    EXPECT_EQ(chartOf(&panel)->theme(), QChart::ChartThemeDark);
    EXPECT_EQ(chartOf(&panel)->series().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Styles, StyleTest,
                         ::testing::Values(TStyleCase{"Amethyst Kamri", true}, TStyleCase{"Sapphire Kamri", true},
                                           TStyleCase{"Slate Classico", false},
                                           TStyleCase{"Smokey Quartz Kamri", true}, TStyleCase{"Windows", false},
                                           TStyleCase{"Windows10", false},
                                           TStyleCase{"Windows10 SlateGray", false}),
                         CaseName());

TEST(Styles, EveryStyleTheMenuOffersCanBeApplied)
{
    EXPECT_EQ(StyleNames(), QStringList({"Amethyst Kamri", "Sapphire Kamri", "Slate Classico", "Smokey Quartz Kamri",
                                         "Windows", "Windows10", "Windows10 SlateGray"}));
    for (const QString &name : StyleNames())
        EXPECT_TRUE(ApplyStyle(name)) << name.toStdString();
    EXPECT_FALSE(ApplyStyle("Chrome Deluxe"));
}

// A list that was on screen before keeps following the style: its window
// is hidden while the player changes the style, and back in a dark style
// the list is dark again.
TEST(Styles, ListsFollowEveryChangeOfStyle)
{
    TReportListView list(QStringLiteral("lvScores"), {QStringLiteral("Event"), QStringLiteral("Winner")});
    list.setRows({{QStringLiteral("Demo Gentle"), QStringLiteral("HB9LUG")}});
    list.resize(300, 200);
    for (const char *style : {"Sapphire Kamri", "Windows10", "Sapphire Kamri", "Slate Classico", "Amethyst Kamri"}) {
        ASSERT_TRUE(ApplyStyle(QString::fromUtf8(style)));
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        const QImage shown = list.viewport()->grab().toImage();
        list.hide();
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 5),
                  QApplication::palette().color(QPalette::Base))
            << style;
    }
}

} // namespace
