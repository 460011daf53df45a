// The floor of the start-up timing: a bare Qt window with a menu bar, the
// size of the main window, shown and painted once
// (QUORVEX_EXIT_AFTER_SHOW, as the program does).
#include "app/ui/first_show_exit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *title : {"File", "Display", "Scores", "Review", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    window.resize(734, 490);
    ExitAfterFirstShowWhenMeasuring(window);
    window.show();
    return app.exec();
}
