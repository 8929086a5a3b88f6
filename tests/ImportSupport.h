#pragma once

#include "GameImport.h"
#include "SettingsFile.h"

// An import from the game followed by a save of its table, as a program that
// holds its table in `config` makes it: where the new table cannot be written at
// all (the settings file could not hold it), `config` stays as it was; where the
// write fails after that, `config` holds the new table, as the program's memory
// would. The success text and nothing else is added to the import's result.
inline TImportResult ImportFromGame(const QString &gameExe, TSettingsFile &settings,
                                    TGameConfig &config, const QString &namesLanguage = {},
                                    TOtherGame otherGame = TOtherGame::Refuse,
                                    TChangedFields fields = TChangedFields::TakeGame)
{
    TImported imported = ImportTable(gameExe, config, namesLanguage, otherGame, fields);
    if (imported.result.outcome != TImportOutcome::Imported)
        return imported.result;
    TPendingSave save = settings.PrepareSave(imported.table);
    config = std::move(imported.table);
    settings.CommitSave(save, config);
    imported.result.message = ImportDoneText();
    return imported.result;
}

inline TImportResult ImportFromGame(const QString &gameExe, const QString &iniPath,
                                    TGameConfig &config, const QString &namesLanguage = {},
                                    TOtherGame otherGame = TOtherGame::Refuse,
                                    TChangedFields fields = TChangedFields::TakeGame)
{
    TSettingsFile settings(iniPath);
    return ImportFromGame(gameExe, settings, config, namesLanguage, otherGame, fields);
}
