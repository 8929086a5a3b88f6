#include "SaveJournal.h"

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)

#include "FileAccess.h"
#include "LudoError.h"
#include "PosixFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>

#include <sys/file.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// A journal holds, in this order (numbers are 8 bytes, little-endian):
//
//   "LUDOJNL1"                  what the file is
//   device, inode               which file it keeps the old bytes of
//   old size, new size          of the file before and after the write
//   path size                   of the canonical path that follows
//   SHA-256 of the new bytes    32 bytes
//   the canonical path          in the system's encoding
//   the old bytes
//   SHA-256 of all the above    32 bytes
//
// The closing hash tells a whole journal from one that a crash cut short or
// left with blocks of anything: only a whole one was ever on disk before the
// file was touched.

namespace {

constexpr QByteArrayView kMagic = "LUDOJNL1";
constexpr qsizetype kHashSize = 32;
constexpr qsizetype kHeadSize = 8 + 5 * 8 + kHashSize;

QByteArray Sha256(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void AppendNumber(QByteArray &out, quint64 n)
{
    char bytes[8];
    qToLittleEndian(n, bytes);
    out.append(bytes, 8);
}

quint64 NumberAt(QByteArrayView in, qsizetype at)
{
    quint64 n = 0;
    std::memcpy(&n, in.sliced(at, sizeof n).data(), sizeof n);
    return qFromLittleEndian(n);
}

// A journal read back whole.
struct TJournal {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 newSize = 0;
    QByteArray newHash;
    QByteArray path;
    QByteArrayView old; // into the bytes read
};

// The journal in `bytes`, or nothing when it is not whole.
std::optional<TJournal> ParseJournal(const QByteArray &bytes)
{
    if (bytes.size() < kHeadSize + kHashSize || !bytes.startsWith(kMagic))
        return std::nullopt;
    const quint64 oldSize = NumberAt(bytes, 24);
    const quint64 pathSize = NumberAt(bytes, 40);
    const quint64 room = static_cast<quint64>(bytes.size() - kHeadSize - kHashSize);
    if (oldSize > room || pathSize > room || oldSize + pathSize != room)
        return std::nullopt;
    const qsizetype bodySize = bytes.size() - kHashSize;
    if (Sha256(QByteArrayView(bytes).first(bodySize)) != QByteArrayView(bytes).sliced(bodySize))
        return std::nullopt;
    TJournal journal;
    journal.device = NumberAt(bytes, 8);
    journal.inode = NumberAt(bytes, 16);
    journal.newSize = static_cast<qint64>(NumberAt(bytes, 32));
    journal.newHash = bytes.sliced(48, kHashSize);
    journal.path = bytes.sliced(kHeadSize, static_cast<qsizetype>(pathSize));
    journal.old = QByteArrayView(bytes).sliced(kHeadSize + static_cast<qsizetype>(pathSize),
                                               static_cast<qsizetype>(oldSize));
    return journal;
}

// The whole content of the open file `fd`, or nothing when it cannot be read.
std::optional<QByteArray> ReadAll(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    if (ReadFullyAt(fd, bytes.data(), bytes.size(), 0) != bytes.size())
        return std::nullopt;
    return bytes;
}

bool SameFile(const TJournal &journal, const struct stat &file)
{
    return journal.device == static_cast<quint64>(file.st_dev)
           && journal.inode == static_cast<quint64>(file.st_ino);
}

// Writes `bytes` over the whole file open as `fd`, cuts it to their length and
// syncs it.
bool WriteWhole(int fd, QByteArrayView bytes)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteFully(fd, bytes.data(), bytes.size())
           && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// Makes `folder` and any missing folder on the way, each for its owner only.
bool MakePrivateFolder(const QString &folder)
{
    const QStringList parts = QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts);
    QString at;
    for (const QString &part : parts) {
        at += u'/' + part;
        const QByteArray name = QFile::encodeName(at);
        struct stat info {};
        if (::stat(name.constData(), &info) == 0)
            continue;
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(folder).isDir();
}

void Discard(const QString &journalPath)
{
    // A journal that cannot be removed is found again by the next read, which
    // then finds the file whole as well.
    if (QFile::remove(journalPath))
        SyncFolder(QFileInfo(journalPath).absolutePath());
}

QString UnreadableJournalText(const QString &path, const QString &journalPath,
                              const QString &reason)
{
    return u"The settings file \"%1\" may be half written, and its rollback journal \"%2\" "
           "cannot be read (%3); the file was not read"_s.arg(path, journalPath, reason);
}

} // namespace

QString JournalFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) // a relative path there is to be ignored
        state = qEnvironmentVariable("HOME", QDir::homePath()) + u"/.local/state"_s;
    return state + u"/Ludomatch"_s;
}

QString JournalPath(const QString &canonicalPath)
{
    return JournalFolder() + u'/'
           + QString::fromLatin1(Sha256(QFile::encodeName(canonicalPath)).toHex()) + u".journal"_s;
}

