#pragma once

#include "GenreTable.h"
#include "ImportSummary.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The import: from the game executable a player chose, the table rebuilt from
// the game's files. Shared by the window's table session and the command-line
// companion, so that both check and say the same; each saves the table itself.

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

// The game an executable is of, by its name: Mad Games Tycoon 2.exe (letter case
// ignored) is the second game's; any other is taken as the first game's, as the
// import always took it.
TGame GameOfExecutable(const QString &gameExe);
// The executable in a game's folder: the second game's where the folder holds it
// (letter case ignored), else the first game's where it holds that, else the
// first game's as the game spells it, for a message to name.
QString GameExecutableIn(const QString &folder);
// The folder of the game's texts, which holds its language folders.
QString GameTextFolder(const QString &gameExe);

// Whether `lang` can be a language folder: one name, no path.
bool IsNamesLanguage(QStringView lang);

// The language whose topic names an import of `config` reads when it is not
// given one: the one the table recorded, else kDefaultNamesLanguage (CH for a
// table of the second game).
QString NamesLanguage(const TGameConfig &config);

// The language whose topic names an import of `gameExe` into `config` takes
// when the player names none, for a program that speaks `interfaceLanguage`:
// empty (the table's own, NamesLanguage) where the table recorded one or the
// program speaks Chinese; else English where the game ships English names (as
// its disk spells the folder), which the table then records.
QString NamesLanguageToImport(const TGameConfig &config, const QString &gameExe,
                              QStringView interfaceLanguage);

enum class TImportOutcome {
    Imported,
    FitFileMissing,
    NamesFileMissing,
    GenresFileMissing, // the second game's Genres.txt
    OtherGame,         // the table holds the other game's data: refused unless replaced
};

// Whether any genre of the table has a field or a topic list that is not empty:
// a table made from the default codes alone has none.
bool HoldsGenreData(const TGameConfig &config);
// Whether the table holds anything beyond what a first run makes (the default
// codes with empty fields, no topics).
bool HoldsTableData(const TGameConfig &config);
// Whether importing `gameExe` into `config` would replace a table of the other
// game: the window asks first, the command line wants --replace.
bool ImportNeedsReplace(const QString &gameExe, const TGameConfig &config);
// A game as a player tells the two apart: "第一代游戏（MadGamesTycoon）".
QString GameName(TGame game);
// That the table is of one game and `gameExe` of the other, whose import
// replaces the whole table: the same words for the window and the command line.
QString OtherGameText(const QString &gameExe, const TGameConfig &config);
// What an import does to a table of the other game.
enum class TOtherGame { Refuse, Replace };
// What an import does to a field (other than Themes) of a genre that the table
// and the game both have, where their values differ: the game is the source,
// unless the player chose to keep what the table holds (KeepTableFields). A
// table replaced whole is the game's either way.
enum class TChangedFields { TakeGame, KeepTable };

struct TImportResult {
    TImportOutcome outcome;
    QString message;             // the text naming the missing file, or what was refused
    TImportSummary summary = {}; // what a successful import changes
    // Whether the topic lists it makes differ from the table's, even in letter case only.
    bool changesTopics = false;
};

// An import's outcome, and on success the table it makes of the one it was given.
struct TImported {
    TImportResult result;
    TGameConfig table;
};

// Reads the game's files and makes of `config` the table that the game
// describes, with the game executable recorded; `config` and every file stay as
// they are: the caller saves the table through its own save (a table session,
// the command line), so that an import is saved as any other change is. Checks
// that the topic files exist: a missing one is the outcome, naming the file, and
// no table. A game file is read whole or not at all: where its path holds
// anything but a file that may be read (a folder, a FIFO, a loop of links, a
// file without permission), or the file holds a NUL or bytes not valid in its
// encoding, or the second game's Genres.txt holds no genre, the import raises an
// error naming the file (and the line of a fault in it).
//
// The topic names are those of `namesLanguage`, which is recorded in the table
// as its ThemesLanguage; empty, those of the table's own (NamesLanguage), and
// nothing more is recorded.
//
// The second game (GameOfExecutable) fills the whole table: its genres by ID,
// their fields and the topics with their ratings (Game2Import.h), the genres
// names in the names language (CH unless chosen, always recorded). A table of the
// other game with data (ImportNeedsReplace) is refused with OtherGame, unless
// `otherGame` is Replace: then the whole table is the game's, a first game's
// starting from the default codes.
TImported ImportTable(const QString &gameExe, const TGameConfig &config,
                      const QString &namesLanguage = {}, TOtherGame otherGame = TOtherGame::Refuse,
                      TChangedFields fields = TChangedFields::TakeGame);

// What a player is told once an import's table is saved.
QString ImportDoneText();

// The import's outcome and summary alone, for a look at what it would change.
TImportResult PreviewImport(const QString &gameExe, const TGameConfig &config,
                            const QString &namesLanguage = {},
                            TOtherGame otherGame = TOtherGame::Refuse);
