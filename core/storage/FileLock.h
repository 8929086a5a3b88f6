#pragma once

#include "FileAccess.h"
#include "LudoError.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// A settings file as a Ludomatch program wrote it, or found it whole after its
// rest: the stamp of that write (compared by SameWrite) and the checksum of its
// bytes. Equal stat data alone proves nothing: a program that writes the file
// where it stands, within one tick of the file system's clock, leaves the same
// size and times over other bytes.
struct TWholeRecord {
    TFileStamp stamp;
    quint64 checksum = 0;

    friend bool operator==(const TWholeRecord &, const TWholeRecord &) = default;
};

// The lock that every Ludomatch process takes for the short span from reading a
// settings file to its save being in place, so that no two of them interleave
// their reads and writes.
//
// It is taken on a lock file beside the settings file (".Ludomatch.ini.lock"
// for "Ludomatch.ini"), made once and left in place, never on the settings file
// itself: other programs (sed -i, editors) replace that file by a new one, and a
// lock on the old one would then keep no one out. The lock file also records
// the settings file as the last save left it (or as the last reader found it
// whole), so that a reader can tell a file that is whole from one that another
// program may still be writing.
//
// Where the file system refuses flock (some network file systems), the lock is
// an exclusive file beside it instead (".Ludomatch.ini.held", made with
// O_CREAT|O_EXCL and naming the process that made it, so that one left by a
// process that is gone is taken as stale; one that cannot be removed, or whose
// maker still runs or runs on another machine, is waited for, and at the end of
// the wait named with what to do). Where no lock file can be had at
// all (a folder that cannot be written), reads go without a lock and nothing
// can be saved: MaySave says so.
class TFileLock {
public:
    // How long a process waits for another one's save before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};
    // Asked every few tens of milliseconds while a lock or a settling file is
    // waited for, so that a window can keep painting; false cancels the wait,
    // which then raises TWaitCancelled. It must not use the settings file.
    using TWhileWaiting = std::function<bool()>;

    TFileLock() = default;
    // Takes the lock of the settings file at `path`, waiting at most `wait` for
    // another process to let it go; raises an error that says so when it does
    // not (LockNotHadText). Where no lock file can be opened, no lock is taken.
    // `fellBack`, where given, is set once the file system refused flock, also
    // when the exclusive file then cannot be had either.
    TFileLock(const QString &path, std::chrono::milliseconds wait,
              const TWhileWaiting &whileWaiting = {}, bool *fellBack = nullptr);
    TFileLock(TFileLock &&other) noexcept;
    TFileLock &operator=(TFileLock &&other) noexcept;
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;
    ~TFileLock();

    bool IsHeld() const { return m_flocked || m_heldFile; }
    // Held through the exclusive file, as the file system refused flock.
    bool FellBack() const { return m_heldFile.has_value(); }
    // Whether a save may go ahead: only under a lock. Where none could be had,
    // the reason, as the text of the error to raise.
    bool MaySave() const;
    QString WhyNoSave() const;

    // The settings file as the last save of a Ludomatch process left it, or as
    // a reader last found it whole, as the lock file records it; nothing where it
    // records none. Recorded only under the lock.
    std::optional<TWholeRecord> LastSave() const;
    void RecordSave(const TWholeRecord &record) const;

    void Release();

private:
    void TakeExclusiveFile(const QString &path, std::chrono::steady_clock::time_point deadline,
                           const TWhileWaiting &whileWaiting);

    int m_fd = -1; // the lock file
    bool m_flocked = false;
    bool m_writable = false; // the lock file is open for writing its record
    QString m_noLockReason;  // set where no lock file could be opened
    QString m_settingsPath;
    // The exclusive file held where flock fails: its path and inode.
    struct THeldFile {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
    };
    std::optional<THeldFile> m_heldFile;
};

// A wait for a settings file that its caller cancelled.
class TWaitCancelled final : public LudoError {
public:
    explicit TWaitCancelled(const QString &path);
};

// The lock file of the settings file at `path`, beside the file that a link at
// `path` leads to.
QString LockFilePath(const QString &path);

// "Another program kept the settings file ... busy for too long ...".
QString LockNotHadText(const QString &path);

// What a command says, once, when it locked the file through the exclusive file.
QString FellBackText(const QString &path);

// Pauses for `pause` (a few tens of milliseconds at most) while waiting for the
// settings file at `path`, asking `whileWaiting` first; raises TWaitCancelled
// when it says no.
void PauseWhileWaiting(const QString &path, std::chrono::milliseconds pause,
                       const TFileLock::TWhileWaiting &whileWaiting);

// Set by a test to an error number (ENOLCK) to have every flock fail with it, as
// on a file system without locks. The program never sets it.
inline int g_flockFailsWith = 0;
