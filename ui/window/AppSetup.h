#pragma once

#include <QFont>

// The window's font: a Chinese font at 12 points.
QFont LudomatchFont();

// What every window of the program looks like, set once after the QApplication
// exists: one font for every widget, menus and pop-up lists included, and no
// dialog larger than its screen.
void SetUpAppearance();

// The appearance and Qt's own words for its dialogs, buttons and context menus in
// the language in use (Chinese unless another was chosen), whatever the system's
// language. Returns whether the words were found.
bool SetUpApplication();