TSaveJournal::TSaveJournal(const QString &path, const QString &canonicalPath, int fd,
                           QByteArrayView old, QByteArrayView bytes)
    : m_path(JournalPath(canonicalPath))
{
    const auto refuse = [&](const QString &reason) {
        throw LudoError(UnableToWriteError(path).text()
                        + u"; it can only be written in place, and its rollback journal \"%1\" "
                          "could not be written (%2)"_s.arg(m_path, reason));
    };
    struct stat file {};
    if (::fstat(fd, &file) != 0)
        refuse(SystemReason(errno));
    if (!MakePrivateFolder(JournalFolder()))
        refuse(SystemReason(errno));
    m_fd = ::open(QFile::encodeName(m_path).constData(),
                  O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
    if (m_fd < 0 && errno == EEXIST)
        refuse(u"a journal of another write of the file is still there"_s);
    if (m_fd < 0)
        refuse(SystemReason(errno));
    // Held until the journal is closed: a reader that cannot take it knows that
    // the write is still at work rather than stopped.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(std::exchange(m_fd, -1));
        refuse(SystemReason(error));
    }

    const QByteArray pathBytes = QFile::encodeName(canonicalPath);
    QByteArray head(kMagic.data(), kMagic.size());
    for (const quint64 n : {quint64(file.st_dev), quint64(file.st_ino), quint64(old.size()),
                            quint64(bytes.size()), quint64(pathBytes.size())})
        AppendNumber(head, n);
    head += Sha256(bytes) + pathBytes;
    QCryptographicHash sum(QCryptographicHash::Sha256);
    sum.addData(head);
    bool written = WriteFully(m_fd, head.constData(), head.size());
    InPlaceProbe(TInPlaceStep::JournalWriting, head.size());
    for (qint64 done = 0; written && done < old.size();) {
        const QByteArrayView piece = old.sliced(done, std::min(kInPlacePiece, old.size() - done));
        written = WriteFully(m_fd, piece.data(), piece.size());
        sum.addData(piece);
        done += piece.size();
        InPlaceProbe(TInPlaceStep::JournalWriting, head.size() + done);
    }
    const QByteArray closing = sum.result();
    if (!written || !WriteFully(m_fd, closing.constData(), closing.size()) || ::fsync(m_fd) != 0
        || !SyncFolder(JournalFolder())) {
        const int error = errno;
        Remove();
        refuse(SystemReason(error));
    }
    InPlaceProbe(TInPlaceStep::JournalSynced, 0);
}

TSaveJournal::~TSaveJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TSaveJournal::Restore(int fd) const
{
    struct stat file {};
    const std::optional<QByteArray> bytes = ReadAll(m_fd);
    const std::optional<TJournal> journal = bytes ? ParseJournal(*bytes) : std::nullopt;
    return journal && ::fstat(fd, &file) == 0 && SameFile(*journal, file)
           && WriteWhole(fd, journal->old);
}

void TSaveJournal::Remove()
{
    Discard(m_path);
    ::close(std::exchange(m_fd, -1));
}

bool RollBackFromJournal(const QString &path, const QString &canonicalPath)
{
    const QString journalPath = JournalPath(canonicalPath);
    const QByteArray journalName = QFile::encodeName(journalPath);
    TFd journal(::open(journalName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (journal.fd < 0 && errno == ENOENT)
        return false;
    if (journal.fd < 0)
        throw LudoError(UnreadableJournalText(path, journalPath, SystemReason(errno)));
    struct stat held {};
    if (::fstat(journal.fd, &held) != 0)
        throw LudoError(UnreadableJournalText(path, journalPath, SystemReason(errno)));
    if (!S_ISREG(held.st_mode))
        throw LudoError(UnreadableJournalText(path, journalPath, u"not a regular file"_s));
    // As SQLite asks of a hot journal, no writer may still be at work on it:
    // one that is holds its lock.
    if (::flock(journal.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        throw LudoError(UnreadableJournalText(path, journalPath, SystemReason(errno)));
    }
    struct stat named {};
    if (::stat(journalName.constData(), &named) != 0 || named.st_dev != held.st_dev
        || named.st_ino != held.st_ino)
        return false; // another program dealt with it meanwhile
    const std::optional<QByteArray> bytes = ReadAll(journal.fd);
    if (!bytes)
        throw LudoError(UnreadableJournalText(path, journalPath, SystemReason(errno)));

    // A journal that is not whole was cut short before it was on disk, and so
    // before the file was touched; one that names another file outlived its
    // file, which was replaced since.
    const std::optional<TJournal> content = ParseJournal(*bytes);
    const QByteArray name = QFile::encodeName(canonicalPath);
    if (!content || content->path != name) {
        Discard(journalPath);
        return false;
    }
    TFd file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0)
        throw CannotOpenFileError(path, SystemReason(errno));
    if (!SameFile(*content, info)) {
        Discard(journalPath);
        return false;
    }
    const std::optional<QByteArray> now = ReadAll(file.fd);
    if (!now)
        throw CannotOpenFileError(path, SystemReason(errno));
    // The write ended, or had not begun: the file is whole. It goes to disk
    // before the journal goes, in case the one that stopped had not synced it.
    if ((now->size() == content->newSize && Sha256(*now) == content->newHash)
        || *now == content->old) {
        if (::fsync(file.fd) == 0)
            Discard(journalPath);
        return false;
    }

    const auto notPutBack = [&](const QString &reason) {
        return LudoError(
            u"The settings file \"%1\" was left half written by a program that "
            "stopped, and its earlier content could not be put back from its "
            "rollback journal \"%2\" (%3); the file was not read"_s.arg(path, journalPath, reason));
    };
    TFd target(::open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (target.fd < 0 || ::fstat(target.fd, &info) != 0)
        throw notPutBack(SystemReason(errno));
    if (!SameFile(*content, info))
        throw notPutBack(u"another file took its place meanwhile"_s);
    if (!WriteWhole(target.fd, content->old))
        throw notPutBack(SystemReason(errno));
    Discard(journalPath);
    return true;
}

#endif
