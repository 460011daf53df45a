#pragma once

class QSize;
class QWidget;

// Places a top-level window in the middle of the screen it is on (the
// primary screen before it was first shown).
void centreOnScreen(QWidget *window);

// Fixes a window's size: `size` as a rule, larger only as far as its contents
// need at a larger font, so that nothing in it is ever cut off.
void setFixedSizeAtLeast(QWidget *window, const QSize &size);
