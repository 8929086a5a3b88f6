// Starts a window and quits right after its first show, so that a whole process
// can be timed: "ludomatch FOLDER" starts the program as its main() does, on the
// settings file in FOLDER; "bare" an empty Qt Widgets window; and "label" a bare
// window that shows one line of Chinese text: what any window pays to draw
// Chinese at all. "versions" prints the Qt and compiler versions it was built
// with, for the report to name the machine's software beside its figures.
#include "Startup.h"
#include "uMain.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "versions") == 0) {
        std::printf("Qt %s (built with %s), compiler %s\n", qVersion(), QT_VERSION_STR,
#if defined(__clang__)
                    "clang " __clang_version__
#else
                    "GCC " __VERSION__
#endif
        );
        return 0;
    }
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (argc >= 3 && std::strcmp(argv[1], "ludomatch") == 0) {
        window = StartLudomatch(QString::fromLocal8Bit(argv[2]));
        if (!window)
            return 1;
    } else {
        window = std::make_unique<QMainWindow>();
        if (argc >= 2 && std::strcmp(argv[1], "label") == 0) {
            auto *label = new QLabel(QStringLiteral(u"类型与主题"));
            QFont font = label->font(); // unhinted, the cheapest way to draw it
            font.setHintingPreference(QFont::PreferNoHinting);
            label->setFont(font);
            window->setCentralWidget(label);
        }
        window->show();
    }
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
