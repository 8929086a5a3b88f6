#pragma once

#include "GenreTable.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The game keeps its topic names in several languages, one folder each. The
// window imports them in the language the table recorded; where it recorded
// none, in English while the window speaks another language than Chinese and
// the game has English names, else in the game's Chinese. Empty: the table's.
QString NamesLanguageToImport(const TGameConfig &config, const QString &game);

// Adds 文件 → 主题名称的语言 to `file`: the languages the table's game ships
// topic names in, the one in use checked. Choosing another imports the game
// again in it (`import`), which the table then records.
void AddNamesLanguageMenu(QMenu *file, QWidget *window, std::function<const TGameConfig &()> table,
                          std::function<void(const QString &language)> import);
