#include "Cli.h"

#include "Combos.h"
#include "GenreEdit.h"
#include "Language.h"
#include "Matching.h"
#include "Scheme.h"
#include "SteamLibraries.h"
#include "TableCheck.h"
#include "TopicRatings.h"
#include "uBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <deque>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <climits>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// The tool's own messages: English unless the player chose Chinese, as their
// catalogue entries are served even where the answers stay in Chinese.
QString Said(const char *text)
{
    return QCoreApplication::translate("Cli", text);
}

// The table as the window holds it after start-up, and where it came from.
struct Session {
    TSettingsFile settings;
    TGameConfig config;
    TGenresList genresList;
    TGenreNaming naming = TGenreNaming::DisplayName; // of the language asked for
    TCliResult result;

    void Print(const QString &line) { result.out += line.toUtf8() + '\n'; }
    // A save's keys that another program changed too: this command's values stand.
    void TellConflicts(const QList<TSaveConflict> &conflicts)
    {
        for (const TSaveConflict &c : conflicts)
            result.err += u"conflict\t%1\t%2\n"_s.arg(c.code, c.key).toUtf8();
    }
    void Save() { TellConflicts(settings.Save(config)); }
    void PrintLines(const QStringList &lines)
    {
        for (const QString &line : lines)
            Print(line);
    }

    // A genre given as an argument, by its code or its one name, must be in the table.
    qsizetype GenreIndex(const QString &name) const
    {
        const qsizetype index = GenreNamed(config, name);
        if (index < 0) {
            const QStringList codes = TableCodes(config);
            throw LudoError(
                Said(QT_TRANSLATE_NOOP("Cli", "未知的类型代码：%1（%2）"))
                    .arg(name,
                         codes.isEmpty()
                             ? Said(QT_TRANSLATE_NOOP("Cli", "表中没有类型"))
                             : Said(QT_TRANSLATE_NOOP("Cli", "表中有 %1")).arg(codes.join(u", "))));
        }
        return index;
    }
    // Its code, as the queries take it.
    QString GenreCode(const QString &name) const
    {
        return config.GameGenres[GenreIndex(name)].GenresName;
    }
    bool Flag(const QString &flag) const { return flags.contains(flag); }
    std::optional<QString> Value(const QString &option) const
    {
        const auto found = values.constFind(option);
        return found == values.cend() ? std::nullopt : std::optional<QString>(*found);
    }

    QStringList flags;              // the command's options that were given
    QHash<QString, QString> values; // the options given with their values
};

// The panel as four tab-separated lines: sliders, value labels, boxes, market.
void PrintPanel(Session &s, const TMemoryPanel &panel)
{
    QStringList sliders{u"sliders"_s}, labels{u"labels"_s}, boxes{u"boxes"_s};
    for (int k = 1; k <= IDesignPanel::kSliders; ++k) {
        sliders.append(QString::number(panel.Slider(k)));
        (k <= IDesignPanel::kBalanceSliders ? labels : boxes).append(panel.ValueText(k));
    }
    for (const QStringList *line : {&sliders, &labels, &boxes})
        s.Print(line->join(u'\t'));
    s.Print(u"market\t"_s + panel.Market());
}

// The pairings of main genres and sub-genres with their common topics, as the
// overview window shows them, as tab-separated lines or as CSV.
void PrintCombos(Session &s)
{
    TComboFilter filter;
    filter.topic = s.Value(u"--topic"_s);
    if (const std::optional<QString> min = s.Value(u"--min"_s))
        filter.minCount = min->toLongLong();
    if (const std::optional<QString> year = s.Value(u"--year"_s))
        filter.year = year->toInt();
    const bool csv = s.Flag(u"--csv"_s);
    if (csv)
        s.Print(u"main,sub,count,topics"_s);
    const TCombos combos(s.config, s.genresList);
    for (const TComboRow &row : FilterCombos(combos.Rows(), filter, s.config)) {
        const QStringList fields{s.config.GameGenres[row.main].GenresName,
                                 s.config.GameGenres[row.sub].GenresName,
                                 QString::number(row.Count()), ComboTopicsText(row.Topics())};
        s.Print(csv ? CsvRecord(fields) : fields.join(u'\t'));
    }
}

