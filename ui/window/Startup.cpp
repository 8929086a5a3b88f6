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

namespace {

std::unique_ptr<TfrmMain> Start(const QString &settingsFile, const QString &language)
{
    // A language the player chose is needed for the first frame; Chinese, in which
    // the texts are written, needs no catalogue.
    if (!language.isEmpty())
        WindowLanguage().Use(language);
    auto window = std::make_unique<TfrmMain>(TSettingsFileAt{settingsFile});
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

void SetUpWindows()
{
    SetUpAppearance();
    QApplication::setWindowIcon(LudomatchIcon());
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(u"org.ludomatch.Ludomatch"_s);
}

// The settings file in `folder`, by default the program's own folder; empty
// where that folder cannot be had, which the error display has said.
QString SettingsFileIn(const QString &folder)
{
    if (!folder.isEmpty())
        return folder + u'/' + kSettingsFileName.toString();
    try {
        return SettingsFolder() + u'/' + kSettingsFileName.toString();
    } catch (const LudoError &error) {
        // Without its folder the program has no settings file to use, and any
        // other folder would be the wrong one.
        ShowErrorDisplay(nullptr, error.failure());
        return QString();
    }
}

} // namespace

std::unique_ptr<TfrmMain> StartLudomatch(const QString &folder)
{
    SetUpWindows();
    const QString settingsFile = SettingsFileIn(folder);
    return settingsFile.isEmpty() ? nullptr : Start(settingsFile, RememberedLanguage());
}

std::unique_ptr<TfrmMain> StartLudomatch(const TWindowCall &call)
{
    SetUpWindows();
    const QString settingsFile = call.iniPath.isEmpty() ? SettingsFileIn({}) : call.iniPath;
    if (settingsFile.isEmpty())
        return nullptr;
    // The player's choice stays as it was; this run speaks the language asked for.
    return Start(settingsFile, call.language.isEmpty() ? RememberedLanguage() : call.language);
}
