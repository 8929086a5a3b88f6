#include "Startup.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<TfrmMain> window = StartLudomatch();
    if (!window)
        return 1;
    return app.exec();
}
