#pragma once

#include "FileAccess.h"
#include "GenresList.h"
#include "GenreTable.h"
#include "IniDocument.h"

#include <QString>

#include <span>

// The settings file beside the executable that holds the genre table between runs.
inline constexpr QStringView kSettingsFileName = u"Ludomatch.ini";

// The folder that holds the settings file, without a trailing separator: the
// executable's own (see ExecutableFolder), or, in a build made for installing,
// the user's configuration folder ($XDG_CONFIG_HOME/Ludomatch, by default
// ~/.config/Ludomatch), made on first use.
QString SettingsFolder();

// The section of the table as a whole.
inline constexpr QStringView kConfigSection = u"Config";

// A key of a genre's section and the field it holds.
struct TGenreKey {
    QStringView key;
    QString TGameGenresData::*field;
};
// FullName, DisplayName, Customer, MinorGenres, Scheme and Themes: the order in
// which they are read and written.
std::span<const TGenreKey> GenreKeys();

// The codes a first run starts with.
inline constexpr QStringView kDefaultGenresName =
    u"SKI,ARC,BRA,JUM,RPG,ADV,STR,SPO,KAM,SIM,WIS,BUI,RTS,EGO,TPS,MOV";

// A save in two steps, for a caller that must know that a save can be made
// before it changes its own table: the first reads the file and builds the new
// bytes, refusing a file that would grow beyond what a load accepts; the second
// writes them.
struct TPendingSave {
    TIniDocument doc;
    QByteArray bytes;
};

// One settings file, at one path. It keeps the file as it last read or wrote
// it: a save reads the file again to keep what others wrote into it meanwhile,
// and when its bytes are still the kept ones, the kept document serves instead
// of parsing them anew. Each window and each command-line run owns its own.
class TSettingsFile {
public:
    TSettingsFile() = default;
    explicit TSettingsFile(QString path);

    const QString &Path() const { return m_path; }
    // Whether a read found the file left half written by an in-place save that
    // stopped, and put its earlier content back; the caller says so with
    // RolledBackText. Every read (of a load, and of a save) does this first.
    bool RolledBack() const { return m_rolledBack; }

    // Reads the file into `config` and appends one entry per genre to
    // `genresList`; both are expected empty. Where nothing stands at the path,
    // the file is first created with the default code list; raises "Unable to
    // write to <path>" when that fails. Anything at the path that is not a
    // regular file (after following links) is refused and left alone.
    void Load(TGameConfig &config, TGenresList &genresList);

    // Writes `config` to the file, keeping every line that it does not own.
    // `config.GameGenres` is first brought to one element per code of
    // `config.GenresName`. The file is replaced whole or not at all: on any
    // failure "Unable to write to <path>" is raised and the old file stays.
    void Save(TGameConfig &config);
    TPendingSave PrepareSave(TGameConfig &config);
    void CommitSave(TPendingSave &save);

    // Whether the file as last read or written holds a section with a key for
    // `code`; after a save that failed, as it stands now.
    bool SectionHasKeys(QStringView code);
    // Reads what the file, as it stands now, holds for the genre `genre` names.
    void ReadGenre(TGameGenresData &genre);

private:
    const TIniDocument &ReadDocument();
    TIniDocument DocumentToChange();

    QString m_path;
    QByteArray m_bytes; // the file as last read or written, and its document
    TIniDocument m_doc;
    bool m_known = false;
    TFileStamp m_written; // the file as the last save left it
    bool m_rolledBack = false;
};

// Load and save by path, each with a settings file object of its own.
void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList);
void SaveGameConfig(const QString &path, TGameConfig &config);

// The two halves of load and save over a settings file already in memory.
void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList);
void WriteGameConfig(TIniDocument &doc, TGameConfig &config);
