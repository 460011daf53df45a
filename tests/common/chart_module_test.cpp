#include "common/ui/chart_module.h"
#include "common/ui/chart_panel.h"
#include "support/module_places.h"
#include "support/temp_tree.h"

#include <QLabel>

#include <gtest/gtest.h>

// The program's side of the chart module. This test program links no Qt
// Charts itself, so it can see when the module brings it in.

namespace {

const QString BuiltModule = QStringLiteral(QUORVEX_TEST_CHART_MODULE);
const QString ModuleFile = QStringLiteral("quorvex-charts.so");

TChartData someChart()
{
    TChartData data;
    data.title = QStringLiteral("Calls over Time");
    data.series.append({QStringLiteral("K1ABC"), {{0, 0}, {10, 5}}, TSeriesLook::Bold});
    data.note = QStringLiteral("Paper runs are left out.");
    return data;
}

#ifdef Q_OS_LINUX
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
    const QStringList programDirs = ProgramFoldersWithModule(tree, BuiltModule);
    ASSERT_EQ(programDirs.size(), 2);
    for (const QString &programDir : programDirs) {
        TChartModule module(TChartModule::CandidatePaths(programDir));
        TChartPanel panel(QStringLiteral("chart"), module);
        panel.setChart(someChart());
        EXPECT_TRUE(module.isLoaded()) << programDir.toStdString();
        ASSERT_NE(panel.canvas(), nullptr) << programDir.toStdString();
        EXPECT_EQ(qobject_cast<QLabel *>(panel.canvas()), nullptr) << programDir.toStdString();
        QString error;
        const QString saved = panel.savePng(tree.path("pictures"), QStringLiteral("chart.png"), &error);
        EXPECT_EQ(saved, tree.path("pictures/chart.png")) << error.toStdString();
        EXPECT_TRUE(tree.readBytes("pictures/chart.png").startsWith("\x89PNG")) << programDir.toStdString();
    }
}

class ChartModuleWithout : public ::testing::TestWithParam<TNoModuleCase>
{
};

TEST_P(ChartModuleWithout, ThePanelSaysWhyInPlaceOfTheChartAndSavesNoPicture)
{
    TempTree tree;
    const QString where = GetParam().make(tree, ModuleFile, QStringLiteral(QUORVEX_TEST_OTHER_SHARED_OBJECT));
    TChartModule module({where});
    // Two panels, the second after the module failed to load for the first.
    for (const char *name : {"chCalls", "chPractice"}) {
        TChartPanel panel(QString::fromLatin1(name), module);
        panel.setChart(someChart());
        panel.setChart(someChart());
        const auto *problem = qobject_cast<QLabel *>(panel.canvas());
        ASSERT_NE(problem, nullptr) << name;
        EXPECT_TRUE(problem->text().startsWith("The chart cannot be drawn: ")) << problem->text().toStdString();
        EXPECT_TRUE(problem->text().contains(GetParam().reason(ModuleFile, "QuorvexCreateChartCanvas")))
            << problem->text().toStdString();
        EXPECT_EQ(panel.note()->text(), "Paper runs are left out.");
        EXPECT_TRUE(panel.pngBytes().isEmpty());

        QString error;
        EXPECT_EQ(panel.savePng(tree.path("pictures"), QStringLiteral("chart.png"), &error), QString());
        EXPECT_EQ(error, problem->text());
        EXPECT_FALSE(tree.exists("pictures")) << name;
    }
    EXPECT_FALSE(module.isLoaded());
}

// The shared object without the entry is Qt Core, already loaded.
INSTANTIATE_TEST_SUITE_P(Cases, ChartModuleWithout, ::testing::ValuesIn(NoModuleCases), NoModuleCaseName);

} // namespace
