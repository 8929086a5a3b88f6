#include "GameImport.h"

#include "SettingsFile.h"
#include "TopicImport.h"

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

TImportResult ImportFromGame(const QString &gameExe, TSettingsFile &settings, TGameConfig &config)
{
    const TGameTopicFiles files = GameTopicFiles(gameExe);
    if (!QFileInfo(files.fit).isFile())
        return {TImportOutcome::FitFileMissing,
                u"加载题材设置文件错误，\"%1\"文件不存在！"_s.arg(files.fit)};
    if (!QFileInfo(files.names).isFile())
        return {TImportOutcome::NamesFileMissing,
                u"加载题材名称文件错误，\"%1\"文件不存在！"_s.arg(files.names)};

    // Imported into a copy, so that an import whose table the settings file could
    // not hold changes nothing; a save that fails after that keeps the new data.
    TGameConfig imported = config;
    QList<TUnknownToken> unknown;
    ImportGameThemes(files.fit, files.names, imported, &unknown);
    imported.GameFile = QDir::toNativeSeparators(QFileInfo(gameExe).absoluteFilePath());
    TPendingSave save = settings.PrepareSave(imported);
    TImportSummary summary = SummariseImport(config, imported, std::move(unknown));
    config = std::move(imported);
    settings.CommitSave(save);
    return {TImportOutcome::Imported, u"导入游戏设置完成！！！"_s, std::move(summary),
            std::move(save.conflicts)};
}
