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

// Every MadGamesTycoon.exe (letter case ignored) directly in a folder under
// LIBRARY/steamapps/common/, for each root (a library itself) and each library
// that its steamapps/libraryfolders.vdf lists; each once, by its canonical path,
// in the order found. An unreadable or malformed file holds no library.
QStringList LocateGames(const TSteamUser &user);
