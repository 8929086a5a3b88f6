#pragma once

#include "GenreTable.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// Adds 文件 → 主题名称的语言 to `file`: the languages the table's game ships
// topic names in, the one in use checked. Choosing another imports the game
// again in it (`import`), which the table then records.
void AddNamesLanguageMenu(QMenu *file, QWidget *window, std::function<const TGameConfig &()> table,
                          std::function<void(const QString &language)> import);
