#include "FileAccess.h"

#include "LudoError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <optional>

#define XXH_INLINE_ALL
#include <xxhash.h>

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)
#include "PosixFile.h"

#include <csignal>
#include <sys/stat.h>
#else
#include <QSaveFile>
#endif

using namespace Qt::StringLiterals;

namespace {

// A file that keeps changing while it is read is given up on after this many tries.
constexpr int kReadAttempts = 4;
// How long a file must have stayed unchanged to be taken as written whole.
constexpr qint64 kQuietMs = 100;

QString NotReadWholeText(const QString &path)
{
    return u"The file \"%1\" could not be read whole: it kept changing while it was read, or "
           "its reading stopped short; try again once no other program is writing it"_s.arg(path);
}

void RefuseTooLarge(const QString &path, qint64 size, qint64 maxBytes, const QString &tooLarge)
{
    if (size > maxBytes)
        throw LudoError(tooLarge.arg(path, QString::number(size), QString::number(maxBytes)));
}

} // namespace

quint64 ContentChecksum(QByteArrayView bytes)
{
    return XXH3_64bits(bytes.data(), static_cast<size_t>(bytes.size()));
}

bool SameWrite(const TFileStamp &a, const TFileStamp &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size
           && a.changedNs == b.changedNs;
}

QString NotARegularFileText(const QString &path)
{
    return NotARegularFileError(path).text();
}

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)
bool FolderMayBeWritten(const QString &folder)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return true;
    return errno != EACCES && errno != EROFS && errno != EPERM; // a missing one says otherwise
}
#endif

QString FolderNotWritableText(const QString &path)
{
    return u"Unable to write to %1: its folder does not let this program make a new file "
           "beside it, and the file is only ever replaced whole, never written where it stands; "
           "nothing was changed. Make the folder writable, or keep the table in "
           "~/.config/Ludomatch/ and name it with --ini"_s.arg(path);
}

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)

