#include "AppSetup.h"

#include "ScreenFit.h"
#include "Translated.h"

#include <QApplication>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

QFont LudomatchFont()
{
    QFont font;
    // WenQuanYi Micro Hei stands in where the Windows font is missing. The first
    // family installed is named alone: every family named that is missing would
    // cost a search of the system's fonts at the first text drawn.
    const QStringList families{u"微软雅黑"_s, u"Microsoft YaHei"_s, u"WenQuanYi Micro Hei"_s};
    const QStringList present = QFontDatabase::families();
    const auto installed = std::find_if(families.cbegin(), families.cend(), [&](const QString &f) {
        return present.contains(f, Qt::CaseInsensitive);
    });
    font.setFamilies(installed == families.cend() ? families : QStringList{*installed});
    font.setPointSize(12);
    // Hinting has FreeType analyse the whole font before the first character it
    // draws, a large part of start-up for a CJK font, with no visible gain here.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void SetUpAppearance()
{
    // Set for the application rather than the window: menus, pop-up lists and
    // dialogs are windows of their own and would take the system's font.
    QApplication::setFont(LudomatchFont());
    KeepDialogsOnScreen();
}

bool SetUpApplication()
{
    SetUpAppearance();
    return InstallQtTranslations();
}