void PrintMatrix(Session &s)
{
    QStringList header{u"topic"_s};
    std::deque<TListItems> themes; // the sets below point into these
    std::vector<TItemSet> fits;
    for (const TGameGenresData &genre : std::as_const(s.config.GameGenres)) {
        header.append(CsvField(genre.GenresName));
        fits.emplace_back(themes.emplace_back(genre.Themes).Items());
    }
    s.Print(header.join(u','));
    for (const QString &topic : SplitCommaList(s.config.ThemesName)) {
        QString row = CsvField(topic);
        for (const TItemSet &fit : fits)
            row += fit.Holds(topic) ? u",1"_s : u",0"_s;
        s.Print(row);
    }
}

// Every topic with its age rating and the genres it fits, in the table's orders.
void PrintTopics(Session &s)
{
    for (const TTopicRow &row : TopicRows(s.config))
        s.Print(QStringList{row.name, row.rating, row.codes.join(u',')}.join(u'\t'));
}

// The second game's design of a genre, as its panel shows it, with every value
// that is missing or out of range named on standard error.
void PrintGame2Scheme(Session &s, const TGameGenresData &genre)
{
    QStringList problems;
    for (const TDesignField field : kDesignFields) {
        const QString &value = DesignFieldOf(genre, field);
        const QStringList items =
            field == TDesignField::Unlock ? QStringList{value} : SplitCommaList(value);
        s.Print(DesignFieldKey(field).toLower() + u'\t' + items.join(u'\t'));
        if (field == TDesignField::Priorities)
            s.Print(u"market\t"_s + genre.Customer);
        const TCheckedValue checked = CheckDesignValue(field, value);
        if (value.isEmpty())
            problems.append(Said(QT_TRANSLATE_NOOP("Cli", "%1：缺少")).arg(DesignFieldKey(field)));
        else if (checked.refusal)
            problems.append(RefusalText(*checked.refusal));
    }
    if (!genre.Customer.isEmpty()) {
        if (const std::optional<TRefusal> refusal =
                CheckValue(s.config, GenreIndexOf(s.config, genre.GenresName),
                           TGenreField::Customer, genre.Customer)
                    .refusal)
            problems.append(RefusalText(*refusal));
    }
    if (!problems.isEmpty())
        throw LudoError(problems.join(u"\n"_s));
}

// A game named on the command line: its executable, or its folder. One that is
// not there is named as typed, not by the game's files that would be under it.
QString GameOfArgument(const QString &game)
{
    const QFileInfo named(game);
    if (named.isDir())
        return GameExecutableIn(game);
    if (!named.exists())
        throw LudoError((game.endsWith(u".exe"_s, Qt::CaseInsensitive)
                             ? Said(QT_TRANSLATE_NOOP("Cli", "文件 %1 不存在"))
                             : Said(QT_TRANSLATE_NOOP("Cli", "文件夹 %1 不存在")))
                            .arg(QDir::toNativeSeparators(game)));
    return game;
}

// The games in the player's Steam libraries. Where the library list was too long
// to search whole, standard error says so: a game may have been missed.
QStringList SteamGames(Session &s)
{
    const TGameSearch search = LocateGames(TSteamUser::FromEnvironment());
    if (search.librariesLeftOut) {
        const QString notice =
            u"ludomatch-cli: "_s
            + Said(QT_TRANSLATE_NOOP("Cli", "Steam 的库列表列出了 %1 个以上的库，只搜索了前 %1 个"))
                  .arg(kMaxLibraries);
        s.result.err += notice.toUtf8() + '\n';
    }
    return search.games;
}