namespace {

bool SameState(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ino == b.st_ino
           && a.st_dev == b.st_dev;
}

TFileStamp StampOf(const struct stat &state)
{
    return {static_cast<quint64>(state.st_dev), static_cast<quint64>(state.st_ino),
            static_cast<qint64>(state.st_size),
            qint64(state.st_mtim.tv_sec) * 1'000'000'000 + state.st_mtim.tv_nsec,
            qint64(state.st_ctim.tv_sec) * 1'000'000'000 + state.st_ctim.tv_nsec};
}

// One read of the whole file, or nothing when the file changed meanwhile.
std::optional<TWholeRead> ReadAndStamp(const QString &path, qint64 maxBytes,
                                       const QString &tooLarge)
{
    // Only a regular file is opened: opening a device can have effects of its
    // own. Should one take the file's place meanwhile, the open neither blocks
    // (a FIFO) nor makes a terminal the program's own.
    const QByteArray name = QFile::encodeName(path);
    struct stat first {};
    if (::stat(name.constData(), &first) == 0 && !S_ISREG(first.st_mode))
        throw NotARegularFileError(path);
    TFd file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd < 0)
        throw CannotOpenFileError(path, SystemReason(errno));
    struct stat before {};
    if (::fstat(file.fd, &before) != 0)
        throw CannotOpenFileError(path, SystemReason(errno));
    if (!S_ISREG(before.st_mode))
        throw NotARegularFileError(path);
    RefuseTooLarge(path, before.st_size, maxBytes, tooLarge);

    QByteArray bytes(before.st_size, Qt::Uninitialized);
    const qint64 got = ReadFully(file.fd, bytes.data(), bytes.size());
    if (got < 0)
        throw CannotOpenFileError(path, SystemReason(errno));
    char probe = 0; // the end of the file must come exactly where its size said
    const qint64 beyond = ReadFully(file.fd, &probe, 1);
    struct stat after {};
    if (::fstat(file.fd, &after) != 0)
        throw CannotOpenFileError(path, SystemReason(errno));
    if (got != bytes.size() || beyond != 0 || !SameState(before, after))
        return std::nullopt;
    return TWholeRead{std::move(bytes), StampOf(after)};
}

// One read of the whole file, or nothing when the file changed meanwhile or was
// changed a moment ago and changes again soon after.
std::optional<QByteArray> ReadOnce(const QString &path, qint64 maxBytes, const QString &tooLarge)
{
    std::optional<TWholeRead> read = ReadAndStamp(path, maxBytes, tooLarge);
    if (!read)
        return std::nullopt;
    // A program that rewrites a file in pieces may pause between them; a file
    // changed a moment ago is taken only once it has stayed as it is for a while.
    const qint64 changedMs = read->stamp.changedNs / 1'000'000;
    const qint64 quietMs = QDateTime::currentMSecsSinceEpoch() - changedMs;
    if (quietMs >= 0 && quietMs < kQuietMs) {
        QThread::msleep(static_cast<unsigned long>(kQuietMs - quietMs));
        if (StampAt(path) != read->stamp)
            return std::nullopt;
    }
    return std::move(read->bytes);
}

// A temporary file of this program's is named ".ludomatch-<pid>-<random>.tmp":
// short, so that it fits beside a file whose own name is as long as allowed, and
// naming the process that wrote it, so that a later save can tell one whose
// writer died from one being written right now.
constexpr QLatin1StringView kTempPrefix = ".ludomatch-"_L1;
constexpr QLatin1StringView kTempSuffix = ".tmp"_L1;

void RemoveStaleTemporaries(const QDir &folder)
{
    const QStringList names = folder.entryList({kTempPrefix + u'*' + kTempSuffix},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QStringView middle = QStringView(name).sliced(
            kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size());
        bool ok = false;
        const qint64 pid = middle.left(middle.indexOf(u'-')).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}

// Creates a new temporary file in `folder`, open for writing, readable by its
// owner only until its permissions are set.
std::pair<QString, int> CreateTemporary(const QDir &folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = kTempPrefix + QString::number(::getpid()) + u'-'
                             + QString::number(QRandomGenerator::global()->generate(), 36)
                             + kTempSuffix;
        const QString path = folder.filePath(name);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            return {path, fd};
        if (errno != EEXIST)
            break;
    }
    return {QString(), -1}; // errno says why
}

mode_t CreationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

namespace {
std::optional<TFileStamp> WriteWholeFile(const QString &path, QByteArrayView bytes, bool onlyNew,
                                         const std::function<bool()> &mayReplace = {});
} // namespace

std::optional<TFileStamp> StampAt(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return StampOf(info);
}

std::optional<TWholeRead> ReadFileOnce(const QString &path, qint64 maxBytes,
                                       const QString &tooLarge)
{
    return ReadAndStamp(path, maxBytes, tooLarge);
}

bool FileHolds(const QString &path, const TFileStamp &stamp, QByteArrayView bytes)
{
    if (stamp.size != bytes.size())
        return false;
    TFd file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat state {};
    if (file.fd < 0 || ::fstat(file.fd, &state) != 0 || !S_ISREG(state.st_mode)
        || StampOf(state) != stamp)
        return false;
    // A piece that stays in the processor's cache while it is compared.
    constexpr qint64 kPiece = qint64{64} * 1024;
    char piece[kPiece];
    for (qint64 at = 0; at < bytes.size(); at += kPiece) {
        const qint64 size = std::min(kPiece, bytes.size() - at);
        if (ReadFully(file.fd, piece, size) != size
            || std::memcmp(piece, bytes.data() + at, size_t(size)) != 0)
            return false;
    }
    char beyond = 0; // the end of the file must come exactly where its size said
    return ReadFully(file.fd, &beyond, 1) == 0 && ::fstat(file.fd, &state) == 0
           && StampOf(state) == stamp;
}

TPathKind KindOfPath(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return TPathKind::Missing;
        throw CannotOpenFileError(path, SystemReason(errno));
    }
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        return TPathKind::Other; // a link that leads nowhere, or round in a loop
    return S_ISREG(info.st_mode) ? TPathKind::RegularFile : TPathKind::Other;
}

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes, const QString &tooLarge)
{
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (std::optional<QByteArray> bytes = ReadOnce(path, maxBytes, tooLarge))
            return *std::move(bytes);
        QThread::msleep(
            20UL * static_cast<unsigned long>(attempt + 1)); // give the other writer time to finish
    }
    throw LudoError(NotReadWholeText(path));
}

TFileStamp ReplaceFile(const QString &path, QByteArrayView bytes)
{
    return *WriteWholeFile(path, bytes, false);
}

