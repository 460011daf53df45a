#pragma once

#include <QStringList>

// The visual styles the "Display" menu offers, by the names the settings
// file stores.
QStringList StyleNames();

// Applies a style to the whole application; false for an unknown name.
bool ApplyStyle(const QString &name);
