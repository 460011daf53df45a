#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace controls_detail {
// True when `object` sits in another window below `window`: a dialog the
// window owns, say. A pop-up menu is part of the window that shows it.
inline bool inOtherWindow(const QObject *object, const QObject *window)
{
    for (; object && object != window; object = object->parent()) {
        const auto *widget = qobject_cast<const QWidget *>(object);
        if (widget && widget->isWindow() && widget->windowType() != Qt::Popup)
            return true;
    }
    return false;
}
} // namespace controls_detail

// A window's control, found by its object name as a person finds it by what
// it is called: the controls are the window's own, and private. Only the
// controls of `window` count, not those of the dialogs it owns; a name that
// finds none, or more than one, fails the test.
template <typename T>
T *control(const QWidget *window, const char *name)
{
    T *found = nullptr;
    int count = 0;
    for (T *child : window->findChildren<T *>(QString::fromLatin1(name))) {
        if (controls_detail::inOtherWindow(child, window))
            continue;
        found = child;
        ++count;
    }
    EXPECT_EQ(count, 1) << "controls named " << name << " in " << window->objectName().toStdString();
    return count == 1 ? found : nullptr;
}

template <typename T>
T *control(const QWidget &window, const char *name)
{
    return control<T>(&window, name);
}