// The game to import from when none is named: the table's own, while it exists,
// or else the only one in the player's Steam libraries.
QString GameToImport(Session &s)
{
    if (!s.config.GameFile.isEmpty() && QFileInfo(s.config.GameFile).isFile())
        return s.config.GameFile;
    const QStringList games = SteamGames(s);
    if (games.isEmpty())
        throw LudoError(Said(QT_TRANSLATE_NOOP(
            "Cli",
            "没有可以导入的游戏：表中没有指定存在的游戏文件，Steam 库中也没有找到 "
            "MadGamesTycoon.exe 或 Mad Games Tycoon 2.exe；请指定游戏的可执行文件或文件夹")));
    if (games.size() > 1)
        throw LudoError(
            Said(QT_TRANSLATE_NOOP("Cli",
                                   "在 Steam 库中找到了不止一个游戏（%1）；请指定从哪一个导入"))
                .arg(games.join(u", ")));
    return games.front();
}

// The game of a command that takes an optional GAME: the one named, or else the
// one an import without a game takes.
QString ChosenGame(Session &s, const QStringList &a)
{
    return a.isEmpty() ? GameToImport(s) : GameOfArgument(a[0]);
}

void Import(Session &s, const QStringList &a)
{
    const QString gameExe = ChosenGame(s, a);
    const bool dryRun = s.Flag(u"--dry-run"_s);
    const QString names = s.Value(u"--names"_s).value_or(QString());
    const TOtherGame otherGame = s.Flag(u"--replace"_s) ? TOtherGame::Replace : TOtherGame::Refuse;
    TImported imported = ImportTable(gameExe, s.config, names, otherGame);
    const TImportResult &result = imported.result;
    if (result.outcome != TImportOutcome::Imported) {
        // The window shows this text in its own message box, not as an error.
        s.result.exitCode = kFailed;
        s.result.err += result.message.toUtf8() + '\n';
        if (result.outcome == TImportOutcome::OtherGame)
            s.result.err +=
                "ludomatch-cli: "
                + Said(QT_TRANSLATE_NOOP("Cli", "要替换这个表，请加上 --replace")).toUtf8() + '\n';
        return;
    }
    if (!dryRun) {
        s.config = std::move(imported.table);
        s.Save();
        s.Print(ImportDoneText());
    }
    s.PrintLines(ImportSummaryLines(result.summary));
}

void SetField(Session &s, const QStringList &a)
{
    const qsizetype genre = s.GenreIndex(a[0]);
    const std::optional<TGenreField> field = FieldNamed(a[1]);
    const bool game2 = GameOf(s.config) == TGame::Second;
    if (const std::optional<TDesignField> design = game2 ? DesignFieldNamed(a[1]) : std::nullopt) {
        const TCheckedValue checked = CheckDesignValue(*design, a[2]);
        if (checked.refusal)
            throw LudoError(RefusalText(*checked.refusal));
        SetDesignField(s.config, genre, *design, checked.value);
        s.Save();
        return;
    }
    if (!field) {
        QStringList names;
        for (const TGenreField f : kGenreFields)
            names.append(FieldKey(f));
        if (game2) {
            for (const TDesignField f : kDesignFields)
                names.append(DesignFieldKey(f));
        }
        throw LudoError(Said(QT_TRANSLATE_NOOP("Cli", "未知的字段：%1（可用 %2）"))
                            .arg(a[1], names.join(u", ")));
    }
    const TCheckedValue checked = CheckValue(s.config, genre, *field, a[2]);
    if (checked.refusal)
        throw LudoError(RefusalText(*checked.refusal));
    SetGenreField(s.config, genre, *field, checked.value);
    s.Save();
}

void AddCode(Session &s, const QString &code)
{
    if (const std::optional<TRefusal> refusal = CheckNewCode(s.config, code))
        throw LudoError(RefusalText(*refusal));
    TGameGenresData genre;
    genre.GenresName = code;
    s.settings.ReadGenre(genre); // a section kept from before brings its values back
    AddGenre(s.config, genre);
    s.Save();
}

void FillStandard(Session &s)
{
    if (GameOf(s.config) == TGame::Second)
        throw LudoError(StandardIsFirstGameText());
    const QList<TFilledField> fill = StandardFill(s.config);
    if (fill.isEmpty())
        return;
    ApplyFill(s.config, fill);
    s.Save();
    for (const TFilledField &filled : fill)
        s.Print(QStringList{filled.code, FieldKey(filled.field), filled.value}.join(u'\t'));
}

