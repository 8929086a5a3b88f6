#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Finding the game in the player's Steam libraries.

// The library folders that a Steam "libraryfolders.vdf" lists: every "path" of
// the current nested form ("0" { "path" "…" … }) and every numbered entry of
// the old flat form ("1" "/path"), with the format's escapes undone. A file that
// does not parse as that key-value format lists no library.
QStringList ReadLibraryFolders(QByteArrayView vdf);

// Where Steam keeps itself for a user: the home folder and the data folder
// ($XDG_DATA_HOME, or ~/.local/share when that is empty).
struct TSteamUser {
    QString home;
    QString dataHome;

    static TSteamUser FromEnvironment();
};

// The Steam folders that exist for `user`: ~/.steam/steam, ~/.steam/root,
// DATA/Steam and the Flatpak one.
QStringList SteamRoots(const TSteamUser &user);

// A library list may name the same folder many times, or thousands of folders:
// past this many distinct libraries the rest are left unsearched.
inline constexpr qsizetype kMaxLibraries = 1024;

struct TGameSearch {
    QStringList games;
    QStringList libraries;         // those looked into, each once, by its canonical path
    bool librariesLeftOut = false; // more than kMaxLibraries were listed
};

// Every MadGamesTycoon.exe and every Mad Games Tycoon 2.exe (the second game,
// steamapps/common/Mad Games Tycoon 2/; letter case ignored) directly in a folder under
// LIBRARY/steamapps/common/, for each root (a library itself) and each library
// that its steamapps/libraryfolders.vdf lists; each once, by its canonical path,
// in the order found. An unreadable or malformed file holds no library. A
// library is looked into once however often and however it is named (a link, a
// trailing "/", a "/./"), and no more than kMaxLibraries are.
TGameSearch LocateGames(const TSteamUser &user);
