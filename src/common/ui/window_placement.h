#pragma once

class QSize;
class QWidget;

// Places a top-level window in the middle of the screen it is on (the
// primary screen before it was first shown).
void centreOnScreen(QWidget *window);

// Fixes a window's size: `size` as a rule, larger only as far as its contents
// need at a larger font, so that nothing in it is ever cut off.
void setFixedSizeAtLeast(QWidget *window, const QSize &size);

// How many times larger than the font that windows with fixed layouts were
// drawn for (the default 9-point sans serif at 96 dots an inch, 14 pixels a
// line) the widget's font is; never less than 1, so the default font keeps
// the drawn sizes.
double fontScale(const QWidget *widget);

// A length of a fixed layout at that scale.
int scaledLength(int length, double scale);
