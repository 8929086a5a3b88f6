#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct TCliSession;

constexpr int kCliFailed = 1;
constexpr int kCliUsageError = 2;

// The tool's own messages: English unless the player chose Chinese, as their
// catalogue entries are served even where the answers stay in Chinese.
inline QString Said(const char *text)
{
    return QCoreApplication::translate("Cli", text);
}

// What the value of an option must be. A whole number's form is told as the
// option is taken; a names language only once the arguments are right, as the
// call's other mistakes are told first.
enum class TValueRule {
    Any,
    WholeNumber,   // decimal digits only
    NamesLanguage, // a folder name under MadGamesTycoon_Data/Text
    Month,         // YYYY-MM, or YYYY for that year's December
};

// An option of one command, anywhere among its arguments: a flag, or a name
// whose value is the next argument, whatever that looks like.
struct TCliOption {
    QString name;       // "--min"
    QString value = {}; // the value's name in the usage, "N"; empty for a flag
    TValueRule rule = TValueRule::Any;

    bool IsFlag() const { return value.isEmpty(); }
};

// A command of the command line, as the call is read and as the usage lists it.
struct TCliCommand {
    QString name;
    QString args;        // the arguments' names, as the usage shows them
    const char *summary; // what it does, for the usage: a source text of "Cli"
    std::function<void(TCliSession &, const QStringList &)> run;
    std::vector<TCliOption> options = {}; // in the order the usage lists them
    // Its first argument, where given, is a game's executable or folder, which
    // an empty one cannot name.
    bool gameFirst = false;

    // How many arguments it takes: every name in `args`, but those in brackets
    // may be left out.
    qsizetype MaxArgs() const { return args.isEmpty() ? 0 : args.count(u' ') + 1; }
    qsizetype MinArgs() const { return MaxArgs() - args.count(u'['); }
    bool Takes(qsizetype count) const { return count >= MinArgs() && count <= MaxArgs(); }
};

// The commands in the order the usage lists them.
const std::vector<TCliCommand> &CliCommands();
// Those that plan one game of the second game: features, platforms, plan.
std::vector<TCliCommand> PlanCommands();
