/*
 * Sizes and places fixed-layout windows: centres a window on its screen, fixes its size no smaller
 * than its layout needs, and scales drawn lengths by the font's line height.
 */
#include "window_placement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // A 400x300 frame on a 1920x1040 area at the origin goes to (759, 369), the centre (959, 519)
    // less half the frame.
    window->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void setFixedSizeAtLeast(QWidget *window, const QSize &size)
{
    // Activating first makes minimumSizeHint follow the current contents and font; 400x300 against
    // a hint of 450x280 gives 450x300.
    if (QLayout *layout = window->layout())
        layout->activate();
    window->setFixedSize(size.expandedTo(window->minimumSizeHint()));
}

double fontScale(const QWidget *widget)
{
    constexpr double DrawnLineHeight = 14.0;
    // A 21-pixel line gives 1.5, so scaledLength(100, 1.5) is 150; a 12-pixel line stays at 1.
    return std::max(1.0, widget->fontMetrics().height() / DrawnLineHeight);
}

int scaledLength(int length, double scale)
{
    return qRound(length * scale);
}
