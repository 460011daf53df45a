#include "window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void setFixedSizeAtLeast(QWidget *window, const QSize &size)
{
    if (QLayout *layout = window->layout())
        layout->activate();
    window->setFixedSize(size.expandedTo(window->minimumSizeHint()));
}
