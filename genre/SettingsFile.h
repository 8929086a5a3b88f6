#pragma once

#include "GenresList.h"
#include "GenreTable.h"

#include <QString>

// The settings file beside the executable that holds the genre table between runs.
inline constexpr QStringView kSettingsFileName = u"Ludomatch.ini";

// The codes a first run starts with.
inline constexpr QStringView kDefaultGenresName =
    u"SKI,ARC,BRA,JUM,RPG,ADV,STR,SPO,KAM,SIM,WIS,BUI,RTS,EGO,TPS,MOV";

// A settings file larger than this is refused, not read into memory.
inline constexpr qint64 kMaxSettingsFileBytes = 256 * 1024 * 1024;

// Reads the settings file at `path` into `config` and appends one entry per genre
// to `genresList`; both are expected empty. A missing file is first created with
// the default code list. Raises "Unable to write to <path>" when that fails.
void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList);

// Writes `config` to the settings file at `path`, keeping every line that it does
// not own. `config.GameGenres` is first brought to one element per code of
// `config.GenresName`. The file is replaced whole or not at all: on any failure
// "Unable to write to <path>" is raised and the old file stays as it was.
void SaveGameConfig(const QString &path, TGameConfig &config);

class TIniDocument;

// The two halves of load and save over a settings file already in memory.
void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList);
void WriteGameConfig(TIniDocument &doc, TGameConfig &config);
