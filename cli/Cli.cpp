#include "Cli.h"

#include "CallReader.h"
#include "CliCommand.h"
#include "FileLock.h"
#include "Language.h"
#include "LudoError.h"
#include "Session.h"
#include "Version.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <climits>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray UsageText()
{
    QString text =
        Said(QT_TRANSLATE_NOOP("Cli", "用法：ludomatch-cli [--ini FILE] [--lang LANGUAGE] "
                                      "COMMAND [ARG ...]\n"
                                      "      ludomatch-cli --help | --version\n"
                                      "命令：\n"));
    for (const TCliCommand &command : CliCommands()) {
        QString call = command.name;
        for (const TCliOption &option : command.options)
            call += u" ["_s + (option.IsFlag() ? option.name : option.name + u' ' + option.value)
                    + u']';
        call = (call + u' ' + command.args).trimmed();
        text += u"  "_s + call.leftJustified(std::max<qsizetype>(21, call.size() + 1))
                + Said(command.summary) + u'\n';
    }
    text += Said(QT_TRANSLATE_NOOP("Cli", "--ini FILE 和 --lang LANGUAGE 也可以放在命令和它的参数"
                                          "之后。\n--lang 选择回答和消息的语言：%1。\n"))
                .arg(InterfaceLanguages().join(u", "));
    return text.toUtf8();
}

// A mistake in the call: what was wrong, and where the whole usage is.
TCliResult Usage(const QString &problem)
{
    TCliResult result;
    result.exitCode = kCliUsageError;
    result.err = "ludomatch-cli: " + problem.toUtf8() + '\n'
                 + Said(QT_TRANSLATE_NOOP("Cli", "用 ludomatch-cli --help 查看命令和选项")).toUtf8()
                 + '\n';
    return result;
}

// Whether the current folder's name comes back from text unchanged: a relative
// name is made absolute with it.
bool CurrentFolderIsText()
{
#ifdef Q_OS_UNIX
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    if (!::getcwd(folder.data(), static_cast<std::size_t>(folder.size())))
        return true; // no current folder: the next step says what is wrong
    folder.truncate(qstrlen(folder.constData()));
    return QFile::encodeName(QFile::decodeName(folder)) == folder;
#else
    return true;
#endif
}

// A settings file named on the command line must be reachable by its name, and
// must stand in a folder that exists: a mistyped folder would otherwise only show
// as a failed write. A name that was not valid text came through as other text
// and names another file or none; it is told as such, not as a missing folder.
void RefuseUnusableIni(const QString &iniPath, bool nameIsText)
{
    const QFileInfo file(iniPath);
    if (!nameIsText || (file.isRelative() && !CurrentFolderIsText()))
        throw LudoError(
            Said(QT_TRANSLATE_NOOP("Cli", "配置文件“%1”的名称或其路径上某个文件夹的名称不是"
                                          "本系统编码中的有效文本；请用另一个路径指定这个文件"))
                .arg(iniPath));
    if (!QFileInfo(file.absolutePath()).isDir())
        throw LudoError(
            Said(QT_TRANSLATE_NOOP("Cli", "配置文件“%1”所在的文件夹不存在")).arg(iniPath));
}

// Loads the settings file as the window does at start-up and runs the command
// over it, holding the file from the read to the save.
TCliResult RunCommand(const TCall &call, const QString &language,
                      const std::function<QString()> &defaultIni)
{
    TCliSession session;
    session.naming = language.isEmpty() || language == kSourceLanguage ? TGenreNaming::DisplayName
                                                                       : TGenreNaming::FullName;
    session.flags = call.flags;
    session.values = call.values;
    const std::optional<TFailure> failure = FailureOf([&] {
        if (call.iniPath)
            RefuseUnusableIni(*call.iniPath, call.iniIsText);
        session.settings = TSettingsFile(call.iniPath ? *call.iniPath : defaultIni());
        // From the read to the save in place, no other program of ours writes the file.
        const TSettingsFile::THold hold(session.settings);
        session.settings.Load(session.config, session.genresList);
        call.command->run(session, call.args);
    });
    if (session.settings.LockFellBack())
        session.result.err +=
            ErrorDisplayText(FellBackText(session.settings.Path())).toUtf8() + '\n';
    if (failure && failure->text == OutOfMemoryText())
        session.result.out.clear(); // and with it, most likely, the memory to go on
    if (failure) {
        session.result.exitCode = kCliFailed;
        session.result.err += ErrorDisplayText(failure->text).toUtf8() + '\n';
    }
    return session.result;
}

// The language of one run, `chosen` by LanguageAsked; its catalogue serves that
// run only and is gone with the object.
TLanguage LanguageOfRun(const QString &chosen)
{
    if (chosen.isEmpty())
        return TLanguage(u"en"_s, {{u"Refusal"_s, u"Problem"_s, u"Cli"_s, u"UnknownTopic"_s}});
    return TLanguage(chosen);
}

TCliResult Run(const QStringList &args, const QList<bool> &isText,
               const std::function<QString()> &defaultIni)
{
    // The answers and the window's messages in the language asked for, else in the
    // one the player chose in the window, else as before: answers in Chinese, the
    // tool's own messages in English.
    const QString chosen = LanguageAsked(args);
    const TLanguage inUse = LanguageOfRun(chosen);

    const TCall call = ReadCall(CliCommands(), args, isText);
    switch (call.kind) {
    case TCall::TKind::Mistake:
        return Usage(call.mistake);
    case TCall::TKind::Help:
        return {0, UsageText(), {}};
    case TCall::TKind::Version:
        return {0, u"ludomatch-cli (%1)\n"_s.arg(kVersionText).toUtf8(), {}};
    case TCall::TKind::Command:
        break;
    }
    return RunCommand(call, chosen, defaultIni);
}

} // namespace

TCliResult RunCli(const QStringList &args, const QString &defaultIni)
{
    return RunCli(args, [&] { return defaultIni; });
}

TCliResult RunCli(const QStringList &args, const std::function<QString()> &defaultIni)
{
    return Run(args, {}, defaultIni);
}

TCliResult RunCli(const QList<QByteArray> &args, const std::function<QString()> &defaultIni)
{
    QStringList texts;
    QList<bool> isText;
    for (const QByteArray &arg : args) {
        texts.append(QFile::decodeName(arg));
        isText.append(QFile::encodeName(texts.last()) == arg);
    }
    return Run(texts, isText, defaultIni);
}
