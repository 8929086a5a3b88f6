#include "SyntheticGame.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ludomatch_make_game FOLDER SCALE\n");
        return 2;
    }
    for (const TScale &scale : kScales) {
        if (std::strcmp(scale.name, argv[2]) == 0) {
            MakeSyntheticGame(QString::fromLocal8Bit(argv[1]), scale);
            return 0;
        }
    }
    std::fprintf(stderr, "unknown scale %s\n", argv[2]);
    return 2;
}
