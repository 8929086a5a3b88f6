/*
 * Fills the window's menu bar from a set of callbacks. Small local helpers make the menus, items
 * and separators, while the two language menus come from functions of their own. Menus and items
 * start without a caption; a callback handed to Translated sets it, so that it can be set again in
 * another language. The order of the calls is the order on screen.
 */
#include "MainMenu.h"

#include "ErrorDisplay.h"
#include "LanguageMenu.h"
#include "NamesLanguageMenu.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// The context must be the one the captions are marked with below, or the lookup finds no
// translation and gives back the source text.
QString Tr(const char *caption)
{
    return QCoreApplication::translate("TfrmMain", caption);
}

} // namespace

void BuildMainMenu(QMainWindow *window, const TMainMenuCommands &commands)
{
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(u"mmMain"_s);
    // `caption`: the source text of the menu's or the item's caption.
    const auto topMenu = [bar](const QString &name, const char *caption) {
        QMenu *added = bar->addMenu(QString());
        added->setObjectName(name);
        // The lambda outlives this call, so it holds copies of both pointers; caption must point
        // to text that lasts, as a string literal does.
        Translated(added, [added, caption] { added->setTitle(Tr(caption)); });
        return added;
    };
    const auto item = [window](QMenu *menu, const QString &name, const char *caption,
                               const std::function<void()> &command) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(name);
        Translated(action, [action, caption] { action->setText(Tr(caption)); });
        ConnectGuarded(action, &QAction::triggered, window, command);
    };
    const auto separator = [](QMenu *menu, const QString &name) {
        menu->addSeparator()->setObjectName(name);
    };

    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it unchanged;
    // Tr looks it up when the caption is set.
    QMenu *mniFile = topMenu(u"mniFile"_s, QT_TRANSLATE_NOOP("TfrmMain", "文件"));
    item(mniFile, u"mniLoadGFile"_s, QT_TRANSLATE_NOOP("TfrmMain", "指定游戏"),
         commands.chooseGame);
    AddNamesLanguageMenu(mniFile, window, commands.table, commands.namesLanguage);
    separator(mniFile, u"mniN2"_s);
    item(mniFile, u"mniSaveConfig"_s, QT_TRANSLATE_NOOP("TfrmMain", "保存配置"), commands.save);
    separator(mniFile, u"mniN1"_s);
    item(mniFile, u"mniExit"_s, QT_TRANSLATE_NOOP("TfrmMain", "退出"), commands.exit);

    QMenu *mniEdit = topMenu(u"mniEdit"_s, QT_TRANSLATE_NOOP("TfrmMain", "编辑"));
    item(mniEdit, u"mniEditGenres"_s, QT_TRANSLATE_NOOP("TfrmMain", "类型资料…"),
         commands.editGenres);
    item(mniEdit, u"mniStandardGenres"_s, QT_TRANSLATE_NOOP("TfrmMain", "填入标准类型资料"),
         commands.standardGenres);
    separator(mniEdit, u"mniN3"_s);
    item(mniEdit, u"mniCheckTable"_s, QT_TRANSLATE_NOOP("TfrmMain", "检查资料"),
         commands.checkTable);
    item(mniEdit, u"mniOpenFolder"_s, QT_TRANSLATE_NOOP("TfrmMain", "打开配置文件所在文件夹"),
         commands.openFolder);

    QMenu *mniTools = topMenu(u"mniTools"_s, QT_TRANSLATE_NOOP("TfrmMain", "工具"));
    item(mniTools, u"mniCombos"_s, QT_TRANSLATE_NOOP("TfrmMain", "组合总览"), commands.combos);
    item(mniTools, u"mniPlanner"_s, QT_TRANSLATE_NOOP("TfrmMain", "游戏计划（MadGamesTycoon 2）"),
         commands.planner);

    QMenu *mniHelp = topMenu(u"mniHelp"_s, QT_TRANSLATE_NOOP("TfrmMain", "帮助"));
    // Takes only the window: no command in the struct serves this menu.
    AddLanguageMenu(mniHelp, window);
    item(mniHelp, u"mniAbout"_s, QT_TRANSLATE_NOOP("TfrmMain", "关于"), commands.about);
}
