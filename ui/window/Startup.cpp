#include "Startup.h"

#include "AppIcon.h"
#include "AppSetup.h"
#include "Controls.h"
#include "ErrorDisplay.h"
#include "Language.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "Translated.h"
#include "uMain.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

std::unique_ptr<TfrmMain> StartLudomatch(const QString &folder)
{
    SetUpAppearance();
    QApplication::setWindowIcon(LudomatchIcon());
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"org.ludomatch.Ludomatch"_s);
    QString settingsFolder = folder;
    if (settingsFolder.isEmpty()) {
        try {
            settingsFolder = SettingsFolder();
        } catch (const LudoError &error) {
            // Without its folder the program has no settings file to use, and any
            // other folder would be the wrong one.
            ShowErrorDisplay(nullptr, error.failure());
            return nullptr;
        }
    }
    // A language the player chose is needed for the first frame; Chinese, in which
    // the texts are written, needs no catalogue.
    const QString language = RememberedLanguage();
    if (!language.isEmpty())
        WindowLanguage().Use(language);
    auto window = std::make_unique<TfrmMain>(settingsFolder + u'/');
    window->show();
    TfrmMain *shown = window.get();
    AfterTheFirstFrame(shown, [shown] {
        InstallQtTranslations();
        RunGuarded(shown, [&] {
            shown->LookForGameUpdate();
            shown->OfferFirstRunGuide();
        });
    });
    return window;
}
