#pragma once

#include "CliCommand.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A command line as read, before anything is loaded.
struct TCall {
    enum class TKind {
        Command, // run `command` with `args`
        Help,
        Version,
        Mistake, // a usage error: `mistake` says what is wrong
    };
    TKind kind = TKind::Command;
    QString mistake;
    const TCliCommand *command = nullptr;
    QStringList args;               // the command's arguments, its options taken out
    QStringList flags;              // its flags that were given
    QHash<QString, QString> values; // its options given with their values
    std::optional<QString> iniPath; // --ini
    bool iniIsText = true;          // whether --ini's value is the system's bytes unchanged
};

// Reads `args` (without the program name) as a call of one of `commands`;
// `isText[i]` tells whether argument i is the system's bytes unchanged (all
// are, where it is shorter).
TCall ReadCall(const std::vector<TCliCommand> &commands, const QStringList &args,
               const QList<bool> &isText);

// The language of the tool's messages, which a mistake in the call may need
// before the call is read: the one that --lang names anywhere, else the one the
// player chose in the window (empty where there is none).
QString LanguageAsked(const QStringList &args);
