#include "GameImport.h"

#include "CommaList.h"
#include "FileAtPath.h"
#include "Game2Import.h"
#include "Game2Items.h"
#include "GenreCode.h"
#include "Language.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TextFile.h"
#include "TopicImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The game's folder of texts, relative to the folder of its executable.
constexpr QStringView kTextFolder = u"MadGamesTycoon_Data/Text";

// What a name in another letter case may be found as: anything that stands
// there, so that a FIFO, a folder or a link that leads nowhere is named as what
// it is rather than taken for missing.
constexpr QDir::Filters kAnyEntry =
    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;

// A language's topics file below the game's folder of texts, as the game spells
// it: <lang>/Themes_<LANG>.txt (cn/Themes_CN.txt, EN/Themes_EN.txt).
QString TopicsFileOf(QStringView lang)
{
    return lang.toString() + u"/Themes_"_s + lang.toString().toUpper() + u".txt"_s;
}

// The names file in the language folder `folder`, whose name is the language: in
// name order the first Themes_<FOLDER>.txt in any letter case among the entries
// of `kinds` (files, to list languages; anything, to name what stands there);
// empty where there is none.
QString NamesFileIn(const QDir &folder, QDir::Filters kinds)
{
    const QString name = u"Themes_"_s + folder.dirName() + u".txt"_s;
    for (const QString &file : folder.entryList(kinds, QDir::Name)) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    }
    return {};
}

// The language folders of the game's folder of texts, `text`, in name order.
QStringList LanguageFolders(const QDir &text)
{
    return text.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TGameTopicFiles GameTopicFiles(const QString &gameExe, QStringView lang)
{
    const QDir game = QFileInfo(gameExe).absoluteDir();
    const QString text = game.filePath(kTextFolder.toString());
    const QString language = lang.toString();
    TGameTopicFiles files{QDir::toNativeSeparators(text + u"/ThemesFit.txt"_s),
                          text + u'/' + TopicsFileOf(language)};
    // Looked for in other letter cases only where the game's own spelling is
    // missing, so that a game as it ships is read by the path it has always been.
    if (IsNamesLanguage(lang) && !QFileInfo(files.names).isFile()) {
        const QDir textFolder(text);
        for (const QString &folder : LanguageFolders(textFolder)) {
            if (folder.compare(language, Qt::CaseInsensitive) != 0)
                continue;
            const QString found = NamesFileIn(QDir(textFolder.filePath(folder)), kAnyEntry);
            if (!found.isEmpty()) {
                files.names = found;
                break;
            }
        }
    }
    files.names = QDir::toNativeSeparators(files.names);
    return files;
}

TGame GameOfExecutable(const QString &gameExe)
{
    return QFileInfo(gameExe).fileName().compare(kGame2Executable, Qt::CaseInsensitive) == 0
               ? TGame::Second
               : TGame::First;
}

QString GameExecutableIn(const QString &folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QStringView exe : {kGame2Executable, QStringView(u"MadGamesTycoon.exe")}) {
        for (const QString &file : files) {
            if (file.compare(exe, Qt::CaseInsensitive) == 0)
                return dir.filePath(file);
        }
    }
    return dir.filePath(u"MadGamesTycoon.exe"_s);
}

QString GameTextFolder(const QString &gameExe)
{
    const QDir game = QFileInfo(gameExe).absoluteDir();
    return game.filePath(
        (GameOfExecutable(gameExe) == TGame::Second ? kGame2TextFolder : kTextFolder).toString());
}

