#include "main_window.h"

#include "common/date_time.h"

#include <QCoreApplication>
#include <QFileInfo>

QString MainWindowTitle(const QString &executablePath)
{
    QDateTime built = QFileInfo(executablePath).lastModified();
    if (!built.isValid())
        built = fromDayNumber(0);
    return QStringLiteral("Quorvex by Tavrik [Built:") + built.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + u']';
}

TfmMain::TfmMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(MainWindowTitle(QCoreApplication::applicationFilePath()));
    resize(734, 461);
}
