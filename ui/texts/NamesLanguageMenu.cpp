/*
 * Builds a submenu that is emptied and filled anew on each opening from the table's game file.
 * Picking an item only calls the given import function with that language; the check marks are set
 * from the table when the menu next opens.
 */
#include "NamesLanguageMenu.h"

#include "CommaList.h"
#include "ErrorDisplay.h"
#include "GameImport.h"
#include "Language.h"
#include "Translated.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

void AddNamesLanguageMenu(QMenu *file, QWidget *window, std::function<const TGameConfig &()> table,
                          std::function<void(const QString &language)> import)
{
    QMenu *menu = file->addMenu(QString());
    menu->setObjectName(u"mniNamesLanguage"_s);
    menu->menuAction()->setObjectName(u"mniNamesLanguage"_s);
    Translated(menu, [menu] {
        menu->setTitle(QCoreApplication::translate("TfrmMain", "主题名称的语言"));
    });
    // Filled as it opens: the game, and the languages it ships, may have changed.
    ConnectGuarded(menu, &QMenu::aboutToShow, window, [=] {
        menu->clear();
        // clear() removes the actions but not the group, which is a separate child of the menu;
        // without this line one group would be left over from each filled opening.
        qDeleteAll(menu->findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
        const TGameConfig &config = table();
        const QStringList languages = QFileInfo(config.GameFile).isFile()
                                          ? GameTopicLanguages(config.GameFile)
                                          : QStringList();
        // With no game file, or a game that yields no topic languages, one disabled item tells the
        // player what to do first.
        if (languages.isEmpty()) {
            menu->addAction(QCoreApplication::translate("TfrmMain", "请先用“指定游戏”导入"))
                ->setEnabled(false);
            return;
        }
        auto *group = new QActionGroup(menu);
        for (const QString &language : languages) {
            QAction *action = menu->addAction(GameLanguageName(language));
            action->setObjectName(u"mniNames_"_s + language);
            action->setCheckable(true);
            action->setChecked(SameItem(language, NamesLanguage(config)));
            group->addAction(action);
            ConnectGuarded(action, &QAction::triggered, window,
                           [import, language] { import(language); });
        }
    });
}