void PrintProblems(Session &s)
{
    const QList<TTableProblem> problems =
        CheckTable(s.config, [&](const QString &code) { return s.settings.SectionHasKeys(code); });
    for (const TTableProblem &problem : problems)
        s.Print(
            QStringList{problem.code, ProblemKindName(problem.kind), ProblemDetail(problem)}.join(
                u'\t'));
    if (!problems.isEmpty())
        s.result.exitCode = kFailed; // as a linter: found problems fail the run
}

struct Command {
    QString name;
    QString args;        // the arguments' names, as the usage shows them
    const char *summary; // what it does, for the usage: a source text of "Cli"
    std::function<void(Session &, const QStringList &)> run;
    QStringList flags = {}; // options it takes, anywhere among its arguments
    // Options that take a value, the next argument, as "--min N"; a name that
    // ends in "N" takes a whole number.
    QStringList valued = {};

    // How many arguments it takes: every name in `args`, but those in brackets
    // may be left out.
    qsizetype MaxArgs() const { return args.isEmpty() ? 0 : args.count(u' ') + 1; }
    qsizetype MinArgs() const { return MaxArgs() - args.count(u'['); }
    bool Takes(qsizetype count) const { return count >= MinArgs() && count <= MaxArgs(); }
};

// The commands in the order the usage lists them.
const std::vector<Command> &Commands()
{
    static const std::vector<Command> commands{
        {u"genres"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "类型代码和它们的显示名称"),
         [](Session &s, const QStringList &) {
             for (qsizetype i = 0; i < s.genresList.Count(); ++i)
                 s.Print(s.genresList.Entry(i));
         }},
        {u"common"_s, u"MAIN SUB"_s, QT_TRANSLATE_NOOP("Cli", "两个类型共同的主题"),
         [](Session &s, const QStringList &a) {
             const qsizetype main = s.GenreIndex(a[0]);
             s.Print(GetCommonThemes(main, s.GenreCode(a[1]), s.config, s.genresList, s.naming));
         }},
        {u"find"_s, u"TOPIC"_s, QT_TRANSLATE_NOOP("Cli", "适合一个主题的类型"),
         [](Session &s, const QStringList &a) {
             QStringList lines = FindHeadingLines(a[0]);
             GetGenresMateT(a[0], s.config, lines, s.naming);
             s.PrintLines(lines);
         }},
        {u"match"_s, u"MAIN TOPIC"_s,
         QT_TRANSLATE_NOOP("Cli", "一个主类型和一个主题的子类型与副主题"),
         [](Session &s, const QStringList &a) {
             QStringList lines;
             GetGenresMateG(a[1], s.GenreCode(a[0]), s.config, s.genresList, lines, s.naming);
             s.PrintLines(lines);
         }},
        {u"scheme"_s, u"CODE"_s, QT_TRANSLATE_NOOP("Cli", "一个类型推荐的设计配方"),
         [](Session &s, const QStringList &a) {
             const QString code = s.GenreCode(a[0]);
             if (GameOf(s.config) == TGame::Second) {
                 PrintGame2Scheme(s, s.config.GameGenres[s.GenreIndex(a[0])]);
                 return;
             }
             TMemoryPanel panel;
             try {
                 GetScheme(code, s.config, s.genresList, panel);
             } catch (const LudoError &) {
                 PrintPanel(s, panel); // as it stands where applying the scheme stopped
                 throw;
             }
             PrintPanel(s, panel);
         }},
        {u"import"_s,
         u"[GAME]"_s,
         QT_TRANSLATE_NOOP("Cli", "从游戏的可执行文件或文件夹重建主题（MadGamesTycoon 2：整个表）；"
                                  "不指定时自动查找；--names：导入语言 LANG 的主题名称（见 "
                                  "languages），之后的导入沿用；--dry-run：只说明会改变什么；"
                                  "--replace：替换另一个游戏的表"),
         &Import,
         {u"--dry-run"_s, u"--replace"_s},
         {u"--names LANG"_s}},
        {u"languages"_s, u"[GAME]"_s,
         QT_TRANSLATE_NOOP("Cli", "游戏提供主题名称的语言；不指定游戏时，按 import 的方式查找"),
         [](Session &s, const QStringList &a) {
             const QString gameExe = ChosenGame(s, a);
             const QStringList languages = GameTopicLanguages(gameExe);
             if (languages.isEmpty()) {
                 const QString text = GameTextFolder(gameExe);
                 throw LudoError(
                     Said(QT_TRANSLATE_NOOP("Cli", "在“%1”的文件夹中没有找到主题名称文件"))
                         .arg(QDir::toNativeSeparators(text)));
             }
             s.PrintLines(languages);
         }},
        {u"locate"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "Steam 库中的游戏"),
         [](Session &s, const QStringList &) {
             const QStringList games = SteamGames(s);
             if (games.isEmpty())
                 throw LudoError(Said(QT_TRANSLATE_NOOP(
                     "Cli", "Steam 库中没有找到 MadGamesTycoon.exe 或 Mad Games Tycoon 2.exe")));
             s.PrintLines(games);
         }},
        {u"save"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "按读入的样子保存配置文件"),
         [](Session &s, const QStringList &) { s.Save(); }},
        {u"matrix"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "类型与主题的适合表，CSV 格式"),
         [](Session &s, const QStringList &) { PrintMatrix(s); }},
        {u"combos"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "每一对主类型与子类型及其共同主题，多的在前；--topic：共同主题中"
                                  "有它的组合，--min：至少 N 个，--year：两个类型都在 N 年或之前"
                                  "解锁，--csv：CSV 格式"),
         [](Session &s, const QStringList &) { PrintCombos(s); },
         {u"--csv"_s},
         {u"--topic NAME"_s, u"--min N"_s, u"--year N"_s}},
        {u"topics"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "每个主题及其年龄分级和适合的类型"),
         [](Session &s, const QStringList &) { PrintTopics(s); }},
        {u"set"_s, u"CODE FIELD VALUE"_s,
         QT_TRANSLATE_NOOP("Cli", "设置一个类型的 FullName、DisplayName、Customer、MinorGenres 或 "
                                  "Scheme（MadGamesTycoon 2：以 Focus、Align、Priorities 或 Unlock "
                                  "代替 Scheme）"),
         &SetField},
        {u"add"_s, u"CODE"_s, QT_TRANSLATE_NOOP("Cli", "向表中添加一个类型"),
         [](Session &s, const QStringList &a) { AddCode(s, a[0]); }},
        {u"remove"_s, u"CODE"_s, QT_TRANSLATE_NOOP("Cli", "从表中删除一个类型（它的小节保留）"),
         [](Session &s, const QStringList &a) {
             // Every entry: a code named twice is one genre.
             RemoveCode(s.config, s.GenreCode(a[0]));
             s.Save();
         }},
        {u"standard"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "用标准类型资料填入标准类型的空字段"),
         [](Session &s, const QStringList &) { FillStandard(s); }},
        {u"check"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "列出表中的问题"),
         [](Session &s, const QStringList &) { PrintProblems(s); }},
    };
    return commands;
}

