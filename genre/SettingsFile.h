#pragma once

#include "GenresList.h"
#include "GenreTable.h"
#include "IniDocument.h"

#include <QString>

// The settings file beside the executable that holds the genre table between runs.
inline constexpr QStringView kSettingsFileName = u"Ludomatch.ini";

// The codes a first run starts with.
inline constexpr QStringView kDefaultGenresName =
    u"SKI,ARC,BRA,JUM,RPG,ADV,STR,SPO,KAM,SIM,WIS,BUI,RTS,EGO,TPS,MOV";

// Reads the settings file at `path` into `config` and appends one entry per genre
// to `genresList`; both are expected empty. Where nothing stands at `path`, the
// file is first created with the default code list; raises "Unable to write to
// <path>" when that fails. Anything at `path` that is not a regular file (after
// following links) is refused and left alone.
void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList);

// Writes `config` to the settings file at `path`, keeping every line that it does
// not own. `config.GameGenres` is first brought to one element per code of
// `config.GenresName`. The file is replaced whole or not at all: on any failure
// "Unable to write to <path>" is raised and the old file stays as it was.
void SaveGameConfig(const QString &path, TGameConfig &config);

// A save in two steps, for a caller that must know that a save can be made
// before it changes its own table: the first reads the file and builds the new
// bytes, refusing a file that would grow beyond what a load accepts; the second
// writes them.
struct TPendingSave {
    QString path;
    TIniDocument doc;
    QByteArray bytes;
};
TPendingSave PrepareSave(const QString &path, TGameConfig &config);
void CommitSave(TPendingSave &save);

// The two halves of load and save over a settings file already in memory.
void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList);
void WriteGameConfig(TIniDocument &doc, TGameConfig &config);