std::optional<TFileStamp> ReplaceFileIf(const QString &path, QByteArrayView bytes,
                                        const std::function<bool()> &mayReplace)
{
    return WriteWholeFile(path, bytes, false, mayReplace);
}

std::optional<TFileStamp> CreateNewFile(const QString &path, QByteArrayView bytes)
{
    return WriteWholeFile(path, bytes, true);
}

namespace {

// Puts the temporary file, written and closed, in the target's place: with
// `onlyNew` only where nothing stands there by then, else only where
// `mayReplace` says yes; false where it was not put there. The temporary file
// is gone afterwards either way.
bool PutInPlace(const QString &path, const QString &tempPath, const QByteArray &targetName,
                bool onlyNew, const std::function<bool()> &mayReplace)
{
    const QByteArray tempName = QFile::encodeName(tempPath);
    if (onlyNew) {
        // A link, unlike a rename, never takes the place of a file that another
        // program made meanwhile.
        const int linked = ::link(tempName.constData(), targetName.constData());
        const int error = errno;
        QFile::remove(tempPath);
        if (linked != 0 && error == EEXIST)
            return false;
        if (linked != 0)
            throw UnableToWriteError(path, SystemReason(error));
        return true;
    }
    if (mayReplace && !mayReplace()) {
        QFile::remove(tempPath);
        return false;
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        const int error = errno;
        QFile::remove(tempPath);
        throw UnableToWriteError(path, SystemReason(error));
    }
    return true;
}

// ReplaceFile, or, with `onlyNew`, the same for a path where nothing may stand
// when the new file takes its place: nothing when something does by then, or
// when `mayReplace` says no.
std::optional<TFileStamp> WriteWholeFile(const QString &path, QByteArrayView bytes, bool onlyNew,
                                         const std::function<bool()> &mayReplace)
{
    // The file a link leads to is the one replaced; the link stays.
    const TPathKind kind = KindOfPath(path);
    if (onlyNew && kind != TPathKind::Missing)
        return std::nullopt;
    if (kind == TPathKind::Other)
        throw UnableToWriteError(path);
    const QString target =
        kind == TPathKind::RegularFile ? QFileInfo(path).canonicalFilePath() : path;
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old {};
    const bool exists = kind == TPathKind::RegularFile && ::stat(targetName.constData(), &old) == 0;
    // Root may write any file; a file that no one may write is still not written.
    if (exists && ((old.st_mode & 0222) == 0 || ::access(targetName.constData(), W_OK) != 0))
        throw UnableToWriteError(path);

    const QDir folder = QFileInfo(target).absoluteDir();
    RemoveStaleTemporaries(folder);
    const std::pair<QString, int> created = CreateTemporary(folder);
    const int notCreated = errno;
    const QString &tempPath = created.first;
    // A file written where it stands would be torn by a crash midway, and the
    // journal that could mend it has no place that every process sees.
    if (created.second < 0 && !FolderMayBeWritten(folder.absolutePath()))
        throw LudoError(FolderNotWritableText(path), TErrorKind::CannotWrite, path);
    if (created.second < 0)
        throw UnableToWriteError(path, SystemReason(notCreated));
    TFd temp(created.second);
    // Each failure is told with the system's reason ("No space left on device").
    const auto fail = [&](int error) {
        temp.Close();
        QFile::remove(tempPath);
        throw UnableToWriteError(path, SystemReason(error));
    };

    if (!WriteFully(temp.fd, bytes.data(), bytes.size()))
        fail(errno);
    if (exists) {
        // As the old file's owner may not be kept, the file is not replaced.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            && ::fchown(temp.fd, old.st_uid, old.st_gid) != 0)
            fail(errno);
        if (::fchmod(temp.fd, old.st_mode & 07777) != 0) // after chown, which drops set-id bits
            fail(errno);
    } else if (::fchmod(temp.fd, CreationMode()) != 0) {
        fail(errno);
    }
    // On disk before the rename, so that a power cut leaves the old file or the
    // new one, never an empty one.
    if (::fsync(temp.fd) != 0)
        fail(errno);
    // Stamped while the file is still this program's alone: once it is in place,
    // another program may write it, and its bytes would pass for these.
    struct stat written {};
    if (::fstat(temp.fd, &written) != 0)
        fail(errno);
    temp.Close(); // synced above: nothing is left for the close to report
    const TFileStamp stamp = StampOf(written);
    if (!PutInPlace(path, tempPath, targetName, onlyNew, mayReplace))
        return std::nullopt;
    if (g_afterReplaceForTests)
        g_afterReplaceForTests();
    // The new name is on disk only once the folder is; a failure here leaves a
    // file that is already whole, so it is not reported.
    SyncFolder(folder.absolutePath());
    return stamp;
}

} // namespace

