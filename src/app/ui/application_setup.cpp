/*
 * Names the application and applies the style named StartUpStyleName.
 */
#include "application_setup.h"

#include "app/ui/styles.h"
#include "app/user_settings.h"

#include <QApplication>

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    ApplyStyle(StartUpStyleName);
}
