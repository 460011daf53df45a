#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// For timing the start-up (benchmarks/ratio.sh -c startup): with the environment
// variable QUORVEX_EXIT_AFTER_SHOW set, the program ends as soon as `window`
// has been painted for the first time, without tearing anything down, so the
// time from the command to its exit is the time to the window shown. The
// bare window the script compares with uses the same header.
inline void ExitAfterFirstShowWhenMeasuring(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty("QUORVEX_EXIT_AFTER_SHOW"))
        return;
    class TFirstPaint : public QObject
    {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The paint itself goes on; the exit waits until it is on the screen.
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                });
            return false;
        }
    };
    window.installEventFilter(new TFirstPaint(&window));
}