QStringList GameTopicLanguages(const QString &gameExe)
{
    const QDir text(GameTextFolder(gameExe));
    QStringList languages;
    for (const QString &folder : LanguageFolders(text)) {
        if (!NamesFileIn(QDir(text.filePath(folder)), QDir::Files).isEmpty())
            languages.append(folder);
    }
    // Sorted as a player reads them; of one language in two spellings, which only
    // a disk that tells letter case apart can hold, the first in name order.
    std::stable_sort(languages.begin(), languages.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    languages.erase(std::unique(languages.begin(), languages.end(),
                                [](const QString &a, const QString &b) {
                                    return a.compare(b, Qt::CaseInsensitive) == 0;
                                }),
                    languages.end());
    return languages;
}

bool IsNamesLanguage(QStringView lang)
{
    return !lang.isEmpty() && lang != u"." && lang != u".." && !lang.contains(u'/')
           && !lang.contains(u'\\');
}

QString NamesLanguage(const TGameConfig &config)
{
    if (!config.ThemesLanguage.isEmpty())
        return config.ThemesLanguage;
    return (GameOf(config) == TGame::Second ? kGame2NamesLanguage : kDefaultNamesLanguage)
        .toString();
}

QString NamesLanguageToImport(const TGameConfig &config, const QString &gameExe,
                              QStringView interfaceLanguage)
{
    // A player who reads the program in another language than Chinese is likely
    // to read the topics in English too; a language chosen for the table stays.
    if (!config.ThemesLanguage.isEmpty() || interfaceLanguage == kSourceLanguage)
        return {};
    for (const QString &language : GameTopicLanguages(gameExe)) {
        if (SameItem(language, u"en"))
            return language;
    }
    return {};
}

bool HoldsTableData(const TGameConfig &config)
{
    return !config.ThemesName.isEmpty() || !config.ThemesRating.isEmpty() || HoldsGenreData(config);
}

bool HoldsGenreData(const TGameConfig &config)
{
    return std::any_of(config.GameGenres.cbegin(), config.GameGenres.cend(),
                       [](const TGameGenresData &genre) {
                           for (const TGenreKey &k : GenreKeys()) {
                               if (!(genre.*k.field).isEmpty())
                                   return true;
                           }
                           return false;
                       });
}

bool ImportNeedsReplace(const QString &gameExe, const TGameConfig &config)
{
    return GameOfExecutable(gameExe) != GameOf(config) && HoldsTableData(config);
}

namespace {

TImported Refused(TImportOutcome outcome, const char *text, const QString &file)
{
    return {{outcome,
             QCoreApplication::translate("GameImport", text).arg(QDir::toNativeSeparators(file))},
            {}};
}

// A file a player's disk may spell in any letter case: `relative` below `folder`,
// each name the game's own spelling where it stands, else the first in any
// other; the game's spelling where there is none.
QString FileInAnyCase(const QString &folder, QStringView relative)
{
    if (QString asSpelt = folder + u'/' + relative.toString(); QFileInfo::exists(asSpelt))
        return asSpelt;
    QString path = folder;
    for (const QStringView name : relative.split(u'/')) {
        QString next = path + u'/' + name.toString();
        if (!QFileInfo::exists(next)) {
            for (const QString &entry : QDir(path).entryList(kAnyEntry, QDir::Name)) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    next = path + u'/' + entry;
                    break;
                }
            }
        }
        path = next;
    }
    return path;
}

// The error of a game file's path where something stands that cannot be read as
// a file.
LudoError NotAGameFileError(TFileAtPath found, const QString &path)
{
    const char *text = QT_TRANSLATE_NOOP("GameImport", "读取游戏文件出错：“%1”不是普通文件");
    switch (found) {
    case TFileAtPath::Unreadable:
        text = QT_TRANSLATE_NOOP("GameImport", "读取游戏文件出错：没有读取“%1”的权限");
        break;
    case TFileAtPath::Folder:
        text = QT_TRANSLATE_NOOP("GameImport", "读取游戏文件出错：“%1”是文件夹，不是文件");
        break;
    case TFileAtPath::Fifo:
        text = QT_TRANSLATE_NOOP("GameImport",
                                 "读取游戏文件出错：“%1”是命名管道（FIFO），不是普通文件");
        break;
    case TFileAtPath::Socket:
        text = QT_TRANSLATE_NOOP("GameImport", "读取游戏文件出错：“%1”是套接字，不是普通文件");
        break;
    case TFileAtPath::Device:
        text = QT_TRANSLATE_NOOP("GameImport", "读取游戏文件出错：“%1”是设备，不是普通文件");
        break;
    case TFileAtPath::LinkLoop:
        text = QT_TRANSLATE_NOOP("GameImport",
                                 "读取游戏文件出错：“%1”是绕成环的符号链接，指不到任何文件");
        break;
    case TFileAtPath::LinkToNothing:
        text = QT_TRANSLATE_NOOP("GameImport",
                                 "读取游戏文件出错：“%1”是符号链接，它指向的地方什么也没有");
        break;
    case TFileAtPath::Missing:
    case TFileAtPath::ReadableFile:
    case TFileAtPath::Other:
        break;
    }
    return LudoError(
        QCoreApplication::translate("GameImport", text).arg(QDir::toNativeSeparators(path)),
        found == TFileAtPath::Unreadable ? TErrorKind::CannotRead : TErrorKind::NotRegularFile,
        path);
}

// Whether a game file stands at `path`; false only where nothing does. Anything
// else that cannot be read as a file stops the import, named as what it is: told
// that a file is missing, a player would look for one that is there.
bool GameFileStands(const QString &path)
{
    const TFileAtPath found = WhatStandsAt(path);
    if (found == TFileAtPath::Missing)
        return false;
    if (found != TFileAtPath::ReadableFile)
        throw NotAGameFileError(found, path);
    return true;
}