const Command *FindCommand(const QString &name)
{
    for (const Command &command : Commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QByteArray UsageText()
{
    QString text =
        Said(QT_TRANSLATE_NOOP("Cli", "用法：ludomatch-cli [--ini FILE] [--lang LANGUAGE] "
                                      "COMMAND [ARG ...]\n"
                                      "      ludomatch-cli --help | --version\n"
                                      "命令：\n"));
    for (const Command &command : Commands()) {
        QString call = command.name;
        for (const QString &option : command.valued)
            call += u" ["_s + option + u']';
        for (const QString &flag : command.flags)
            call += u" ["_s + flag + u']';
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
    result.exitCode = kUsageError;
    result.err = "ludomatch-cli: " + problem.toUtf8() + '\n'
                 + Said(QT_TRANSLATE_NOOP("Cli", "用 ludomatch-cli --help 查看命令和选项")).toUtf8()
                 + '\n';
    return result;
}

QString LanguageNeeded()
{
    return Said(QT_TRANSLATE_NOOP("Cli", "--lang 需要下列之一：%1"))
        .arg(InterfaceLanguages().join(u", "));
}

QString IniNeedsAFile()
{
    return Said(QT_TRANSLATE_NOOP("Cli", "--ini 需要一个文件"));
}

// The language of the tool's messages, which a mistake in the call may need
// before the call is read: the one that --lang names anywhere, else the one the
// player chose in the window.
QString LanguageAsked(const QStringList &args)
{
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == u"--lang" && InterfaceLanguages().contains(args[i + 1]))
            return args[i + 1];
    }
    return RememberedLanguage();
}

// The language of one run, `chosen` by LanguageAsked; its catalogue serves that
// run only and is gone with the object.
TLanguage LanguageOfRun(const QString &chosen)
{
    if (chosen.isEmpty())
        return TLanguage(u"en"_s, {{u"Refusal"_s, u"Problem"_s, u"Cli"_s}});
    return TLanguage(chosen);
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

// A whole number from 0, in decimal digits only.
bool IsWholeNumber(const QString &text)
{
    bool fits = false;
    text.toLongLong(&fits);
    return fits && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return c >= u'0' && c <= u'9';
           });
}

