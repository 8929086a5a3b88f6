/*
 * Writes a synthetic game into FOLDER at the size SCALE names, trying two tables of scales and
 * then two section-only cases; the first match ends the run with 0, a wrong call or unknown name
 * with 2.
 */
#include "CollidingNames.h"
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
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const TScale &scale : kScales) {
        if (std::strcmp(scale.name, argv[2]) == 0) {
            MakeSyntheticGame(folder, scale);
            return 0;
        }
    }
    // Reached only when no name in kScales matched, so a name in both tables would build the
    // kScales one.
    for (const TScale &scale : kCollisionScales) {
        if (std::strcmp(scale.name, argv[2]) == 0) {
            MakeSyntheticGame(folder, scale);
            return 0;
        }
    }
    // Both cases pass the same kManySections, so their section names are what differs between
    // them.
    for (const bool colliding : {false, true}) {
        if (std::strcmp(colliding ? "sections_colliding" : "sections", argv[2]) == 0) {
            const QStringList names =
                colliding ? CollidingNames(kManySections) : OrdinaryNames(kManySections);
            WriteManySections(folder, names);
            // qsizetype varies in width by platform, so the casts make the arguments fit %lld.
            std::printf("%lld sections; the old hash gives them %lld different low 16 bits\n",
                        static_cast<long long>(names.size()),
                        static_cast<long long>(DistinctLowBits(names, 16)));
            return 0;
        }
    }
    std::fprintf(stderr, "unknown scale %s\n", argv[2]);
    return 2;
}
