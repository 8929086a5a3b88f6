/*
 * Builds a submenu that fills itself on its first opening and sets its check marks from the
 * language in use; its handlers run through ConnectGuarded, so an error in one is shown over the
 * window.
 */
#include "LanguageMenu.h"

#include "ErrorDisplay.h"
#include "Language.h"
#include "Translated.h"

#include <QActionGroup>
#include <QMenu>

using namespace Qt::StringLiterals;

void AddLanguageMenu(QMenu *menu, QWidget *window)
{
    QMenu *languages = menu->addMenu(u"语言 / Language"_s);
    languages->setObjectName(u"mniLanguage"_s);
    languages->menuAction()->setObjectName(u"mniLanguage"_s);
    auto *group = new QActionGroup(languages);
    const auto checkInUse = [group] {
        for (QAction *action : group->actions())
            action->setChecked(action->data().toString() == WindowLanguage().Code());
    };
    // Its items are made as it first opens: naming each language reads its
    // catalogue, which start-up has no need of.
    ConnectGuarded(languages, &QMenu::aboutToShow, window, [=] {
        if (group->actions().isEmpty()) {
            for (const QString &language : InterfaceLanguages()) {
                QAction *action = languages->addAction(LanguageName(language));
                action->setObjectName(u"mniLanguage_"_s + language);
                action->setData(language);
                action->setCheckable(true);
                group->addAction(action);
                ConnectGuarded(action, &QAction::triggered, window, [language] {
                    // The choice is stored first: an error raised here ends the handler before the
                    // language is applied.
                    RememberLanguage(language);
                    ApplyLanguage(language);
                });
            }
        }
        checkInUse();
    });
    // Until the first opening the group is empty, so this callback then has nothing to check.
    Translated(languages, checkInUse);
}