// Runs the command line; `isText[i]` tells whether argument i is the system's
// bytes unchanged (all are, where it is shorter).
TCliResult Run(const QStringList &args, const QList<bool> &isText,
               const std::function<QString()> &defaultIni)
{
    // The answers and the window's messages in the language asked for, else in the
    // one the player chose in the window, else as before: answers in Chinese, the
    // tool's own messages in English.
    const QString chosen = LanguageAsked(args);
    const TLanguage inUse = LanguageOfRun(chosen);

    QStringList rest = args;
    // Whether each argument left in `rest` is the system's bytes unchanged.
    QList<bool> restIsText(args.size(), true);
    for (qsizetype i = 0; i < std::min(args.size(), isText.size()); ++i)
        restIsText[i] = isText[i];
    const auto take = [&](qsizetype at) {
        rest.remove(at, 2);
        restIsText.remove(at, 2);
    };
    std::optional<QString> iniPath;
    bool iniIsText = true;
    std::optional<QString> language;
    // Takes "--ini FILE" or "--lang LANGUAGE" from `rest`, at `at`.
    const auto takeOption = [&](qsizetype at) -> std::optional<TCliResult> {
        if (rest[at] == u"--lang") {
            if (rest.size() < at + 2 || !InterfaceLanguages().contains(rest[at + 1]))
                return Usage(LanguageNeeded());
            if (language)
                return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 给了两次")).arg(u"--lang"_s));
            language = rest[at + 1];
        } else {
            if (rest.size() < at + 2 || rest[at + 1].isEmpty())
                return Usage(IniNeedsAFile());
            iniPath = rest[at + 1];
            iniIsText = restIsText[at + 1];
        }
        take(at);
        return std::nullopt;
    };
    const auto isFrontOption = [&](const QString &arg) {
        return (arg == u"--ini" && !iniPath) || arg == u"--lang";
    };
    while (!rest.isEmpty() && isFrontOption(rest.front())) {
        if (std::optional<TCliResult> failed = takeOption(0))
            return *failed;
    }
    if (rest.isEmpty())
        return Usage(iniPath && FindCommand(*iniPath)
                         ? IniNeedsAFile() // the command was taken for the file
                         : Said(QT_TRANSLATE_NOOP("Cli", "没有给出命令")));
    if (rest.size() == 1 && (rest.front() == u"--help" || rest.front() == u"-h"))
        return {0, UsageText(), {}};
    if (rest.size() == 1 && rest.front() == u"--version")
        return {0, u"ludomatch-cli (%1)\n"_s.arg(kVersionText).toUtf8(), {}};

    const QString name = rest.takeFirst();
    restIsText.removeFirst();
    const Command *command = FindCommand(name);
    if (!command && name == u"--ini")
        return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 给了两次")).arg(name));
    if (!command)
        return Usage(Said(QT_TRANSLATE_NOOP("Cli", "未知的命令：%1")).arg(name));
    // Arguments are taken as given: "--ini" or "--lang" counts as an option after
    // the command only where the command's arguments would be too many with it.
    for (int option = 0; option < 2; ++option) {
        const qsizetype at = rest.size() - 2;
        if (command->Takes(rest.size()) || at < 0
            || !((rest[at] == u"--ini" && !iniPath) || rest[at] == u"--lang"))
            break;
        if (std::optional<TCliResult> failed = takeOption(at))
            return *failed;
    }
    // Options are taken after "--ini", whose place among the arguments counts;
    // those with a value first, as their value may look like an option.
    QHash<QString, QString> values;
    for (const QString &option : command->valued) {
        const QString optionName = option.section(u' ', 0, 0);
        const qsizetype at = rest.indexOf(optionName);
        if (at < 0)
            continue;
        if (at + 1 >= rest.size())
            return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 需要一个值")).arg(optionName));
        const QString value = rest[at + 1];
        rest.remove(at, 2);
        if (rest.contains(optionName))
            return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 给了两次")).arg(optionName));
        if (option.endsWith(u" N") && !IsWholeNumber(value))
            return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 需要一个整数，而不是：%2"))
                             .arg(optionName, value));
        values.insert(optionName, value);
    }
    QStringList flags;
    for (const QString &flag : command->flags) {
        if (rest.removeOne(flag))
            flags.append(flag);
    }
    if (!command->Takes(rest.size()) && !rest.isEmpty() && rest.last() == u"--ini")
        return Usage(IniNeedsAFile());
    if (!command->Takes(rest.size()) && !rest.isEmpty() && rest.last() == u"--lang")
        return Usage(LanguageNeeded());
    if (!command->Takes(rest.size())) {
        // Arguments are taken as given, so an option the command lacks is only
        // told as one where the arguments are wrong anyway.
        for (const QString &arg : std::as_const(rest)) {
            if (arg.startsWith(u"--"))
                return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%2 命令没有选项 %1")).arg(arg, name));
        }
        return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 需要 %2 个参数"))
                         .arg(name, command->MinArgs() == command->MaxArgs()
                                        ? QString::number(command->MaxArgs())
                                        : Said(QT_TRANSLATE_NOOP("Cli", "%1 或 %2"))
                                              .arg(command->MinArgs())
                                              .arg(command->MaxArgs())));
    }
    if ((name == u"import" || name == u"languages") && !rest.isEmpty() && rest[0].isEmpty())
        return Usage(Said(QT_TRANSLATE_NOOP("Cli", "%1 需要游戏的可执行文件或文件夹")).arg(name));
    if (values.contains(u"--names"_s) && !IsNamesLanguage(values.value(u"--names"_s)))
        return Usage(
            Said(QT_TRANSLATE_NOOP("Cli", "--names 需要 MadGamesTycoon_Data/Text 下的一个文件夹名，"
                                          "而不是：%1"))
                .arg(values.value(u"--names"_s)));

    Session session;
    session.naming = chosen.isEmpty() || chosen == kSourceLanguage ? TGenreNaming::DisplayName
                                                                   : TGenreNaming::FullName;
    session.flags = flags;
    session.values = values;
    const auto fail = [&](const QString &text) {
        session.result.exitCode = kFailed;
        session.result.err += ErrorDisplayText(text).toUtf8() + '\n';
    };
    const std::optional<TFailure> failure = FailureOf([&] {
        if (iniPath)
            RefuseUnusableIni(*iniPath, iniIsText);
        session.settings = TSettingsFile(iniPath ? *iniPath : defaultIni());
        // From the read to the save in place, no other program of ours writes the file.
        const TSettingsFile::THold hold(session.settings);
        session.settings.Load(session.config, session.genresList);
        command->run(session, rest);
    });
    if (session.settings.LockFellBack())
        session.result.err +=
            ErrorDisplayText(FellBackText(session.settings.Path())).toUtf8() + '\n';
    if (failure && failure->text == OutOfMemoryText())
        session.result.out.clear(); // and with it, most likely, the memory to go on
    if (failure)
        fail(failure->text);
    return session.result;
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