// A game file that a table may do without: its text where it stands, else
// nothing, with its path added to `missing`.
std::optional<QString> ReadOptionalGameFile(const QString &path, QStringList &missing)
{
    if (!GameFileStands(path)) {
        missing.append(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return ReadGameText(path);
}

// The items a file of them holds; one that stands but holds none is no file of
// the game's, and is refused whole rather than taken for an empty list.
template <typename Item>
QList<Item> RefuseWithoutItems(QList<Item> items, const QString &path)
{
    if (items.isEmpty())
        throw LudoError(
            QCoreApplication::translate(
                "GameImport", "读取游戏文件出错：“%1”中没有任何条目（没有一个带数字 [ID] 的块）")
                .arg(QDir::toNativeSeparators(path)),
            TErrorKind::Other, path);
    return items;
}

// The English names of the first game's topics: line i of the English names
// file for topic i, each written as the topics list writes its names.
QString FirstGameEnglishNames(const QString &text, qsizetype topics)
{
    const QStringList lines = SplitLines(text);
    QStringList names;
    names.reserve(topics);
    for (qsizetype i = 0; i < topics; ++i)
        names.append(WrittenItem(i < lines.size() ? lines[i] : QString()));
    return names.join(u',');
}

// The table that an import replacing another game's table starts from: that of a
// first run, of the game imported.
TGameConfig FreshTable(TGame game)
{
    TGameConfig table;
    if (game == TGame::Second) {
        table.Game = u"2"_s;
        return table;
    }
    table.GenresName = kDefaultGenresName.toString();
    for (const QString &code : SplitCommaList(table.GenresName)) {
        TGameGenresData genre;
        genre.GenresName = code;
        table.GameGenres.append(genre);
    }
    return table;
}

// The second game's topics file that carries the fit tags: in EN, else in GE,
// else in any other language folder; its language and its text. Nothing where
// none does. Anything but a file at a path it tries stops the search there, which
// the error names.
struct TFitFile {
    QString language, path, text;
};
std::optional<TFitFile> FindFitFile(const QString &gameExe)
{
    const QString text = GameTextFolder(gameExe);
    const auto carrying = [&](const QString &language) -> std::optional<TFitFile> {
        const QString path = FileInAnyCase(text, TopicsFileOf(language));
        if (!GameFileStands(path))
            return std::nullopt;
        QString content = ReadGameText(path);
        if (!content.contains(u'<'))
            return std::nullopt;
        return TFitFile{language, path, std::move(content)};
    };
    // The folders the game keeps them in first, in its order, found without
    // listing the others.
    for (const QStringView preferred : kGame2FitLanguages) {
        if (std::optional<TFitFile> fit = carrying(preferred.toString()))
            return fit;
    }
    for (const QString &language : GameTopicLanguages(gameExe)) {
        const bool tried =
            std::any_of(std::begin(kGame2FitLanguages), std::end(kGame2FitLanguages),
                        [&](QStringView preferred) { return SameItem(preferred, language); });
        if (!tried) {
            if (std::optional<TFitFile> fit = carrying(language))
                return fit;
        }
    }
    return std::nullopt;
}

// What the second game's files other than its genres and topics hold.
struct TGame2Items {
    QList<TGameFeature> features;
    QList<TGamePlatform> platforms;
    QStringList missing; // the files of them not found
};

template <typename Item>
QString CodesOf(const QList<Item> &items)
{
    QStringList codes;
    codes.reserve(items.size());
    for (const Item &item : items)
        codes.append(item.Code);
    return codes.join(u',');
}

// The table that the second game's files make of `config`, with what changed.
TImported Game2Imported(TGame2Table game, TGame2Items items, const QString &gameExe,
                        const TGameConfig &config, const QString &lang, bool sameGame,
                        TChangedFields fields)
{
    TImported imported{{TImportOutcome::Imported, {}},
                       sameGame ? config : FreshTable(TGame::Second)};
    TGameConfig &table = imported.table;
    table.Game = u"2"_s;
    table.ThemesLanguage = lang;
    table.GenresName = game.genresName;
    table.ThemesName = std::move(game.themesName);
    table.ThemesRating = std::move(game.themesRating);
    table.ThemesFullName = std::move(game.themesFullName);
    table.Features = std::move(items.features);
    table.FeaturesName = CodesOf(table.Features);
    table.Platforms = std::move(items.platforms);
    table.PlatformsName = CodesOf(table.Platforms);
    // A genre the table had keeps what the game does not describe (its Scheme).
    QHash<QString, qsizetype> had;
    for (qsizetype g = 0; g < table.GameGenres.size(); ++g)
        had.insert(CodeKey(table.GameGenres[g].GenresName), g);
    QList<TGameGenresData> genres;
    genres.reserve(game.genres.size());
    for (TGameGenresData &genre : game.genres) {
        const qsizetype before = had.value(CodeKey(genre.GenresName), -1);
        if (before >= 0)
            genre.Scheme = table.GameGenres[before].Scheme;
        genres.append(std::move(genre));
    }
    table.GameGenres = std::move(genres);
    table.GameFile = QDir::toNativeSeparators(QFileInfo(gameExe).absoluteFilePath());
    // A first run's table held no genre of a game: the import only adds.
    const TGameConfig none;
    const TGameConfig &before = HoldsTableData(config) ? config : none;
    if (sameGame && fields == TChangedFields::KeepTable)
        KeepTableFields(before, table);
    imported.result.summary = SummariseImport(before, table, std::move(game.unknown));
    imported.result.summary.skipped = std::move(game.skipped);
    imported.result.summary.missing = std::move(items.missing);
    TGameConfig unchanged = table;
    unchanged.GameFile = config.GameFile;
    imported.result.changesTopics = unchanged != config;
    return imported;
}

TImported ImportGame2(const QString &gameExe, const TGameConfig &config,
                      const QString &namesLanguage, bool replace, TChangedFields fields)
{
    const QString text = GameTextFolder(gameExe);
    const QString genresPath = FileInAnyCase(text, kGame2GenresFile);
    if (!GameFileStands(genresPath))
        return Refused(TImportOutcome::GenresFileMissing,
                       QT_TRANSLATE_NOOP("GameImport", "加载类型设置文件错误，\"%1\"文件不存在！"),
                       genresPath);
    const std::optional<TFitFile> fit = FindFitFile(gameExe);
    if (!fit)
        return Refused(TImportOutcome::FitFileMissing,
                       QT_TRANSLATE_NOOP("GameImport", "加载题材设置文件错误，\"%1\"文件不存在！"),
                       text + u'/' + TopicsFileOf(kGame2FitLanguages[0]));
    const bool sameGame = GameOf(config) == TGame::Second && !replace;
    const QString lang = !namesLanguage.isEmpty() ? namesLanguage
                         : sameGame               ? NamesLanguage(config)
                                                  : kGame2NamesLanguage.toString();
    const QString namesPath = FileInAnyCase(text, TopicsFileOf(lang));
    if (!IsNamesLanguage(lang) || !GameFileStands(namesPath))
        return Refused(TImportOutcome::NamesFileMissing,
                       QT_TRANSLATE_NOOP("GameImport", "加载题材名称文件错误，\"%1\"文件不存在！"),
                       namesPath);

    const QString genresText = ReadGameText(genresPath);
    const bool namesAreFit = namesPath == fit->path;
    const QString namesText = namesAreFit ? QString() : ReadGameText(namesPath);
    if (!namesAreFit)
        RefuseWithoutTopics(namesText, namesPath);
    const QStringView names = namesAreFit ? QStringView(fit->text) : QStringView(namesText);
    TGame2Items items;
    const QString englishPath = FileInAnyCase(text, TopicsFileOf(u"EN"));
    std::optional<QString> englishText;
    if (englishPath != fit->path && englishPath != namesPath)
        englishText = ReadOptionalGameFile(englishPath, items.missing);
    const QStringView english = englishPath == fit->path   ? QStringView(fit->text)
                                : englishPath == namesPath ? names
                                : englishText              ? QStringView(*englishText)
                                                           : QStringView();
    TGame2Table game = ReadGame2(genresText, fit->text, names, lang, english);
    const QString featuresPath = FileInAnyCase(text, kGame2FeaturesFile);
    if (const std::optional<QString> features = ReadOptionalGameFile(featuresPath, items.missing))
        items.features = RefuseWithoutItems(ReadFeatures(*features, lang), featuresPath);
    const QString platformsPath = FileInAnyCase(text, kGame2PlatformsFile);
    if (const std::optional<QString> platforms = ReadOptionalGameFile(platformsPath, items.missing))
        items.platforms = RefuseWithoutItems(ReadPlatforms(*platforms, lang), platformsPath);
    // An import without a genre would empty the table and call that success.
    if (game.genres.isEmpty())
        throw LudoError(QCoreApplication::translate(
                            "GameImport",
                            "读取游戏文件出错：“%1”中没有任何类型（没有一个带数字 [ID] 的类型块）")
                            .arg(QDir::toNativeSeparators(genresPath)),
                        TErrorKind::Other, genresPath);
    return Game2Imported(std::move(game), std::move(items), gameExe, config, lang, sameGame,
                         fields);
}

} // namespace

QString GameName(TGame game)
{
    return game == TGame::Second
               ? QCoreApplication::translate("GameImport", "第二代游戏（MadGamesTycoon 2）")
               : QCoreApplication::translate("GameImport", "第一代游戏（MadGamesTycoon）");
}

QString OtherGameText(const QString &gameExe, const TGameConfig &config)
{
    return QCoreApplication::translate("GameImport",
                                       "类型表中是%1的资料，而所选的是%2的游戏程序；导入它会替换"
                                       "整个类型表。")
        .arg(GameName(GameOf(config)), GameName(GameOfExecutable(gameExe)));
}

TImported ImportTable(const QString &gameExe, const TGameConfig &config,
                      const QString &namesLanguage, TOtherGame otherGame, TChangedFields fields)
{
    const bool replace = ImportNeedsReplace(gameExe, config);
    if (replace && otherGame == TOtherGame::Refuse)
        return {{TImportOutcome::OtherGame, OtherGameText(gameExe, config)}, {}};
    if (GameOfExecutable(gameExe) == TGame::Second)
        return ImportGame2(gameExe, config, namesLanguage, replace, fields);
    // A first run's table, or another game's once replacing it was chosen, becomes
    // a first game's table.
    const TGameConfig start = GameOf(config) == TGame::Second ? FreshTable(TGame::First) : config;
    const QString lang = namesLanguage.isEmpty() ? NamesLanguage(start) : namesLanguage;
    const TGameTopicFiles files = GameTopicFiles(gameExe, lang);
    if (!GameFileStands(files.fit))
        return Refused(TImportOutcome::FitFileMissing,
                       QT_TRANSLATE_NOOP("GameImport", "加载题材设置文件错误，\"%1\"文件不存在！"),
                       files.fit);
    // A language that is a path rather than a folder name could reach a file outside
    // the game's texts.
    if (!IsNamesLanguage(lang) || !GameFileStands(files.names))
        return Refused(TImportOutcome::NamesFileMissing,
                       QT_TRANSLATE_NOOP("GameImport", "加载题材名称文件错误，\"%1\"文件不存在！"),
                       files.names);

    TImported imported{{TImportOutcome::Imported, {}}, start};
    TGameConfig &table = imported.table;
    QList<TUnknownToken> unknown;
    // A topics file without a topic would empty every list and pass for a success.
    const QString fit = ReadGameText(files.fit);
    RefuseWithoutTopics(fit, files.fit);
    const QString names = ReadGameText(files.names);
    RefuseWithoutTopics(names, files.names);
    const QList<QStringView> fitLines = SplitLineViews(fit);
    const QStringList nameLines = SplitLines(names);
    ImportGameThemes(fitLines, nameLines, table, &unknown);
    QStringList missing;
    const QString englishPath = GameTopicFiles(gameExe, u"en").names;
    if (const std::optional<QString> english = ReadOptionalGameFile(englishPath, missing))
        table.ThemesFullName =
            FirstGameEnglishNames(*english, std::min(fitLines.size(), nameLines.size()));
    else
        table.ThemesFullName.clear();
    table.GameFile = QDir::toNativeSeparators(QFileInfo(gameExe).absoluteFilePath());
    if (!namesLanguage.isEmpty())
        table.ThemesLanguage = namesLanguage;
    if (!replace && fields == TChangedFields::KeepTable)
        KeepTableFields(config, table);
    imported.result.summary = SummariseImport(config, table, std::move(unknown));
    imported.result.summary.missing = std::move(missing);
    imported.result.changesTopics = table.ThemesName != config.ThemesName
                                    || table.GameGenres.size() != config.GameGenres.size();
    for (qsizetype g = 0; g < table.GameGenres.size() && !imported.result.changesTopics; ++g) {
        if (table.GameGenres[g].Themes != config.GameGenres[g].Themes)
            imported.result.changesTopics = true;
    }
    return imported;
}

QString ImportDoneText()
{
    return QCoreApplication::translate("GameImport", "导入游戏设置完成！！！");
}

TImportResult PreviewImport(const QString &gameExe, const TGameConfig &config,
                            const QString &namesLanguage, TOtherGame otherGame)
{
    return ImportTable(gameExe, config, namesLanguage, otherGame).result;
}
