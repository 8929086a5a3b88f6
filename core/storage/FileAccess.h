#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// The program's access to the files it reads and writes. A player's file is
// only ever replaced whole, by a file that holds everything the program meant
// to write, and a file is only taken as read once all of it was read.

enum class TPathKind {
    Missing,     // nothing at all stands at the path: a file may be created there
    RegularFile, // a regular file, possibly behind symbolic links
    Other,       // a folder, FIFO, socket, device, a link that leads nowhere...
};

// What identifies one state of a file: which file it is, its size, the time its
// bytes last changed and the time anything about it last changed. A file still
// in the state a save left it in holds only what that save wrote: no program
// can set the second time back.
struct TFileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 changedNs = 0; // of its bytes (st_mtime)
    qint64 statusNs = 0;  // of the file (st_ctime)

    friend bool operator==(const TFileStamp &, const TFileStamp &) = default;
};

// A fast checksum of bytes (64-bit XXH3): it tells a file whose bytes changed by
// accident (another program writing it where it stands) from the one a save
// wrote, and guards against nothing done on purpose.
quint64 ContentChecksum(QByteArrayView bytes);

// Whether two stamps are of the same write of one file: the same file, size and
// time of its bytes. The time of status change is left out, as a rename moves it:
// a save stamps its new file before the rename puts it in place, so that nothing
// another program writes after the rename can pass for the save's own bytes.
bool SameWrite(const TFileStamp &a, const TFileStamp &b);

// What stands at `path`, following symbolic links. A path that cannot be looked
// at (a folder without permission on the way) raises "Cannot open file ...".
TPathKind KindOfPath(const QString &path);

// "The file "<path>" is not a regular file".
QString NotARegularFileText(const QString &path);

// The stamp of the regular file at `path` (following links); nothing where no
// regular file stands there, or it cannot be looked at.
std::optional<TFileStamp> StampAt(const QString &path);

// A file's bytes as one read found them, and the stamp it had meanwhile.
struct TWholeRead {
    QByteArray bytes;
    TFileStamp stamp;
};

// One read of a whole regular file, refused as ReadWholeFile refuses; nothing
// when the file changed while it was read. Whether the file was whole when it
// was read (another program may be writing it in pieces) is for the caller to
// judge.
std::optional<TWholeRead> ReadFileOnce(const QString &path, qint64 maxBytes,
                                       const QString &tooLarge);

// Whether the regular file at `path` holds exactly `bytes` and bore `stamp` all
// the while it was read. Read a piece at a time into a small buffer and
// compared as it comes, rather than into a copy of the whole file. False where
// it cannot be read.
bool FileHolds(const QString &path, const TFileStamp &stamp, QByteArrayView bytes);

// Reads a whole regular file. One that cannot be opened raises "Cannot open file
// ..."; one that is not a regular file is refused without waiting on it; one
// larger than `maxBytes` is refused with the error `tooLarge`, whose %1 is the
// path, %2 the size and %3 the limit. A file that changes while it is read (its
// size or time of change differ afterwards, or its end comes early or late), or
// that was changed a moment ago and changes again soon after, is read again a
// few times; then reading it fails.
QByteArray ReadWholeFile(const QString &path, qint64 maxBytes, const QString &tooLarge);

// Replaces the regular file at `path` (or creates it where nothing stands; any
// other thing at `path` is never replaced) with
// `bytes`, all or nothing: the bytes go to a temporary file beside it, which
// takes the file's place once all of them are on disk. The new file keeps the
// old one's owner, group and permissions; a file that no one may write is
// refused. A symbolic link is followed and the file it leads to is replaced.
// Temporary files that an interrupted save left behind are removed. Any failure
// raises "Unable to write to <path>", followed by the system's reason where it
// gave one, and leaves the old file as it was; where the folder may not be
// written, the error says so and what to do (FolderNotWritableText): the file is
// never written where it stands. Returns the stamp of the file written, taken
// before it took the old one's place (see SameWrite).
TFileStamp ReplaceFile(const QString &path, QByteArrayView bytes);
// ReplaceFile, which asks `mayReplace` at the last moment, once the new file is
// on disk and just before it takes the old one's place: where it says no, the
// new file goes and nothing is returned.
std::optional<TFileStamp> ReplaceFileIf(const QString &path, QByteArrayView bytes,
                                        const std::function<bool()> &mayReplace);

// Makes a new file at `path` with `bytes` as ReplaceFile would, but only while
// nothing stands there: nothing when something does (another program made it
// first). Any failure raises "Unable to write to <path>".
std::optional<TFileStamp> CreateNewFile(const QString &path, QByteArrayView bytes);

// Called, where a test sets it, just after a new file took the old one's place,
// before the folder is synced: where another program could write the file before
// the save is done with it. The program never sets it.
inline std::function<void()> g_afterReplaceForTests;

// "Unable to write to <path>: its folder does not let this program make a new
// file beside it ...": a save where only the file itself may be written.
QString FolderNotWritableText(const QString &path);
// Whether the existing folder `folder` lets this process make files in it; true
// for one that is missing, whose save fails for that reason. POSIX systems only.
bool FolderMayBeWritten(const QString &folder);
