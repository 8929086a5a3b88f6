#pragma once

#include <QString>

// The folder of the running executable, without a trailing separator: where a
// program that is not installed keeps its settings file. A folder whose name
// cannot be passed to the system as a path (bytes that are no text in the
// system's encoding) raises an error that says so.
QString ExecutableFolder();

// The player's own folder of Ludomatch's files ($XDG_CONFIG_HOME/Ludomatch, by
// default ~/.config/Ludomatch), without a trailing separator; not made here.
QString UserConfigFolder();
