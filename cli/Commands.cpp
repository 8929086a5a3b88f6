#include "CliCommand.h"
#include "Session.h"

#include "Combos.h"
#include "GenreEdit.h"
#include "Matching.h"
#include "Scheme.h"
#include "SteamLibraries.h"
#include "TableCheck.h"
#include "TopicNames.h"
#include "TopicRatings.h"

#include <QDir>
#include <QFileInfo>

#include <deque>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A target-market value in the words of the language of the answers: as the
// table writes it where those are the table's words, else each market in the
// game's words of that language.
QString MarketsText(const QString &value)
{
    const QStringList names = MarketNamesOf(value);
    return names == ListValueItems(value) ? value : names.join(u',');
}

// The panel as four tab-separated lines: sliders, value labels, boxes, market.
void PrintPanel(TCliSession &s, const TMemoryPanel &panel)
{
    QStringList sliders{u"sliders"_s}, labels{u"labels"_s}, boxes{u"boxes"_s};
    for (int k = 1; k <= IDesignPanel::kSliders; ++k) {
        sliders.append(QString::number(panel.Slider(k)));
        (k <= IDesignPanel::kBalanceSliders ? labels : boxes).append(panel.ValueText(k));
    }
    for (const QStringList *line : {&sliders, &labels, &boxes})
        s.Print(line->join(u'\t'));
    s.Print(u"market\t"_s + MarketsText(panel.Market()));
}

