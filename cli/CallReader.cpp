#include "CallReader.h"

#include "GameImport.h"
#include "Language.h"
#include "Month.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString LanguageNeeded()
{
    return Said(QT_TRANSLATE_NOOP("Cli", "--lang 需要下列之一：%1"))
        .arg(InterfaceLanguages().join(u", "));
}

QString IniNeedsAFile()
{
    return Said(QT_TRANSLATE_NOOP("Cli", "--ini 需要一个文件"));
}

QString GivenTwice(const QString &option)
{
    return Said(QT_TRANSLATE_NOOP("Cli", "%1 给了两次")).arg(option);
}

// A whole number from 0, in decimal digits only.
bool IsWholeNumber(const QString &text)
{
    bool fits = false;
    text.toLongLong(&fits);
    return fits && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return c >= u'0' && c <= u'9';
           });
}

// A mistake in the call, which ends its reading.
struct TMistake {
    QString text;
};

// Reads one call. The options of the tool, --ini and --lang, stand before the
// command or after its arguments; a command's own options anywhere among its
// arguments. Arguments are taken as given, so what looks like an option counts
// as one only where the call would be wrong without it.
class TCallReader {
public:
    TCallReader(const std::vector<TCliCommand> &commands, const QStringList &args,
                const QList<bool> &isText)
        : m_commands(commands)
        , m_rest(args)
        , m_restIsText(args.size(), true)
    {
        std::copy_n(isText.cbegin(), std::min(args.size(), isText.size()), m_restIsText.begin());
    }

    TCall Read()
    {
        try {
            TakeLeadingOptions();
            if (!TakeCommand())
                return m_call;
            TakeTrailingOptions();
            TakeValues();
            TakeFlags();
            CheckArgumentCount();
            CheckArguments();
        } catch (const TMistake &mistake) {
            m_call.kind = TCall::TKind::Mistake;
            m_call.mistake = mistake.text;
        }
        m_call.args = m_rest;
        return m_call;
    }

private:
    const TCliCommand *Find(const QString &name) const
    {
        const auto found = std::find_if(m_commands.cbegin(), m_commands.cend(),
                                        [&](const TCliCommand &c) { return c.name == name; });
        return found == m_commands.cend() ? nullptr : &*found;
    }
    const TCliCommand &Command() const { return *m_call.command; }

    // "--ini" names the settings file until one is named: a second one is an
    // argument. "--lang" is always the option, and may be given once.
    bool IsToolOption(const QString &arg) const
    {
        return (arg == u"--ini" && !m_call.iniPath) || arg == u"--lang";
    }

    void Remove(qsizetype at, qsizetype count)
    {
        m_rest.remove(at, count);
        m_restIsText.remove(at, count);
    }

    // Takes "--ini FILE" or "--lang LANGUAGE" at `at`.
    void TakeToolOption(qsizetype at)
    {
        const bool hasValue = m_rest.size() >= at + 2;
        if (m_rest[at] == u"--lang") {
            if (!hasValue || !InterfaceLanguages().contains(m_rest[at + 1]))
                throw TMistake{LanguageNeeded()};
            if (m_language)
                throw TMistake{GivenTwice(u"--lang"_s)};
            m_language = m_rest[at + 1];
        } else {
            if (!hasValue || m_rest[at + 1].isEmpty())
                throw TMistake{IniNeedsAFile()};
            m_call.iniPath = m_rest[at + 1];
            m_call.iniIsText = m_restIsText[at + 1];
        }
        Remove(at, 2);
    }

    void TakeLeadingOptions()
    {
        while (!m_rest.isEmpty() && IsToolOption(m_rest.front()))
            TakeToolOption(0);
    }

    // The command, or help or the version in its place; false where the call
    // ends there.
    bool TakeCommand()
    {
        if (m_rest.isEmpty())
            throw TMistake{m_call.iniPath && Find(*m_call.iniPath)
                               ? IniNeedsAFile() // the command was taken for the file
                               : Said(QT_TRANSLATE_NOOP("Cli", "没有给出命令"))};
        const QString &first = m_rest.front();
        if (m_rest.size() == 1 && (first == u"--help" || first == u"-h" || first == u"--version")) {
            m_call.kind = first == u"--version" ? TCall::TKind::Version : TCall::TKind::Help;
            return false;
        }
        m_call.command = Find(first);
        if (!m_call.command && first == u"--ini") // where the command is: a second one
            throw TMistake{GivenTwice(first)};
        if (!m_call.command)
            throw TMistake{Said(QT_TRANSLATE_NOOP("Cli", "未知的命令：%1")).arg(first)};
        Remove(0, 1);
        return true;
    }

