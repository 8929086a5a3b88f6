#pragma once

#include "GenreTable.h"
#include "ImportSummary.h"
#include "SettingsFile.h"

#include <QString>

// The import command: from the game executable a player chose, rebuild the topic
// data and save the settings file. Shared by the window's menu and the
// command-line companion, so that both check and say the same.

struct TGameTopicFiles {
    QString fit;   // <game folder>/MadGamesTycoon_Data/Text/ThemesFit.txt
    QString names; // <game folder>/MadGamesTycoon_Data/Text/cn/Themes_CN.txt
};

// The two topic files inside the folder of the game executable.
TGameTopicFiles GameTopicFiles(const QString &gameExe);

enum class TImportOutcome { Imported, FitFileMissing, NamesFileMissing };

struct TImportResult {
    TImportOutcome outcome;
    QString message;                     // the success text, or the text naming the missing file
    TImportSummary summary = {};         // what a successful import changed
    QList<TSaveConflict> conflicts = {}; // keys another program changed too, written over
    // Whether the topic lists it wrote differ from the table's, even in letter case only.
    bool changesTopics = false;
};

// Checks that both topic files exist (a folder of that name counts as missing),
// imports them into `config`, records the game executable and saves `config` to
// `settings` (or the settings file at `iniPath`). A missing file changes nothing. An import or save
// that fails raises its error: a failed import, or one whose table would make the settings file
// larger than a load accepts, leaves `config` as it was; a failed write leaves
// the new data in memory.
TImportResult ImportFromGame(const QString &gameExe, TSettingsFile &settings, TGameConfig &config);
TImportResult ImportFromGame(const QString &gameExe, const QString &iniPath, TGameConfig &config);

// The same import in memory only, for a look at what it would change: the same
// checks and summary, with no success text; neither `config` nor any file changes.
TImportResult PreviewImport(const QString &gameExe, const TGameConfig &config);
