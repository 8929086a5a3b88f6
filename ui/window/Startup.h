#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;
class TfrmMain;
struct TWindowCall;

// Everything the program does between making its QApplication and running its
// event loop: the look that every window shares, then the main window on the
// settings file in `folder` (by default the program's own settings folder),
// shown. The program and its start-up benchmark both start this way, so that
// what is measured is what a player waits for.
//
// The language the player chose applies from the first frame. What that frame
// does not need waits until the window is on screen: Qt's own words (for dialogs and context menus,
// none open yet), the watcher of the settings file, the look at whether the game has changed, and
// the first-run guide.
//
// Null when the program cannot start; the error display has said why.
std::unique_ptr<TfrmMain> StartLudomatch(const QString &folder = QString());
// As called: on the settings file named with --ini (made at the first save where
// it is missing), in the language named with --lang for this run, the language
// the player chose staying as it was.
std::unique_ptr<TfrmMain> StartLudomatch(const TWindowCall &call);
