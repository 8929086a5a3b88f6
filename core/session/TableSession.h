#pragma once

#include "GameImport.h"
#include "GenresList.h"
#include "GenreTable.h"
#include "LudoError.h"
#include "SettingsFile.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class TSettingsWatcher;

// Why the table that a session holds changed.
enum class TTableChange {
    Loaded,   // the first read of the file
    Reloaded, // another program changed the file, and it was read again
    Saved,    // this program saved it (the editor, a fill, the save command)
    Imported, // an import from the game rebuilt it and saved it
};

// One settings file and the table read from it, for every view of one program:
// it owns the file, the table as last read or written, the watcher that notices
// other programs' changes, and the merged save. Views never touch the file; each
// derives what it shows from Table() whenever TableChanged says so.
//
// Every read and save holds the file's lock. A change of the table is only ever
// made whole: a failed save or import leaves the table as it was.
class TTableSession final : public QObject {
    Q_OBJECT

public:
    explicit TTableSession(const QString &path, QObject *parent = nullptr);
    ~TTableSession() override;

    const QString &Path() const { return m_file.Path(); }
    const TGameConfig &Table() const { return m_table; }
    // The code-to-display-name list of Table(), position by position.
    const TGenresList &Genres() const { return m_genres; }
    // While the session waits for another program (its lock, or a file it is
    // writing), `whileWaiting` is asked every few tens of milliseconds; it keeps
    // the program answering and returns false to give up (TWaitCancelled).
    // WaitStarted and WaitEnded frame each wait.
    void SetWhileWaiting(std::function<bool()> whileWaiting);

    // Reads the file (made with the default codes where nothing stands there).
    void Load();
    // From now on, another program's change of the file is read as it comes;
    // while `holdBack` says so (a dialog that works from the table as it is),
    // the change waits.
    void Watch(std::function<bool()> holdBack = {});
    // Reads the file again where another program changed it; whether it did.
    // A file that is gone is not made again: FileGone says so, and the table stays.
    bool ReloadIfChanged();

    // Saves the table as it is, or lays `table` (the held table with changes)
    // over the file as it is now; afterwards the held table is what the file holds.
    QList<TSaveConflict> Save();
    QList<TSaveConflict> Save(TGameConfig table);
    // Imports from the game (see ImportTable) and saves the table it makes as
    // Save does; a refused import changes nothing, and says why in its result.
    TImportResult Import(const QString &gameExe, const QString &namesLanguage = {},
                         TOtherGame otherGame = TOtherGame::Refuse,
                         TChangedFields fields = TChangedFields::TakeGame);

    // Whether the file as last read or written has a section with a key for `code`.
    bool SectionHasKeys(const QString &code);
    // What the file, as it stands now, holds for the genre `genre` names.
    void ReadGenre(TGameGenresData &genre);

Q_SIGNALS:
    // The held table is another now; every view shows it anew.
    void TableChanged(TTableChange why);
    // A save wrote this program's values over keys that another program changed too.
    void SavedOverOthers(const QList<TSaveConflict> &conflicts);
    // Another program's change could not be read; the table stays as it was.
    void ReloadFailed(const TFailure &failure);
    // The file is no longer there; the table stays, and the next save makes it anew.
    void FileGone();
    void WaitStarted();
    void WaitEnded();

private:
    // Runs one piece of work on the file: never two at once, a wait framed by
    // WaitStarted and WaitEnded.
    template <typename Work>
    auto OnFile(Work &&work);
    // The one save: `table` laid over the file, then held.
    QList<TSaveConflict> Commit(TGameConfig table, TTableChange why);
    void Take(TGameConfig table, TTableChange why, const QList<TSaveConflict> &conflicts);
    void OutsideChange();

    TSettingsFile m_file;
    TGameConfig m_table;
    TGenresList m_genres;
    TSettingsWatcher *m_watcher = nullptr;
    std::function<bool()> m_holdBack;
    bool m_gone = false;    // FileGone was said, and the file has not come back
    bool m_busy = false;    // a piece of work on the file is under way
    bool m_waiting = false; // and it waits for another program
    std::function<bool()> m_whileWaiting;
};
