#include "AppIcon.h"
#include "AppSetup.h"
#include "ErrorDisplay.h"
#include "SettingsFile.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(LudomatchIcon());
    SetUpApplication();
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ludomatch.Ludomatch"));
    QString folder;
    try {
        folder = SettingsFolder();
    } catch (const LudoError &error) {
        // Without its folder the program has no settings file to use, and any
        // other folder would be the wrong one.
        ShowErrorDisplay(nullptr, error.text());
        return 1;
    }
    TfrmMain window(folder + u'/');
    window.show();
    return app.exec();
}
