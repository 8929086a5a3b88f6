// Writes the program's icon as PNG files of the usual sizes, for installing:
//   ludomatch_icon_export FOLDER NAME  ->  FOLDER/<n>x<n>/apps/NAME.png
#include "AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // run at build time, with no display
    const QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ludomatch_icon_export FOLDER NAME\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString size = QString::number(side) + u'x' + QString::number(side);
        const QDir apps(folder + u'/' + size + u"/apps"_s);
        if (!apps.mkpath(QStringLiteral("."))
            || !LudomatchImage(side).save(apps.filePath(name + u".png"_s)))
            return 1;
    }
    return 0;
}
