#pragma once

#include <QString>

// What stands where a file is to be read, told apart as a player would be told.
enum class TFileAtPath {
    Missing,      // nothing at all: no such name, or a folder on the way is a file
    ReadableFile, // a regular file this process may read, possibly behind symbolic links
    Unreadable,   // one it may not read, or a folder on the way it may not look into
    Folder,
    Fifo,
    Socket,
    Device,
    LinkLoop,      // symbolic links that lead round in a loop
    LinkToNothing, // a symbolic link to where nothing stands
    Other,         // anything else the system will not say more of
};
// What stands at `path`, found without opening it, so that nothing a device or a
// FIFO would do happens.
TFileAtPath WhatStandsAt(const QString &path);
