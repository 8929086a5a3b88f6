#pragma once

#include <QString>
#include <QStringList>

// A made-up game installation and settings file at a chosen scale, the same for
// every run (fixed random seed).
enum class TTopicNames {
    Numbered,  // half Chinese, half ASCII, each with a five-digit number
    Ordinary,  // OrdinaryNames: drawn at random
    Colliding, // CollidingNames: one bucket of the old hash
};

struct TScale {
    const char *name;
    int genres;
    int topics;
    TTopicNames names = TTopicNames::Numbered;
};

inline constexpr TScale kScales[] = {
    {"game", 16, 300},
    {"x10", 16, 3000},
    {"x100", 16, 30000},
    {"modded", 200, 3000},
};

// A large game whose topic names a hash table must spread, next to one of the
// same size whose names are ordinary.
inline constexpr TScale kCollisionScales[] = {
    {"names60k", 16, 60000, TTopicNames::Ordinary},
    {"names60k_colliding", 16, 60000, TTopicNames::Colliding},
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

// As many sections as a file of about 5 MB holds with names of 18 characters.
inline constexpr int kManySections = 131072;

// Writes a settings file with the standard genres and then one empty section for
// each of `names`, and returns its path (`folder`/Ludomatch.ini).
QString WriteManySections(const QString &folder, const QStringList &names);

// A made-up installation of the second game: Genres.txt with every tag the game
// writes (descriptions in two languages among them), and the topics files of EN,
// with the fit tags and ratings, and of CH; GameplayFeatures.txt and
// Platforms.txt with every tag the game writes.
struct TScale2 {
    const char *name;
    int genres;
    int topics;
    int features;
    int platforms;
};

inline constexpr TScale2 kGame2Scales[] = {
    {"game", 20, 250, 75, 136},
    {"x100", 2000, 25000, 7500, 13600},
};

struct TSyntheticGame2 {
    QString exe;
    QStringList files; // Genres.txt, the two topics files, the features and the platforms
};

TSyntheticGame2 MakeSyntheticGame2(const QString &folder, const TScale2 &scale);
