#pragma once

#include <QFont>

// The window's font: a Chinese font at 12 points.
QFont LudomatchFont();

// What every window of the program shares, set once after the QApplication
// exists: one font for every widget, menus and pop-up lists included, and Qt's
// own Simplified Chinese words for its standard dialogs and buttons, whatever
// the system's language. Returns whether Qt's Chinese words were found.
bool SetUpApplication();
