#pragma once

#include "FileAccess.h"
#include "FileLock.h"
#include "GenreFields.h"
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
    // The file as the save read it, which it must still be when the new one takes
    // its place; and when it was read (nanoseconds since the epoch), 0 where it
    // was not read but taken for the bytes last kept by its stamp, which the
    // check before the rename then compares byte for byte.
    QByteArray read;
    TFileStamp readStamp;
    qint64 readAtNs = 0;
};

// One settings file, at one path. It keeps the file as it last read or wrote it,
// which is where the table its program holds came from: a save lays over the file
// as it is now only the values that the program changed since, so that what
// another program wrote meanwhile stays. Each window and each command-line run
// owns its own.
//
// Every read and every save holds the file's lock (TFileLock) while it works, so
// that two processes of ours never interleave; a caller that reads, changes and
// saves in one go holds it across all three (Hold). Other programs take no lock:
// a read takes the file only once it is whole (see SetRestTime), and a save
// checks, just before its file takes the old one's place, that the old one is
// still the file it read, and merges again over the new one where it is not.
class TSettingsFile {
public:
    // How long a file that another program changed must have stayed unchanged
    // before it is taken as written whole.
    static constexpr std::chrono::milliseconds kDefaultRestTime{1000};

    TSettingsFile() = default;
    explicit TSettingsFile(QString path);

    const QString &Path() const { return m_path; }
    // How long a read or a save waits for another process's lock, and for a file
    // that another program is writing.
    void SetLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }
    // Asked every few tens of milliseconds while the file's lock, or a file being
    // written, is waited for; false cancels the wait, which raises TWaitCancelled
    // (not the error of a wait that ran out). It must not use this object.
    void SetWhileWaiting(TFileLock::TWhileWaiting whileWaiting)
    {
        m_whileWaiting = std::move(whileWaiting);
    }
    // The rest that this object asks of a file changed by another program.
    void SetRestTime(std::chrono::milliseconds rest) { m_restTime = rest; }
    // The rest that settings files made from now on ask (kDefaultRestTime until
    // set): a test process shortens it once for every file its tests make, the
    // command line's and the window's included.
    static void SetRestTimeOfNewFiles(std::chrono::milliseconds rest);
    static std::chrono::milliseconds RestTimeOfNewFiles();

    // The file's lock, held until the hold ends; reads and saves meanwhile take
    // no lock of their own.
    class THold {
    public:
        explicit THold(TSettingsFile &file);
        THold(const THold &) = delete;
        THold &operator=(const THold &) = delete;
        ~THold();

    private:
        TSettingsFile &m_file;
    };

    // Whether a lock of this object's was ever taken through the exclusive lock
    // file, as the file system does not lock files; the caller says so, once,
    // with FellBackText.
    bool LockFellBack() const { return m_fellBack; }

    // Reads the file into `config` and appends one entry per genre to
    // `genresList`; both are expected empty. Where nothing stands at the path,
    // the file is first created with the default code list; raises "Unable to
    // write to <path>" when that fails. Anything at the path that is not a
    // regular file (after following links) is refused and left alone.
    void Load(TGameConfig &config, TGenresList &genresList);
    // Load, for a file that was read before: where nothing stands at the path
    // (another program removed it), nothing is made, `config` and `genresList`
    // are left alone and false is returned.
    bool Reload(TGameConfig &config, TGenresList &genresList);
    // Whether nothing stands at the path: the file was removed, or never made.
    bool IsMissing() const;

    // Writes `config` to the file, keeping every line that it does not own: each
    // value that `config` changed since the file was last read or written, over
    // the file as it is now; every other value keeps what the file holds. Returns
    // the keys that another program changed too. Afterwards `config` is the table
    // that the file holds. `config.GameGenres` is first brought to one element per
    // code of `config.GenresName`. The file is replaced whole or not at all: on
    // any failure "Unable to write to <path>" is raised and the old file stays.
    // A save is refused where no lock can be had (see TFileLock::MaySave).
    QList<TSaveConflict> Save(TGameConfig &config);
    TPendingSave PrepareSave(TGameConfig &config);
    // `config` is the table that PrepareSave left, which the caller may have
    // taken over meanwhile; should another program have changed the file since
    // it was read, it is merged again over the file as it is then.
    void CommitSave(TPendingSave &save, TGameConfig &config);

    // Whether the file as last read or written holds a section with a key for
    // `code`.
    bool SectionHasKeys(QStringView code);
    // Reads what the file, as it stands now, holds for the genre `genre` names.
    void ReadGenre(TGameGenresData &genre);
    // Whether the file still holds what this object last read or wrote.
    bool IsUpToDate();

