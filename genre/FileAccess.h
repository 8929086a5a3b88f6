#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The program's access to the files it reads and writes. A player's file is
// only ever replaced whole, by a file that holds everything the program meant
// to write, and a file is only taken as read once all of it was read.

enum class TPathKind {
    Missing,     // nothing at all stands at the path: a file may be created there
    RegularFile, // a regular file, possibly behind symbolic links
    Other,       // a folder, FIFO, socket, device, a link that leads nowhere...
};

// What identifies one state of a file: which file it is, its size and its time
// of change. A file still in the state a save left it in holds only what that
// save wrote.
struct TFileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 changedNs = 0;

    friend bool operator==(const TFileStamp &, const TFileStamp &) = default;
};

// What stands at `path`, following symbolic links. A path that cannot be looked
// at (a folder without permission on the way) raises "Cannot open file ...".
TPathKind KindOfPath(const QString &path);

// "The file "<path>" is not a regular file".
QString NotARegularFileText(const QString &path);

// Reads a whole regular file. One that cannot be opened raises "Cannot open file
// ..."; one that is not a regular file is refused without waiting on it; one
// larger than `maxBytes` is refused with the error `tooLarge`, whose %1 is the
// path, %2 the size and %3 the limit. A file that changes while it is read (its
// size or time of change differ afterwards, or its end comes early or late), or
// that was changed a moment ago and changes again soon after, is read again a
// few times; then reading it fails. A file still as `ownWrite` left it is known
// to be whole and is not waited on.
QByteArray ReadWholeFile(const QString &path, qint64 maxBytes, const QString &tooLarge,
                         const TFileStamp &ownWrite = {});

// Replaces the regular file at `path` (or creates it where nothing stands; any
// other thing at `path` is never replaced) with
// `bytes`, all or nothing: the bytes go to a temporary file beside it, which
// takes the file's place once all of them are on disk. The new file keeps the
// old one's owner, group and permissions; a file that no one may write is
// refused. A symbolic link is followed and the file it leads to is replaced.
// Temporary files that an interrupted save left behind are removed. Any failure
// raises "Unable to write to <path>" and leaves the old file as it was. Where
// the folder may not be written but the file may, the file is written in place
// instead, under a rollback journal in the user's state folder
// ($XDG_STATE_HOME/Ludomatch, by default ~/.local/state/Ludomatch): a crash
// part way leaves the journal, and RollBackInterruptedWrite then puts the old
// bytes back; where no journal can be written, nothing is. Returns the stamp of
// the file written.
TFileStamp ReplaceFile(const QString &path, QByteArrayView bytes);

// Makes a new file at `path` with `bytes` as ReplaceFile would, but only while
// nothing stands there: nothing when something does (another program made it
// first). Any failure raises "Unable to write to <path>".
std::optional<TFileStamp> CreateNewFile(const QString &path, QByteArrayView bytes);

// Finishes what an in-place write of the file at `path` left undone when it
// stopped before its end: to be called before every read of a file that
// ReplaceFile may have written, with the caller holding the file's lock, so
// that no other program of ours writes it meanwhile. When the file has a
// rollback journal, the journal is hot, and the old bytes are written back
// (synced) and true returned, unless
// - the journal is not whole (its writer stopped before it was on disk, so
//   the file was not touched yet) or names another file (the file was
//   replaced since): the journal is removed and the file left alone;
// - the file holds the new bytes already, or still the old ones: the journal
//   is removed;
// - its writer is still at work (it holds the journal's lock): both are left
//   alone.
// A journal that cannot be read, or old bytes that cannot be written back,
// raise an error that says so: the file must not be read as if whole. Without
// a journal, or where nothing is written in place (not a POSIX system),
// returns false and touches nothing.
bool RollBackInterruptedWrite(const QString &path);

// "The settings file "<path>" was being written when a program stopped; its
// earlier content was put back": for the caller to show when
// RollBackInterruptedWrite returned true.
QString RolledBackText(const QString &path);
