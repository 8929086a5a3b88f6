#include "GameImport.h"

#include "SettingsFile.h"
#include "TopicImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TGameTopicFiles GameTopicFiles(const QString &gameExe)
{
    const QDir folder = QFileInfo(gameExe).absoluteDir();
    return {
        QDir::toNativeSeparators(folder.filePath(u"MadGamesTycoon_Data/Text/ThemesFit.txt"_s)),
        QDir::toNativeSeparators(folder.filePath(u"MadGamesTycoon_Data/Text/cn/Themes_CN.txt"_s))};
}

TImportResult ImportFromGame(const QString &gameExe, const QString &iniPath, TGameConfig &config)
{
    TSettingsFile settings(iniPath);
    return ImportFromGame(gameExe, settings, config);
}

namespace {

// The import into a copy of `config`, with the game executable recorded, and its
// result without the success text; only the result where a topic file is missing.
struct TImported {
    TImportResult result;
    TGameConfig table;
};

TImported ImportIntoCopy(const QString &gameExe, const TGameConfig &config)
{
    const TGameTopicFiles files = GameTopicFiles(gameExe);
    if (!QFileInfo(files.fit).isFile())
        return {
            {TImportOutcome::FitFileMissing,
             QCoreApplication::translate("GameImport", "加载题材设置文件错误，\"%1\"文件不存在！")
                 .arg(files.fit)},
            {}};
    if (!QFileInfo(files.names).isFile())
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
    imported.result.summary = SummariseImport(config, table, std::move(unknown));
    imported.result.changesTopics = table.ThemesName != config.ThemesName;
    for (qsizetype g = 0; g < table.GameGenres.size(); ++g) {
        if (table.GameGenres[g].Themes != config.GameGenres[g].Themes)
            imported.result.changesTopics = true;
    }
    return imported;
}

} // namespace

TImportResult ImportFromGame(const QString &gameExe, TSettingsFile &settings, TGameConfig &config)
{
    // Imported into a copy, so that an import whose table the settings file could
    // not hold changes nothing; a save that fails after that keeps the new data.
    TImported imported = ImportIntoCopy(gameExe, config);
    if (imported.result.outcome != TImportOutcome::Imported)
        return std::move(imported.result);
    TPendingSave save = settings.PrepareSave(imported.table);
    config = std::move(imported.table);
    settings.CommitSave(save);
    imported.result.message = QCoreApplication::translate("GameImport", "导入游戏设置完成！！！");
    imported.result.conflicts = std::move(save.conflicts);
    return std::move(imported.result);
}

TImportResult PreviewImport(const QString &gameExe, const TGameConfig &config)
{
    return ImportIntoCopy(gameExe, config).result;
}
