#include "app/ui/application_setup.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// A display name given to the application is added to every window title
// ("... — Quorvex"). The display name follows the application name only
// while none was given, which is what this looks at.
TEST(ApplicationSetup, WindowTitlesGetNoSuffix)
{
    PrepareApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), "Quorvex");
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    QCoreApplication::setApplicationName(QStringLiteral("Quorvex"));
}

} // namespace
