#pragma once

#include "FileAccess.h"
#include "FileLock.h"
#include "GenresList.h"
#include "GenreTable.h"
#include "IniDocument.h"

#include <QString>

#include <chrono>
#include <optional>
#include <span>
#include <utility>

// The settings file beside the executable that holds the genre table between runs.
inline constexpr QStringView kSettingsFileName = u"Ludomatch.ini";

// The folder that holds the settings file, without a trailing separator: the
// executable's own (see ExecutableFolder), or, in a build made for installing,
// the user's configuration folder ($XDG_CONFIG_HOME/Ludomatch, by default
// ~/.config/Ludomatch), made on first use.
QString SettingsFolder();

// The section of the table as a whole, and its keys.
inline constexpr QStringView kConfigSection = u"Config";
inline constexpr QStringView kGameFileKey = u"GameFile";
inline constexpr QStringView kGenresNameKey = u"GenresName";
inline constexpr QStringView kThemesNameKey = u"ThemesName";
inline constexpr QStringView kThemesLanguageKey = u"ThemesLanguage";
// The key of a genre's topics, which the import writes.
inline constexpr QStringView kThemesKey = u"Themes";

// A key of a genre's section and the field it holds.
struct TGenreKey {
    QStringView key;
    QString TGameGenresData::*field;
    // Added to a section only once it holds a value, so that a table which never
    // used it keeps the bytes it had before the key existed.
    bool whenSet = false;
};
// FullName, DisplayName, Customer, MinorGenres, Scheme and Themes, then the second
// game's Focus, Align, Priorities and Unlock: the order in which they are read and
// written.
std::span<const TGenreKey> GenreKeys();

// The codes a first run starts with.
inline constexpr QStringView kDefaultGenresName =
    u"SKI,ARC,BRA,JUM,RPG,ADV,STR,SPO,KAM,SIM,WIS,BUI,RTS,EGO,TPS,MOV";

// A key that this program and another both changed since this program last read
// the file: this program's value was written over the other's.
struct TSaveConflict {
    QString code; // the genre whose section holds the key; empty for [Config]
    QString key;

    friend bool operator==(const TSaveConflict &, const TSaveConflict &) = default;
};

// A save in two steps, for a caller that must know that a save can be made
// before it changes its own table: the first reads the file and builds the new
// bytes, refusing a file that would grow beyond what a load accepts; the second
// writes them. The file stays locked from the first step to the end of the second.
struct TPendingSave {
    TIniDocument doc;
    QByteArray bytes;
    QList<TSaveConflict> conflicts;
    bool create = false; // nothing stood at the path when the file was read
    TFileLock lock;
};

// One settings file, at one path. It keeps the file as it last read or wrote it,
// which is where the table its program holds came from: a save lays over the file
// as it is now only the values that the program changed since, so that what
// another program wrote meanwhile stays. Each window and each command-line run
// owns its own.
//
// Every read and every save holds the file's lock (TFileLock) while it works, so
// that two processes never interleave; a caller that reads, changes and saves in
// one go holds it across all three (Hold).
class TSettingsFile {
public:
    TSettingsFile() = default;
    explicit TSettingsFile(QString path);

    const QString &Path() const { return m_path; }
    // How long a read or a save waits for another process's lock.
    void SetLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // The file's lock, held until the hold ends; reads and saves meanwhile take
    // no lock of their own. Where nothing stands at the path yet, the lock is
    // taken once a load has made the file.
    class THold {
    public:
        explicit THold(TSettingsFile &file);
        THold(const THold &) = delete;
        THold &operator=(const THold &) = delete;
        ~THold();

    private:
        TSettingsFile &m_file;
    };

    // Whether a read found the file left half written by an in-place save that
    // stopped, and put its earlier content back, since this was last asked; the
    // caller says so with RolledBackText. Every read (of a load, and of a save)
    // does this first.
    bool TakeRolledBack() { return std::exchange(m_rolledBack, false); }

    // Reads the file into `config` and appends one entry per genre to
    // `genresList`; both are expected empty. Where nothing stands at the path,
    // the file is first created with the default code list; raises "Unable to
    // write to <path>" when that fails. Anything at the path that is not a
    // regular file (after following links) is refused and left alone.
    void Load(TGameConfig &config, TGenresList &genresList);

    // Writes `config` to the file, keeping every line that it does not own: each
    // value that `config` changed since the file was last read or written, over
    // the file as it is now; every other value keeps what the file holds. Returns
    // the keys that another program changed too. Afterwards `config` is the table
    // that the file holds. `config.GameGenres` is first brought to one element per
    // code of `config.GenresName`. The file is replaced whole or not at all: on
    // any failure "Unable to write to <path>" is raised and the old file stays.
    QList<TSaveConflict> Save(TGameConfig &config);
    TPendingSave PrepareSave(TGameConfig &config);
    void CommitSave(TPendingSave &save);

    // Whether the file as last read or written holds a section with a key for
    // `code`.
    bool SectionHasKeys(QStringView code);
    // Reads what the file, as it stands now, holds for the genre `genre` names.
    void ReadGenre(TGameGenresData &genre);
    // Whether the file still holds what this object last read or wrote.
    bool IsUpToDate();

private:
    TFileLock LockForChange();
    QByteArray ReadBytes();
    const TIniDocument &ReadBase();
    const TIniDocument &KeptDocument();
    void KeepAsBase(QByteArray bytes, TIniDocument doc);

    QString m_path;
    std::chrono::milliseconds m_lockWait = TFileLock::kDefaultWait;
    bool m_holding = false;
    TFileLock m_held;
    // The file as last read or written, and its document while it is kept: a
    // save may take it over, and it is parsed again from the bytes when needed.
    std::optional<QByteArray> m_baseBytes;
    std::optional<TIniDocument> m_baseDoc;
    TFileStamp m_written; // the file as the last save left it
    bool m_rolledBack = false;
};

// Load and save by path, each with a settings file object of its own.
void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList);
void SaveGameConfig(const QString &path, TGameConfig &config);

// The two halves of load and save over a settings file already in memory.
void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList);
void WriteGameConfig(TIniDocument &doc, TGameConfig &config);
// Writes into `now` (the file as it is now) the values that `ours` changed since
// `base` (the file the table was read from), key by key; every other key keeps
// what `now` holds. A code list that both changed keeps the genres that either
// added and loses those that either removed. Returns the keys that both changed
// to different values, where `ours` wins.
QList<TSaveConflict> MergeGameConfig(TIniDocument &now, const TIniDocument &base,
                                     TGameConfig &ours);

// The code-to-display-name list of a table, as a load makes it.
void ListGenres(const TGameConfig &config, TGenresList &genresList);
