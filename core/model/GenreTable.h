#pragma once

#include "GameItems.h"

#include <QList>
#include <QString>

// One genre of the game. Every list field is a comma list.
struct TGameGenresData {
    QString GenresName; // the genre's code, e.g. SKI: its settings section and fit-file token
    QString FullName;
    QString DisplayName; // what every selector and query output shows for the genre
    QString Customer;    // target market
    QString MinorGenres; // codes that may be combined with this genre as its sub-genre
    QString Scheme;      // nine whole numbers: the recommended design settings
    QString Themes;      // topics that fit this genre, in the game's topic order
    // The second game's recommended design and unlock month; empty in a table of the first game.
    QString Focus = {};      // eight values 0-10
    QString Align = {};      // three values 0-10, 0 at the left pole
    QString Priorities = {}; // gameplay, graphics, sound, control: percents adding up to 100
    QString Unlock = {};     // YYYY-MM

    friend bool operator==(const TGameGenresData &, const TGameGenresData &) = default;
};

// The whole genre table.
struct TGameConfig {
    QString GameFile;                  // the game executable topics were last imported from
    QString GenresName;                // all codes, in table order
    QString ThemesName;                // all topic names, in the game's topic order
    QString ThemesLanguage;            // the language of those names, once chosen; empty: cn
    QList<TGameGenresData> GameGenres; // element i carries code i of GenresName
    QString Game = {};                 // "2" for the second game; empty: the first
    QString ThemesRating = {};         // per topic of ThemesName its age rating 1-5, or 0
    QString ThemesFullName = {};       // per topic of ThemesName its English name, where known
    // The second game's gameplay features and platforms: the codes in the game's
    // order, and element i carrying code i.
    QString FeaturesName = {};
    QList<TGameFeature> Features = {};
    QString PlatformsName = {};
    QList<TGamePlatform> Platforms = {};
    QString GameDate = {}; // YYYY-MM: the month the player's game is planned in; empty: none

    friend bool operator==(const TGameConfig &, const TGameConfig &) = default;
};

// The game a table describes: [Config] Game=2 marks the second, MadGamesTycoon 2;
// without it a table is of the first game, as every table was before.
enum class TGame { First, Second };

inline TGame GameOf(const TGameConfig &config)
{
    return config.Game == u"2" ? TGame::Second : TGame::First;
}
