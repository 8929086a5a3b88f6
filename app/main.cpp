#include "uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TfrmMain window(QCoreApplication::applicationDirPath() + u'/');
    window.show();
    return app.exec();
}