// The pairings of main genres and sub-genres with their common topics, as the
// overview window shows them, as tab-separated lines or as CSV.
void PrintCombos(TCliSession &s)
{
    TComboFilter filter;
    filter.topic = s.Value(u"--topic"_s);
    if (const std::optional<QString> min = s.Value(u"--min"_s))
        filter.minCount = min->toLongLong();
    if (const std::optional<QString> year = s.Value(u"--year"_s))
        filter.month = ReadGivenMonth(*year);
    if (const std::optional<QString> market = s.Value(u"--market"_s))
        filter.market = TableMarket(*market);
    if (const std::optional<QString> rating = s.Value(u"--rating"_s))
        filter.rating = rating->toInt();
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

void PrintMatrix(TCliSession &s)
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
void PrintTopics(TCliSession &s)
{
    for (const TTopicRow &row : TopicRows(s.config))
        s.Print(QStringList{row.name, row.rating, row.codes.join(u',')}.join(u'\t'));
}

// The second game's design of a genre, as its panel shows it, with every value
// that is missing or out of range named on standard error.
void PrintGame2Scheme(TCliSession &s, const TGameGenresData &genre)
{
    QStringList problems;
    for (const TDesignField field : kDesignFields) {
        const QString &value = DesignFieldOf(genre, field);
        const QStringList items =
            field == TDesignField::Unlock ? QStringList{value} : SplitCommaList(value);
        s.Print(DesignFieldKey(field).toLower() + u'\t' + items.join(u'\t'));
        if (field == TDesignField::Priorities)
            s.Print(u"market\t"_s + MarketsText(genre.Customer));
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
QStringList SteamGames(TCliSession &s)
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
QString GameToImport(TCliSession &s)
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
QString ChosenGame(TCliSession &s, const QStringList &a)
{
    return a.isEmpty() ? GameToImport(s) : GameOfArgument(a[0]);
}

void Import(TCliSession &s, const QStringList &a)
{
    const QString gameExe = ChosenGame(s, a);
    const bool dryRun = s.Flag(u"--dry-run"_s);
    const QString names = s.Value(u"--names"_s).value_or(QString());
    const TOtherGame otherGame = s.Flag(u"--replace"_s) ? TOtherGame::Replace : TOtherGame::Refuse;
    TImported imported = ImportTable(gameExe, s.config, names, otherGame);
    const TImportResult &result = imported.result;
    if (result.outcome != TImportOutcome::Imported) {
        // The window shows this text in its own message box, not as an error.
        s.result.exitCode = kCliFailed;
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

void SetField(TCliSession &s, const QStringList &a)
{
    const qsizetype genre = s.GenreIndex(a[0]);
    if (const std::optional<QString> otherGame = OtherGameFieldText(s.config, a[1]))
        throw LudoError(*otherGame);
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

void AddCode(TCliSession &s, const QString &code)
{
    if (const std::optional<TRefusal> refusal = CheckNewCode(s.config, code))
        throw LudoError(RefusalText(*refusal));
    TGameGenresData genre;
    genre.GenresName = code;
    s.settings.ReadGenre(genre); // a section kept from before brings its values back
    AddGenre(s.config, genre);
    s.Save();
}

void FillStandard(TCliSession &s)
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

void PrintProblems(TCliSession &s)
{
    const QList<TTableProblem> problems =
        CheckTable(s.config, [&](const QString &code) { return s.settings.SectionHasKeys(code); });
    for (const TTableProblem &problem : problems)
        s.Print(
            QStringList{problem.code, ProblemKindName(problem.kind), ProblemDetail(problem)}.join(
                u'\t'));
    if (!problems.isEmpty())
        s.result.exitCode = kCliFailed; // as a linter: found problems fail the run
}

// Each genre as its code and its name, by its full name where the language of
// the answers names genres so.
void PrintGenres(TCliSession &s)
{
    for (qsizetype i = 0; i < s.genresList.Count(); ++i) {
        const TGameGenresData *genre =
            i < s.config.GameGenres.size() ? &s.config.GameGenres[i] : nullptr;
        if (s.naming == TGenreNaming::FullName && genre && !genre->FullName.isEmpty())
            s.Print(s.genresList.Name(i) + u'=' + genre->FullName);
        else
            s.Print(s.genresList.Entry(i));
    }
}

void PrintCommon(TCliSession &s, const QStringList &a)
{
    const qsizetype main = s.GenreIndex(a[0]);
    s.Print(GetCommonThemes(main, s.GenreCode(a[1]), s.config, s.genresList, s.naming));
}

void PrintFound(TCliSession &s, const QStringList &a)
{
    QStringList lines = FindHeadingLines(a[0]);
    GetGenresMateT(TableTopicName(s.config, a[0]), s.config, lines, s.naming);
    s.PrintLines(lines);
    s.TellUnknownTopic(a[0]);
}

void PrintMatches(TCliSession &s, const QStringList &a)
{
    QStringList lines;
    GetGenresMateG(TableTopicName(s.config, a[1]), s.GenreCode(a[0]), s.config, s.genresList, lines,
                   s.naming);
    s.PrintLines(lines);
    s.TellUnknownTopic(a[1]);
}

void PrintScheme(TCliSession &s, const QStringList &a)
{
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
}

void PrintLanguages(TCliSession &s, const QStringList &a)
{
    const QString gameExe = ChosenGame(s, a);
    const QStringList languages = GameTopicLanguages(gameExe);
    if (languages.isEmpty()) {
        const QString text = GameTextFolder(gameExe);
        throw LudoError(Said(QT_TRANSLATE_NOOP("Cli", "在“%1”的文件夹中没有找到主题名称文件"))
                            .arg(QDir::toNativeSeparators(text)));
    }
    s.PrintLines(languages);
}

void PrintSteamGames(TCliSession &s)
{
    const QStringList games = SteamGames(s);
    if (games.isEmpty())
        throw LudoError(Said(QT_TRANSLATE_NOOP(
            "Cli", "Steam 库中没有找到 MadGamesTycoon.exe 或 Mad Games Tycoon 2.exe")));
    s.PrintLines(games);
}

void RemoveGenre(TCliSession &s, const QString &name)
{
    // Every entry: a code named twice is one genre.
    RemoveCode(s.config, s.GenreCode(name));
    s.Save();
}

// Its first argument, where given, is a game's executable or folder.
constexpr bool kGameFirst = true;

// The commands that ask the table, import into it and edit it.
std::vector<TCliCommand> TableCommands()
{
    return {
        {u"genres"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "类型代码和它们的显示名称"),
         [](TCliSession &s, const QStringList &) { PrintGenres(s); }},
        {u"common"_s, u"MAIN SUB"_s, QT_TRANSLATE_NOOP("Cli", "两个类型共同的主题"), &PrintCommon},
        {u"find"_s, u"TOPIC"_s, QT_TRANSLATE_NOOP("Cli", "适合一个主题的类型"), &PrintFound},
        {u"match"_s, u"MAIN TOPIC"_s,
         QT_TRANSLATE_NOOP("Cli", "一个主类型和一个主题的子类型与副主题"), &PrintMatches},
        {u"scheme"_s, u"CODE"_s, QT_TRANSLATE_NOOP("Cli", "一个类型推荐的设计配方"), &PrintScheme},
        {u"import"_s,
         u"[GAME]"_s,
         QT_TRANSLATE_NOOP("Cli", "从游戏的可执行文件或文件夹重建主题（MadGamesTycoon 2：整个表）；"
                                  "不指定时自动查找；--names：导入语言 LANG 的主题名称（见 "
                                  "languages），之后的导入沿用；--dry-run：只说明会改变什么；"
                                  "--replace：替换另一个游戏的表"),
         &Import,
         {{u"--names"_s, u"LANG"_s, TValueRule::NamesLanguage}, {u"--dry-run"_s}, {u"--replace"_s}},
         kGameFirst},
        {u"languages"_s,
         u"[GAME]"_s,
         QT_TRANSLATE_NOOP("Cli", "游戏提供主题名称的语言；不指定游戏时，按 import 的方式查找"),
         &PrintLanguages,
         {},
         kGameFirst},
        {u"locate"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "Steam 库中的游戏"),
         [](TCliSession &s, const QStringList &) { PrintSteamGames(s); }},
        {u"save"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "按读入的样子保存配置文件"),
         [](TCliSession &s, const QStringList &) { s.Save(); }},
        {u"matrix"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "类型与主题的适合表，CSV 格式"),
         [](TCliSession &s, const QStringList &) { PrintMatrix(s); }},
        {u"combos"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "每一对主类型与子类型及其共同主题，多的在前；--topic：共同主题中"
                                  "有它的组合，--min：至少 N 个，--year：两个类型都在那一年（YYYY）"
                                  "或那个月（YYYY-MM）或之前解锁，--market：两个类型都面向这个"
                                  "目标群体，--rating：只留年龄分级不高于 N 的主题（年龄分级是"
                                  "游戏自己给主题的分级，从最温和的 M1 到最严格的 M5，0 表示没有"
                                  "分级），--csv：CSV 格式"),
         [](TCliSession &s, const QStringList &) { PrintCombos(s); },
         {{u"--topic"_s, u"NAME"_s},
          {u"--min"_s, u"N"_s, TValueRule::WholeNumber},
          {u"--year"_s, u"YYYY[-MM]"_s, TValueRule::Month},
          {u"--market"_s, u"WORD"_s},
          {u"--rating"_s, u"N"_s, TValueRule::WholeNumber},
          {u"--csv"_s}}},
        {u"topics"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "每个主题及其年龄分级（游戏自己给主题的分级，从最温和的 M1 "
                                  "到最严格的 M5，0 表示没有分级）和适合的类型"),
         [](TCliSession &s, const QStringList &) { PrintTopics(s); }},
        {u"set"_s, u"CODE FIELD VALUE"_s,
         QT_TRANSLATE_NOOP("Cli", "设置一个类型的 FullName、DisplayName、Customer、MinorGenres 或 "
                                  "Scheme（MadGamesTycoon 2：以 Focus、Align、Priorities 或 Unlock "
                                  "代替 Scheme）"),
         &SetField},
        {u"add"_s, u"CODE"_s, QT_TRANSLATE_NOOP("Cli", "向表中添加一个类型"),
         [](TCliSession &s, const QStringList &a) { AddCode(s, a[0]); }},
        {u"remove"_s, u"CODE"_s, QT_TRANSLATE_NOOP("Cli", "从表中删除一个类型（它的小节保留）"),
         [](TCliSession &s, const QStringList &a) { RemoveGenre(s, a[0]); }},
        {u"standard"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "用标准类型资料填入标准类型的空字段"),
         [](TCliSession &s, const QStringList &) { FillStandard(s); }},
        {u"check"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "列出表中的问题"),
         [](TCliSession &s, const QStringList &) { PrintProblems(s); }},
    };
}

} // namespace

const std::vector<TCliCommand> &CliCommands()
{
    static const std::vector<TCliCommand> all = [] {
        std::vector<TCliCommand> listed = TableCommands();
        for (TCliCommand &command : PlanCommands())
            listed.push_back(std::move(command));
        return listed;
    }();
    return all;
}
