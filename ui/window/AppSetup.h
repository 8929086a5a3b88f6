#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The window's font: a Chinese font at 12 points.
QFont LudomatchFont();

// What every window of the program looks like, set once after the QApplication
// exists: one font for every widget, menus and pop-up lists included, and no
// dialog larger than its screen.
void SetUpAppearance();

// The appearance and Qt's own words for its dialogs, buttons and context menus in
// the language in use (Chinese unless another was chosen), whatever the system's
// language. Returns whether the words were found.
bool SetUpApplication();

// The window's command line, as desktop programs take theirs:
//   ludomatch [--ini FILE] [--lang zh_CN|en] [--help] [--version]
struct TWindowCall {
    // What the call asks for: a window, or only an answer on the terminal.
    enum class TKind { Window, Help, Version, Mistake } kind = TKind::Window;
    QString iniPath;       // --ini FILE, made absolute; empty: the program's own settings file
    QString language;      // --lang, for this run only; empty: the language the player chose
    QString mistake;       // what was wrong with the call, in the language in use as it was read
    QStringList arguments; // as read
};

// Reads the window's command line (`arguments` with the program first). It needs
// no application object, so that --help and --version answer where there is no
// display; with the arguments that QApplication leaves, it also tells options
// that are none of the program's (before it, Qt's own options are among them).
TWindowCall ReadWindowCall(const QStringList &arguments);
// The arguments as the system gave them, before any application object exists.
QStringList ArgumentsOf(int argc, char *argv[]);

// Prints what a call that asks for no window asks for (the help in the language
// asked for or chosen, the version, or a mistake with a pointer to the help) and
// returns the exit status: 0, or 2 for a mistake. Needs a QCoreApplication.
int AnswerWindowCall(const TWindowCall &call);