#else // Systems without POSIX calls: Qt's own file classes.

TPathKind KindOfPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return TPathKind::Other;
    if (!info.exists())
        return TPathKind::Missing;
    return info.isFile() ? TPathKind::RegularFile : TPathKind::Other;
}

namespace {

TFileStamp PortableStamp(const QFileInfo &info)
{
    return {0, 0, info.size(), info.lastModified().toMSecsSinceEpoch() * 1'000'000,
            info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000};
}

} // namespace

std::optional<TFileStamp> StampAt(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return PortableStamp(info);
}

std::optional<TWholeRead> ReadFileOnce(const QString &path, qint64 maxBytes,
                                       const QString &tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CannotOpenFileError(path, file.errorString());
    const qint64 size = file.size();
    RefuseTooLarge(path, size, maxBytes, tooLarge);
    const std::optional<TFileStamp> before = StampAt(path);
    QByteArray bytes = file.read(size);
    if (file.error() != QFileDevice::NoError)
        throw CannotOpenFileError(path, file.errorString());
    const bool atEnd = file.read(1).isEmpty();
    const std::optional<TFileStamp> after = StampAt(path);
    if (bytes.size() != size || !atEnd || !before || before != after)
        return std::nullopt;
    return TWholeRead{std::move(bytes), *after};
}

bool FileHolds(const QString &path, const TFileStamp &stamp, QByteArrayView bytes)
{
    QFile file(path);
    if (StampAt(path) != stamp || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray read = file.read(bytes.size() + 1); // one beyond: its end must come there
    return read == bytes && StampAt(path) == stamp;
}

QByteArray ReadWholeFile(const QString &path, qint64 maxBytes, const QString &tooLarge)
{
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw CannotOpenFileError(path, file.errorString());
        const qint64 size = file.size();
        RefuseTooLarge(path, size, maxBytes, tooLarge);
        const QDateTime modified = QFileInfo(path).lastModified();
        QByteArray bytes = file.read(size);
        if (file.error() != QFileDevice::NoError)
            throw CannotOpenFileError(path, file.errorString());
        const bool atEnd = file.read(1).isEmpty();
        const QFileInfo after(path);
        if (bytes.size() == size && atEnd && after.size() == size
            && after.lastModified() == modified)
            return bytes;
        QThread::msleep(20UL * static_cast<unsigned long>(attempt + 1));
    }
    throw LudoError(NotReadWholeText(path));
}

std::optional<TFileStamp> CreateNewFile(const QString &path, QByteArrayView bytes)
{
    if (KindOfPath(path) != TPathKind::Missing)
        return std::nullopt;
    return ReplaceFile(path, bytes);
}

TFileStamp ReplaceFile(const QString &path, QByteArrayView bytes)
{
    return *ReplaceFileIf(path, bytes, {});
}

std::optional<TFileStamp> ReplaceFileIf(const QString &path, QByteArrayView bytes,
                                        const std::function<bool()> &mayReplace)
{
    const TPathKind kind = KindOfPath(path);
    if (kind == TPathKind::Other)
        throw UnableToWriteError(path);
    // As on POSIX systems, a file that no one may write is not replaced, even
    // where the system would let the new file take its place. (WriteUser says
    // what this process may do, which is anything for root.)
    constexpr QFileDevice::Permissions kAnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (kind == TPathKind::RegularFile && !(QFile::permissions(path) & kAnyWrite))
        throw UnableToWriteError(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw UnableToWriteError(path);
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        throw UnableToWriteError(path, reason);
    }
    if (mayReplace && !mayReplace()) {
        file.cancelWriting();
        file.commit();
        return std::nullopt;
    }
    if (!file.commit())
        throw UnableToWriteError(path, file.errorString());
    return StampAt(path).value_or(TFileStamp{});
}

#endif