private:
    TFileLock LockForChange();
    const TFileLock &ActiveLock(const TFileLock &own) const;
    struct TSettledRead {
        QByteArray bytes;
        TFileStamp stamp;
        qint64 readAtNs = 0;
        std::optional<TIniDocument> doc; // where it was parsed on the way
        bool asKept = false;             // the bytes this object last read or wrote
    };
    TSettledRead ReadSettled(const TFileLock &lock);
    const TIniDocument &ReadBase(const TFileLock &lock);
    const TIniDocument &KeptDocument();
    static bool IsVouchedFor(const TSettledRead &read, const std::optional<TWholeRecord> &record);
    void KeepAsBase(QByteArray bytes, TIniDocument doc, const TFileStamp &stamp);
    bool TakeKeptAsRead(TPendingSave &save);
    void ReadInto(const TFileLock &lock, TGameConfig &config, TGenresList &genresList);
    void MergeAgain(TPendingSave &save, TGameConfig &config);
    void FinishBytes(TPendingSave &save);
    bool StillAsRead(const TPendingSave &save) const;

    QString m_path;
    std::chrono::milliseconds m_lockWait = TFileLock::kDefaultWait;
    std::chrono::milliseconds m_restTime = RestTimeOfNewFiles();
    TFileLock::TWhileWaiting m_whileWaiting;
    bool m_holding = false;
    bool m_fellBack = false;
    TFileLock m_held;
    // The file as last read or written, and its document while it is kept: a
    // save may take it over, and it is parsed again from the bytes when needed.
    std::optional<QByteArray> m_baseBytes;
    std::optional<TIniDocument> m_baseDoc;
    TFileStamp m_baseStamp;   // of the write that made them, or of the read that took them
    bool m_baseWhole = false; // it held a [Config] section
};

// Load and save by path, each with a settings file object of its own.
void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList);
void SaveGameConfig(const QString &path, TGameConfig &config);

// The two halves of load and save over a settings file already in memory.
void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList);
// Reads the genre's fields from its section; false when it has none with a key.
bool ReadGenreSection(const TIniDocument &doc, TGameGenresData &genre);
// The document of a new settings file: [Config] with the keys that every table
// holds, at their defaults.
TIniDocument NewSettingsDocument();
void WriteGameConfig(TIniDocument &doc, TGameConfig &config);
// Writes into `now` (the file as it is now) the values that `ours` changed since
// `base` (the file the table was read from), key by key; every other key keeps
// what `now` holds. A code list that both changed keeps the genres that either
// added and loses those that either removed, in the order of the side that
// reordered it (the other's where neither did), with the codes that the other
// side added each after the code it follows there. Returns the keys that both
// changed to different values, where `ours` wins; a code list that both
// reordered (where `ours` wins too); and each field that `ours` changed of a
// genre that the other side removed (where the removal wins).
QList<TSaveConflict> MergeGameConfig(TIniDocument &now, const TIniDocument &base,
                                     TGameConfig &ours);

// The code-to-display-name list of a table, as a load makes it.
void ListGenres(const TGameConfig &config, TGenresList &genresList);
