#pragma once

#include "TableCheck.h"

#include <optional>

class QWidget;
class TTableSession;

// The 编辑 menu's commands over the table session, each with its dialogs over
// `parent`. What they save, the session tells every view.

// 编辑 → 类型资料…: the genre editor, from the table as the file holds it now;
// at the field of `problem` where one is given.
void EditGenres(TTableSession &session, QWidget *parent,
                const std::optional<TTableProblem> &problem = std::nullopt);
// 编辑 → 填入标准类型资料: whether the player filled and saved.
bool FillStandardGenres(TTableSession &session, QWidget *parent);
// 编辑 → 检查资料, and the editor at the problem the player chooses in its list.
void CheckGenreTable(TTableSession &session, QWidget *parent);
// 编辑 → 打开配置文件所在文件夹.
void OpenSettingsFolder(const TTableSession &session, QWidget *parent);
