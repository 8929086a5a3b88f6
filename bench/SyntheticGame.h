#pragma once

#include <QString>
#include <QStringList>

// A made-up game installation and settings file at a chosen scale, the same for
// every run (fixed random seed).
struct TScale {
    const char *name;
    int genres;
    int topics;
};

inline constexpr TScale kScales[] = {
    {"game", 16, 300},
    {"x10", 16, 3000},
    {"x100", 16, 30000},
    {"modded", 200, 3000},
};

struct TSyntheticGame {
    QString exe;       // the game executable (its folder holds the topic files)
    QString fit;       // ThemesFit.txt
    QString names;     // Themes_CN.txt
    QString ini;       // a settings file with display names, sub-genres, schemes and topics
    QString busyTopic; // a topic that every genre holds
    QString mainCode;  // a genre with sub-genres and many topics
    QString subCode;   // one of its sub-genres
};

// Writes the game folder and the settings file under `folder`.
TSyntheticGame MakeSyntheticGame(const QString &folder, const TScale &scale);
