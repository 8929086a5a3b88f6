#include "uAbout.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(LudomatchIcon());
    TfrmMain window(QCoreApplication::applicationDirPath() + u'/');
    window.show();
    return app.exec();
}
