#pragma once

// The rollback journal of a file written in place (POSIX systems only).
//
// Before a file is written where it stands, its old bytes go to a journal in
// the user's state folder, on disk before any byte of the file changes, with
// what identifies the file and what is about to be written; the journal is
// removed once the new bytes are on disk. A journal that is still there when
// the file is next read tells of a write that did not end, and the old bytes
// are put back (RollBackInterruptedWrite in FileAccess.h).

#include <QByteArrayView>
#include <QString>

// Steps of an in-place write, at which a test can stop the process.
enum class TInPlaceStep {
    JournalWriting, // the journal is being written: `done` of its bytes are
    JournalSynced,  // the journal is on disk; the file is not touched yet
    FileWriting,    // the new bytes are being written: `done` of them are
    FileSynced,     // the new bytes are on disk; the journal is still there
};

// Called at each step of an in-place write when set. The program never sets
// it; a test sets it in a child process that it means to stop at that step.
inline void (*g_inPlaceProbe)(TInPlaceStep step, qint64 done) = nullptr;

inline void InPlaceProbe(TInPlaceStep step, qint64 done)
{
    if (g_inPlaceProbe)
        g_inPlaceProbe(step, done);
}

// The journal and the file are written in pieces of this size, so that a test
// can stop a write part way.
inline constexpr qint64 kInPlacePiece = 256 * 1024;

// The folder of the journals: $XDG_STATE_HOME/Ludomatch, or
// ~/.local/state/Ludomatch where that variable is empty or not an absolute path.
QString JournalFolder();

// The journal of the file at `canonicalPath`, named after the SHA-256 of that
// path: a load starts from the path, and a file that was replaced since (a new
// inode at the same path) must still find the journal, to discard it.
QString JournalPath(const QString &canonicalPath);

// The journal of one in-place write, from before the file is touched until its
// new bytes are on disk. The journal is held under an advisory lock of its own
// for as long as it is open, which tells a reader that its writer is still at
// work.
class TSaveJournal {
public:
    // Writes the journal for the file open as `fd` at `canonicalPath`, which
    // holds `old` and is about to be given `bytes`, and syncs it and its folder.
    // Raises "Unable to write to <path>; ..." saying why when it cannot, and
    // leaves no journal behind.
    TSaveJournal(const QString &path, const QString &canonicalPath, int fd, QByteArrayView old,
                 QByteArrayView bytes);
    TSaveJournal(const TSaveJournal &) = delete;
    TSaveJournal &operator=(const TSaveJournal &) = delete;
    ~TSaveJournal(); // closes the journal, which stays unless removed

    const QString &Path() const { return m_path; }

    // Writes the old bytes back into the file open as `fd`, as the journal on
    // disk holds them, and syncs the file; false when that failed (the journal
    // cannot be read back whole, or the file cannot be written).
    bool Restore(int fd) const;

    // Removes the journal and syncs its folder, once the new bytes are on disk.
    void Remove();

private:
    QString m_path;
    int m_fd = -1;
};

// What RollBackInterruptedWrite does for the regular file at `path`, whose
// canonical path is `canonicalPath`.
bool RollBackFromJournal(const QString &path, const QString &canonicalPath);
