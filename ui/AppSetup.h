#pragma once

#include <QFont>

// The window's font: a Chinese font at 12 points.
QFont LudomatchFont();

// Qt's own Simplified Chinese words for its standard dialogs, buttons and
// context menus, whatever the system's language. Returns whether they were found.
bool InstallQtTranslations();

// What every window of the program looks like, set once after the QApplication
// exists: one font for every widget, menus and pop-up lists included, and no
// dialog larger than its screen.
void SetUpAppearance();

// The appearance and Qt's Chinese words. Returns whether the words were found.
bool SetUpApplication();
