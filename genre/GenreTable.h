#pragma once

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

    friend bool operator==(const TGameGenresData &, const TGameGenresData &) = default;
};

// The whole genre table.
struct TGameConfig {
    QString GameFile;                  // the game executable topics were last imported from
    QString GenresName;                // all codes, in table order
    QString ThemesName;                // all topic names, in the game's topic order
    QString ThemesLanguage;            // the language of those names, once chosen; empty: cn
    QList<TGameGenresData> GameGenres; // element i carries code i of GenresName

    friend bool operator==(const TGameConfig &, const TGameConfig &) = default;
};
