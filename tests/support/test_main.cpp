#include <gtest/gtest.h>

#ifdef QUORVEX_WIDGET_TESTS
#include "common/ui/chart_module.h"

#include <QApplication>
#else
#include <QCoreApplication>
#endif

// One main for every test program: Qt needs its application object.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Every test runs without a sound device. (Set here rather than as a test
    // property: discovered tests take their properties as name/value pairs,
    // and a list of two variables would split into a pair of its own.)
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
#ifdef QUORVEX_WIDGET_TESTS
    // Widget tests never need a display, also when ctest lists them at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TChartModule::SetProgramCandidates({QStringLiteral(QUORVEX_TEST_CHART_MODULE)});
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
