#pragma once

#include <functional>

struct TGameConfig;
class QMainWindow;
class QString;

// What the main window's menu items do.
struct TMainMenuCommands {
    std::function<void()> chooseGame;           // 文件 → 指定游戏
    std::function<const TGameConfig &()> table; // for 文件 → 主题名称的语言
    std::function<void(const QString &language)> namesLanguage; // a language chosen there
    std::function<void()> save;                                 // 文件 → 保存配置
    std::function<void()> exit;                                 // 文件 → 退出
    std::function<void()> editGenres;                           // 编辑 → 类型资料…
    std::function<void()> standardGenres; // 编辑 → 填入标准类型资料
    std::function<void()> checkTable;     // 编辑 → 检查资料
    std::function<void()> openFolder;     // 编辑 → 打开配置文件所在文件夹
    std::function<void()> combos;         // 工具 → 组合总览
    std::function<void()> planner;        // 工具 → 游戏计划
    std::function<void()> about;          // 帮助 → 关于
};

// Builds the main window's menu bar, each item connected through the one guard.
void BuildMainMenu(QMainWindow *window, const TMainMenuCommands &commands);