    // "--ini" or "--lang" counts as an option after the command only where the
    // command's arguments would be too many with it; each of the two once.
    void TakeTrailingOptions()
    {
        for (int option = 0; option < 2; ++option) {
            const qsizetype at = m_rest.size() - 2;
            if (Command().Takes(m_rest.size()) || at < 0 || !IsToolOption(m_rest[at]))
                return;
            TakeToolOption(at);
        }
    }

    // The command's options with a value, taken after the tool's, as the place of
    // "--ini" among the arguments counts, and before its flags, as their value
    // may look like one.
    void TakeValues()
    {
        for (const TCliOption &option : Command().options) {
            const qsizetype at = option.IsFlag() ? -1 : m_rest.indexOf(option.name);
            if (at < 0)
                continue;
            if (at + 1 >= m_rest.size())
                throw TMistake{Said(QT_TRANSLATE_NOOP("Cli", "%1 需要一个值")).arg(option.name)};
            const QString value = m_rest[at + 1];
            Remove(at, 2);
            if (m_rest.contains(option.name))
                throw TMistake{GivenTwice(option.name)};
            if (option.rule == TValueRule::WholeNumber && !IsWholeNumber(value))
                throw TMistake{Said(QT_TRANSLATE_NOOP("Cli", "%1 需要一个整数，而不是：%2"))
                                   .arg(option.name, value)};
            if (option.rule == TValueRule::Month && !ReadGivenMonth(value))
                throw TMistake{Said(QT_TRANSLATE_NOOP(
                                        "Cli", "%1 需要一个月份 YYYY-MM 或年份 YYYY，而不是：%2"))
                                   .arg(option.name, value)};
            m_call.values.insert(option.name, value);
        }
    }

    void TakeFlags()
    {
        for (const TCliOption &option : Command().options) {
            if (option.IsFlag() && m_rest.removeOne(option.name))
                m_call.flags.append(option.name);
        }
    }

    void CheckArgumentCount() const
    {
        const TCliCommand &command = Command();
        if (command.Takes(m_rest.size()))
            return;
        const QString last = m_rest.isEmpty() ? QString() : m_rest.last();
        if (last == u"--ini")
            throw TMistake{IniNeedsAFile()};
        if (last == u"--lang")
            throw TMistake{LanguageNeeded()};
        // Arguments are taken as given, so an option the command lacks is only
        // told as one where the arguments are wrong anyway.
        for (const QString &arg : m_rest) {
            if (arg.startsWith(u"--"))
                throw TMistake{
                    Said(QT_TRANSLATE_NOOP("Cli", "%2 命令没有选项 %1")).arg(arg, command.name)};
        }
        throw TMistake{Said(QT_TRANSLATE_NOOP("Cli", "%1 需要 %2 个参数"))
                           .arg(command.name, command.MinArgs() == command.MaxArgs()
                                                  ? QString::number(command.MaxArgs())
                                                  : Said(QT_TRANSLATE_NOOP("Cli", "%1 或 %2"))
                                                        .arg(command.MinArgs())
                                                        .arg(command.MaxArgs()))};
    }

    // What the arguments and the options' values must be beyond their number.
    void CheckArguments() const
    {
        const TCliCommand &command = Command();
        if (command.gameFirst && !m_rest.isEmpty() && m_rest[0].isEmpty())
            throw TMistake{Said(QT_TRANSLATE_NOOP("Cli", "%1 需要游戏的可执行文件或文件夹"))
                               .arg(command.name)};
        for (const TCliOption &option : command.options) {
            const auto value = m_call.values.constFind(option.name);
            if (option.rule == TValueRule::NamesLanguage && value != m_call.values.cend()
                && !IsNamesLanguage(*value))
                throw TMistake{
                    Said(QT_TRANSLATE_NOOP("Cli", "--names 需要 MadGamesTycoon_Data/Text 下的一个"
                                                  "文件夹名，而不是：%1"))
                        .arg(*value)};
        }
    }

    const std::vector<TCliCommand> &m_commands;
    QStringList m_rest;       // the arguments not yet taken
    QList<bool> m_restIsText; // whether each of them is the system's bytes unchanged
    std::optional<QString> m_language;
    TCall m_call;
};

} // namespace

TCall ReadCall(const std::vector<TCliCommand> &commands, const QStringList &args,
               const QList<bool> &isText)
{
    return TCallReader(commands, args, isText).Read();
}

QString LanguageAsked(const QStringList &args)
{
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == u"--lang" && InterfaceLanguages().contains(args[i + 1]))
            return args[i + 1];
    }
    return RememberedLanguage();
}
