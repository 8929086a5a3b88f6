#include "GameImport.h"

#include "SettingsFile.h"
#include "TopicImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The game's folder of texts, relative to the folder of its executable.
constexpr QStringView kTextFolder = u"MadGamesTycoon_Data/Text";

// The names file in the language folder `folder`, whose name is the language: in
// name order the first Themes_<FOLDER>.txt in any letter case; empty where there is none.
QString NamesFileIn(const QDir &folder)
{
    const QString name = u"Themes_"_s + folder.dirName() + u".txt"_s;
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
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
                          text + u'/' + language + u"/Themes_"_s + language.toUpper() + u".txt"_s};
    // Looked for in other letter cases only where the game's own spelling is
    // missing, so that a game as it ships is read by the path it has always been.
    if (IsNamesLanguage(lang) && !QFileInfo(files.names).isFile()) {
        const QDir textFolder(text);
        for (const QString &folder : LanguageFolders(textFolder)) {
            if (folder.compare(language, Qt::CaseInsensitive) != 0)
                continue;
            const QString found = NamesFileIn(QDir(textFolder.filePath(folder)));
            if (!found.isEmpty()) {
                files.names = found;
                break;
            }
        }
    }
    files.names = QDir::toNativeSeparators(files.names);
    return files;
}

QStringList GameTopicLanguages(const QString &gameExe)
{
    const QDir text(QFileInfo(gameExe).absoluteDir().filePath(kTextFolder.toString()));
    QStringList languages;
    for (const QString &folder : LanguageFolders(text)) {
        if (!NamesFileIn(QDir(text.filePath(folder))).isEmpty())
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
    return config.ThemesLanguage.isEmpty() ? kDefaultNamesLanguage.toString()
                                           : config.ThemesLanguage;
}

TImportResult ImportFromGame(const QString &gameExe, const QString &iniPath, TGameConfig &config,
                             const QString &namesLanguage)
{
    TSettingsFile settings(iniPath);
    return ImportFromGame(gameExe, settings, config, namesLanguage);
}

namespace {

// The import into a copy of `config`, with the game executable recorded, and its
// result without the success text; only the result where a topic file is missing.
struct TImported {
    TImportResult result;
    TGameConfig table;
};

TImported ImportIntoCopy(const QString &gameExe, const TGameConfig &config,
                         const QString &namesLanguage)
{
    const QString lang = namesLanguage.isEmpty() ? NamesLanguage(config) : namesLanguage;
    const TGameTopicFiles files = GameTopicFiles(gameExe, lang);
    if (!QFileInfo(files.fit).isFile())
        return {
            {TImportOutcome::FitFileMissing,
             QCoreApplication::translate("GameImport", "加载题材设置文件错误，\"%1\"文件不存在！")
                 .arg(files.fit)},
            {}};
    // A language that is a path rather than a folder name could reach a file outside
    // the game's texts.
    if (!IsNamesLanguage(lang) || !QFileInfo(files.names).isFile())
        return {
            {TImportOutcome::NamesFileMissing,
             QCoreApplication::translate("GameImport", "加载题材名称文件错误，\"%1\"文件不存在！")
                 .arg(files.names)},
            {}};

    TImported imported{{TImportOutcome::Imported, {}}, config};
    TGameConfig &table = imported.table;
    QList<TUnknownToken> unknown;
    ImportGameThemes(files.fit, files.names, table, &unknown);
    table.GameFile = QDir::toNativeSeparators(QFileInfo(gameExe).absoluteFilePath());
    if (!namesLanguage.isEmpty())
        table.ThemesLanguage = namesLanguage;
    imported.result.summary = SummariseImport(config, table, std::move(unknown));
    imported.result.changesTopics = table.ThemesName != config.ThemesName;
    for (qsizetype g = 0; g < table.GameGenres.size(); ++g) {
        if (table.GameGenres[g].Themes != config.GameGenres[g].Themes)
            imported.result.changesTopics = true;
    }
    return imported;
}

} // namespace

TImportResult ImportFromGame(const QString &gameExe, TSettingsFile &settings, TGameConfig &config,
                             const QString &namesLanguage)
{
    // Imported into a copy, so that an import whose table the settings file could
    // not hold changes nothing; a save that fails after that keeps the new data.
    TImported imported = ImportIntoCopy(gameExe, config, namesLanguage);
    if (imported.result.outcome != TImportOutcome::Imported)
        return std::move(imported.result);
    TPendingSave save = settings.PrepareSave(imported.table);
    config = std::move(imported.table);
    settings.CommitSave(save, config);
    imported.result.message = QCoreApplication::translate("GameImport", "导入游戏设置完成！！！");
    imported.result.conflicts = std::move(save.conflicts);
    return std::move(imported.result);
}

TImportResult PreviewImport(const QString &gameExe, const TGameConfig &config,
                            const QString &namesLanguage)
{
    return ImportIntoCopy(gameExe, config, namesLanguage).result;
}
