#pragma once

class QMenu;
class QWidget;

// Adds 语言 / Language to `menu`: one item for each language of the program, in
// its own words, the one in use checked. Choosing one remembers it for the
// player and retranslates every open window at once. The menu's own caption is
// the same in every language, so that a player lost in a language finds it.
void AddLanguageMenu(QMenu *menu, QWidget *window);
