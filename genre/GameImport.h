#pragma once

#include "GenreTable.h"
#include "ImportSummary.h"
#include "SettingsFile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The import command: from the game executable a player chose, rebuild the topic
// data and save the settings file. Shared by the window's menu and the
// command-line companion, so that both check and say the same.

// The language of the topic names that a table which never chose one imports.
inline constexpr QStringView kDefaultNamesLanguage = u"cn";

struct TGameTopicFiles {
    QString fit;   // <game folder>/MadGamesTycoon_Data/Text/ThemesFit.txt, one for every language
    QString names; // <game folder>/MadGamesTycoon_Data/Text/<lang>/Themes_<LANG>.txt
};

// The two topic files inside the folder of the game executable; the names file
// is that of language `lang`. A player's disk may spell its folder and file in
// any letter case: the game's own spelling (cn/Themes_CN.txt) is taken where it
// stands, else any other. Where there is none, the path as the game would spell
// it, for a message to name.
TGameTopicFiles GameTopicFiles(const QString &gameExe, QStringView lang = kDefaultNamesLanguage);

// The languages that the game ships topic names in: the folders of
// MadGamesTycoon_Data/Text that hold their Themes_<FOLDER>.txt (letter case
// ignored for both), as the disk spells them, sorted ignoring letter case; one
// spelling of each.
QStringList GameTopicLanguages(const QString &gameExe);

// Whether `lang` can be a language folder: one name, no path.
bool IsNamesLanguage(QStringView lang);

// The language whose topic names an import of `config` reads when it is not
// given one: the one the table recorded, else kDefaultNamesLanguage.
QString NamesLanguage(const TGameConfig &config);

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
//
// The topic names are those of `namesLanguage`, which is recorded in the table
// as its ThemesLanguage; empty, those of the table's own (NamesLanguage), and
// nothing more is recorded.
TImportResult ImportFromGame(const QString &gameExe, TSettingsFile &settings, TGameConfig &config,
                             const QString &namesLanguage = {});
TImportResult ImportFromGame(const QString &gameExe, const QString &iniPath, TGameConfig &config,
                             const QString &namesLanguage = {});

// The same import in memory only, for a look at what it would change: the same
// checks and summary, with no success text; neither `config` nor any file changes.
TImportResult PreviewImport(const QString &gameExe, const TGameConfig &config,
                            const QString &namesLanguage = {});
