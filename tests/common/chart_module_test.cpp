#include "common/ui/chart_module.h"
#include "common/ui/chart_panel.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

// The program's side of the chart module. This test program links no Qt
// Charts itself, so it can see when the module brings it in.

namespace {

const QString BuiltModule = QStringLiteral(QUORVEX_TEST_CHART_MODULE);

TChartData someChart()
{
    TChartData data;
    data.title = QStringLiteral("Calls over Time");
    data.series.append({QStringLiteral("K1ABC"), {{0, 0}, {10, 5}}, TSeriesLook::Bold});
    data.note = QStringLiteral("Paper runs are left out.");
    return data;
}

#ifdef Q_OS_LINUX
bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(library);
}

bool qtChartsLoaded()
{
    return mapped("libQt6Charts");
}

TEST(ChartModule, QtChartsComesWithTheFirstChartDrawn)
{
    if (mapped("quorvex-charts.so"))
        GTEST_SKIP() << "an earlier test in this process has loaded a chart module";
    // The program's module, which the tests' main points at the build folder's.
    TChartPanel panel(QStringLiteral("chart"));
    EXPECT_EQ(panel.canvas(), nullptr);
    EXPECT_FALSE(qtChartsLoaded());

    panel.setChart(someChart());
    EXPECT_TRUE(TChartModule::Program().isLoaded());
    EXPECT_TRUE(qtChartsLoaded());
    ASSERT_NE(panel.canvas(), nullptr);
    EXPECT_EQ(panel.canvas()->objectName(), "chartView");
    EXPECT_EQ(panel.note()->text(), "Paper runs are left out.");
    EXPECT_TRUE(panel.pngBytes().startsWith("\x89PNG"));
}
#endif

// The program finds the module beside it (the build and portable folders) and
// in the library folder of an installation under the same prefix.
TEST(ChartModule, IsFoundBesideTheProgramAndWhereItIsInstalled)
{
    TempTree tree;
    const QString installed = tree.path(QStringLiteral("usr/" QUORVEX_MODULE_INSTALL_DIR "/quorvex-charts.so"));
    for (const QString &copy : {tree.path("portable/quorvex-charts.so"), installed}) {
        QDir().mkpath(QFileInfo(copy).path());
        ASSERT_TRUE(QFile::copy(BuiltModule, copy));
    }
    tree.makeFolder("usr/bin");
    for (const char *programDir : {"portable", "usr/bin"}) {
        TChartModule module(TChartModule::CandidatePaths(tree.path(programDir)));
        TChartPanel panel(QStringLiteral("chart"), module);
        panel.setChart(someChart());
        EXPECT_TRUE(module.isLoaded()) << programDir;
        ASSERT_NE(panel.canvas(), nullptr) << programDir;
        EXPECT_EQ(qobject_cast<QLabel *>(panel.canvas()), nullptr) << programDir;
        QString error;
        const QString saved = panel.savePng(tree.path("pictures"), QStringLiteral("chart.png"), &error);
        EXPECT_EQ(saved, tree.path("pictures/chart.png")) << error.toStdString();
        EXPECT_TRUE(tree.readBytes("pictures/chart.png").startsWith("\x89PNG")) << programDir;
    }
}

struct TNoModuleCase
{
    const char *label;
    // Makes what lies where the module should be; gives its path.
    QString (*make)(TempTree &tree);
    // What the panel's text names.
    const char *reason;
};

class ChartModuleWithout : public ::testing::TestWithParam<TNoModuleCase>
{
};

TEST_P(ChartModuleWithout, ThePanelSaysWhyInPlaceOfTheChartAndSavesNoPicture)
{
    TempTree tree;
    const QString where = GetParam().make(tree);
    TChartModule module({where});
    // Two panels, the second after the module failed to load for the first.
    for (const char *name : {"chCalls", "chPractice"}) {
        TChartPanel panel(QString::fromLatin1(name), module);
        panel.setChart(someChart());
        panel.setChart(someChart());
        const auto *problem = qobject_cast<QLabel *>(panel.canvas());
        ASSERT_NE(problem, nullptr) << name;
        EXPECT_TRUE(problem->text().startsWith("The chart cannot be drawn: ")) << problem->text().toStdString();
        EXPECT_TRUE(problem->text().contains(QString::fromLatin1(GetParam().reason))) << problem->text().toStdString();
        EXPECT_EQ(panel.note()->text(), "Paper runs are left out.");
        EXPECT_TRUE(panel.pngBytes().isEmpty());

        QString error;
        EXPECT_EQ(panel.savePng(tree.path("pictures"), QStringLiteral("chart.png"), &error), QString());
        EXPECT_EQ(error, problem->text());
        EXPECT_FALSE(tree.exists("pictures")) << name;
    }
    EXPECT_FALSE(module.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartModuleWithout,
    ::testing::Values(
        TNoModuleCase{"Missing", [](TempTree &tree) { return tree.path("quorvex-charts.so"); }, "no quorvex-charts.so in"},
        TNoModuleCase{"AFolder", [](TempTree &tree) { return tree.makeFolder("quorvex-charts.so"); }, "no quorvex-charts.so in"},
        TNoModuleCase{"AFifo", [](TempTree &tree) { return tree.makeFifo("quorvex-charts.so"); }, "no quorvex-charts.so in"},
        TNoModuleCase{"NotAnObject", [](TempTree &tree) { return tree.writeBytes("quorvex-charts.so", "not a shared object\n"); },
                      "quorvex-charts.so"},
        // A shared object without the entry (Qt Core, already loaded).
        TNoModuleCase{"WithoutTheEntry", [](TempTree &) { return QStringLiteral(QUORVEX_TEST_OTHER_SHARED_OBJECT); },
                      "no QuorvexCreateChartCanvas in"}),
    [](const ::testing::TestParamInfo<TNoModuleCase> &info) { return std::string(info.param.label); });

} // namespace
