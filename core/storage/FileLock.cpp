#include "FileLock.h"

#include "Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <utility>

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)
#include "PosixFile.h"

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

QString LockNotHadText(const QString &path)
{
    return u"Another program kept the settings file \"%1\" busy for too long (a Ludomatch window "
           "or command saving it); nothing was changed. Try again in a moment"_s.arg(path);
}

QString FellBackText(const QString &path)
{
    return u"The file system of \"%1\" does not lock files; other Ludomatch programs are kept "
           "out by an exclusive lock file beside it instead"_s.arg(path);
}

TWaitCancelled::TWaitCancelled(const QString &path)
    : LudoError(
        u"The wait for the settings file \"%1\" was cancelled; nothing was changed"_s.arg(path))
{
}

QString LockFilePath(const QString &path)
{
    const QFileInfo info(path);
    QString file = info.canonicalFilePath(); // where a link leads: the file that is replaced
    if (file.isEmpty()) {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        file = (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
    }
    const QFileInfo target(file);
    return target.absolutePath() + u"/."_s + target.fileName() + u".lock"_s;
}

void PauseWhileWaiting(const QString &path, std::chrono::milliseconds pause,
                       const TFileLock::TWhileWaiting &whileWaiting)
{
    if (pause.count() <= 1)
        qCDebug(lcLock) << "another program holds" << path << "; waiting";
    if (whileWaiting && !whileWaiting())
        throw TWaitCancelled(path);
    QThread::msleep(static_cast<unsigned long>(std::max<qint64>(pause.count(), 1)));
}

TFileLock::TFileLock(TFileLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_flocked(std::exchange(other.m_flocked, false))
    , m_writable(std::exchange(other.m_writable, false))
    , m_noLockReason(std::move(other.m_noLockReason))
    , m_settingsPath(std::move(other.m_settingsPath))
    , m_heldFile(std::exchange(other.m_heldFile, std::nullopt))
{
}

TFileLock &TFileLock::operator=(TFileLock &&other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_flocked = std::exchange(other.m_flocked, false);
        m_writable = std::exchange(other.m_writable, false);
        m_noLockReason = std::move(other.m_noLockReason);
        m_settingsPath = std::move(other.m_settingsPath);
        m_heldFile = std::exchange(other.m_heldFile, std::nullopt);
    }
    return *this;
}

TFileLock::~TFileLock()
{
    Release();
}

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)

namespace {

using Clock = std::chrono::steady_clock;

// The record of the last save in the lock file: one line of a fixed length, the
// tag and five numbers (device, inode, size, time of the bytes, checksum), each
// right-aligned in its own width. The tag changes with the record's meaning, so
// that an older program's record reads as none.
constexpr QByteArrayView kRecordTag = "ludomatch-whole";
constexpr qsizetype kNumberWidth = 20;
constexpr qsizetype kRecordSize = kRecordTag.size() + 5 * (1 + kNumberWidth) + 1;

int FlockOnce(int fd)
{
    if (g_flockFailsWith != 0) {
        errno = g_flockFailsWith;
        return -1;
    }
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

// When a process started, in clock ticks since boot, so that a process number
// used again by a later process is not taken for the one that made a lock; 0
// where the system does not tell.
quint64 ProcessStartTime(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.read(4096);
    // The command's name, in parentheses, may hold blanks and parentheses itself.
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    constexpr qsizetype kStartTime = 19; // field 22, counted from the state, field 3
    return fields.size() > kStartTime ? fields[kStartTime].toULongLong() : 0;
}

QByteArray HeldFileText()
{
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + ' ' + QByteArray::number(ProcessStartTime(pid)) + ' '
           + QSysInfo::machineHostName().toUtf8() + '\n';
}

// Who made an exclusive file, as its line tells, and whether it no longer holds
// the lock: its maker, on this machine, is gone. A file whose maker stopped
// before it wrote its line is stale once it is some seconds old.
struct THolder {
    bool stale = false;
    qint64 pid = 0; // 0 where the line names none
    QString host;   // where the line names one
};

THolder HolderOf(const QByteArray &text, const struct stat &info)
{
    const QList<QByteArray> fields = text.trimmed().split(' ');
    bool ok = false;
    const qint64 pid = fields.value(0).toLongLong(&ok);
    if (!text.endsWith('\n') || fields.size() != 3 || !ok || pid <= 0) {
        constexpr time_t kUnwrittenSeconds = 10;
        return {::time(nullptr) - info.st_mtim.tv_sec > kUnwrittenSeconds, 0, {}};
    }
    THolder holder{false, pid, QString::fromUtf8(fields[2])};
    if (holder.host != QSysInfo::machineHostName())
        return holder; // another machine's process cannot be asked after
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        holder.stale = true;
        return holder;
    }
    const quint64 started = fields[1].toULongLong();
    const quint64 now = ProcessStartTime(pid);
    holder.stale = started != 0 && now != 0 && started != now;
    return holder;
}

// What the end of a wait for the exclusive file `held` says of why it is still
// there, after LockNotHadText; `notRemoved` is why a stale one could not be
// removed, where it could not.
QString StillHeldText(const QString &held, const THolder &holder, const QString &notRemoved)
{
    if (!notRemoved.isEmpty())
        return u"; its lock file \"%1\" was left by a Ludomatch program that is no longer "
               "running and cannot be removed (%2). Remove the file by hand (as its owner, or "
               "once its folder may be written), then try again"_s.arg(held, notRemoved);
    if (holder.pid > 0 && holder.host == QSysInfo::machineHostName())
        return u"; its lock file \"%1\" is held by process %2 on this machine. Where that "
               "is no Ludomatch program, remove the file"_s.arg(held)
                   .arg(holder.pid);
    if (holder.pid > 0)
        return u"; its lock file \"%1\" was made by a Ludomatch program on the machine "
               "\"%2\". Where none is running there, remove the file"_s.arg(held, holder.host);
    return u"; where no Ludomatch program is running, remove \"%1\""_s.arg(held);
}

QByteArray ReadSmallFile(const QByteArray &name, struct stat &info)
{
    TFd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.fd < 0 || ::fstat(fd.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    QByteArray text(256, Qt::Uninitialized);
    const qint64 got = ReadFully(fd.fd, text.data(), text.size());
    text.resize(std::max<qint64>(got, 0));
    return text;
}

// Opens the lock file, making it where it is missing with the settings file's
// permissions, so that whoever may write the one may lock the other. Never
// follows a link, and opens nothing but a regular file.
int OpenLockFile(const QString &lockPath, const QString &settingsPath, bool &writable)
{
    const QByteArray name = QFile::encodeName(lockPath);
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(name.constData(), O_RDWR | kFlags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0666);
        if (fd >= 0) {
            struct stat settings {};
            if (::stat(QFile::encodeName(settingsPath).constData(), &settings) == 0) {
                // Where allowed: a file of another group keeps its group's access.
                [[maybe_unused]] const int grouped =
                    ::fchown(fd, static_cast<uid_t>(-1), settings.st_gid);
                [[maybe_unused]] const int moded =
                    ::fchmod(fd, (settings.st_mode & 0666) | S_IRUSR | S_IWUSR);
            }
        } else if (errno == EEXIST) { // another process made it just now
            fd = ::open(name.constData(), O_RDWR | kFlags);
        }
    }
    writable = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(name.constData(), O_RDONLY | kFlags); // flock needs no write access
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

TFileLock::TFileLock(const QString &path, std::chrono::milliseconds wait,
                     const TWhileWaiting &whileWaiting, bool *fellBack)
    : m_settingsPath(path)
{
    const Clock::time_point deadline = Clock::now() + wait;
    const QString lockPath = LockFilePath(path);
    m_fd = OpenLockFile(lockPath, path, m_writable);
    if (m_fd < 0) {
        const int error = errno;
        const QString folder = QFileInfo(lockPath).absolutePath();
        m_noLockReason = !FolderMayBeWritten(folder) ? FolderNotWritableText(path)
                         : error == ENOENT
                             ? UnableToWriteError(path).text()
                             : CannotOpenFileError(lockPath, SystemReason(error)).text()
                                   + u"; without its lock file the settings file is not saved"_s;
        return;
    }
    std::chrono::milliseconds pause{1};
    while (true) {
        if (FlockOnce(m_fd) == 0) {
            m_flocked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            qCDebug(lcLock) << "the file system refuses flock; an exclusive file instead"
                            << lockPath;
            if (fellBack)
                *fellBack = true;
            TakeExclusiveFile(lockPath, deadline, whileWaiting);
            return;
        }
        if (Clock::now() >= deadline) {
            Release();
            throw LudoError(LockNotHadText(path), TErrorKind::Busy, path);
        }
        PauseWhileWaiting(path, pause, whileWaiting);
        pause = std::min(pause * 2, std::chrono::milliseconds(32));
    }
}

// Where flock is refused: an exclusive file that only one process can make.
void TFileLock::TakeExclusiveFile(const QString &lockPath, Clock::time_point deadline,
                                  const TWhileWaiting &whileWaiting)
{
    const QString heldPath = lockPath.chopped(int(u".lock"_s.size())) + u".held"_s;
    const QByteArray name = QFile::encodeName(heldPath);
    const QByteArray text = HeldFileText();
    std::chrono::milliseconds pause{1};
    bool triedPastDeadline = false; // once more after a stale file went at the very end
    int notMade = 0;                // why the exclusive file could not be made, where not
    while (true) {
        TFd fd(
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (fd.fd >= 0) {
            struct stat made {};
            if (!WriteFully(fd.fd, text.constData(), text.size()) || ::fstat(fd.fd, &made) != 0) {
                notMade = errno;
                ::unlink(name.constData());
                break;
            }
            m_heldFile = THeldFile{heldPath, static_cast<quint64>(made.st_dev),
                                   static_cast<quint64>(made.st_ino)};
            return;
        }
        if (errno != EEXIST) {
            notMade = errno;
            break;
        }
        struct stat info {};
        const QByteArray seen = ReadSmallFile(name, info);
        const THolder holder = info.st_ino != 0 ? HolderOf(seen, info) : THolder{};
        QString notRemoved;
        if (holder.stale) {
            // Moved aside under a name of this process's own before it goes, so
            // that of two processes that found it stale, only one removes it; a
            // file that another process made meanwhile is put back.
            const QByteArray aside = name + ".stale-" + QByteArray::number(::getpid());
            if (::rename(name.constData(), aside.constData()) == 0) {
                struct stat moved {};
                if (ReadSmallFile(aside, moved) != seen || moved.st_ino != info.st_ino) {
                    [[maybe_unused]] const int back = ::link(aside.constData(), name.constData());
                }
                ::unlink(aside.constData());
                if (Clock::now() < deadline || !std::exchange(triedPastDeadline, true))
                    continue;
            } else {
                notRemoved = SystemReason(errno);
            }
        }
        if (Clock::now() >= deadline) {
            Release();
            throw LudoError(LockNotHadText(m_settingsPath)
                                + StillHeldText(heldPath, holder, notRemoved),
                            TErrorKind::Busy, m_settingsPath);
        }
        PauseWhileWaiting(m_settingsPath, pause, whileWaiting);
        pause = std::min(pause * 2, std::chrono::milliseconds(32));
    }
    // Neither lock can be had: nothing is saved.
    m_noLockReason = UnableToWriteError(m_settingsPath).text()
                     + u": its folder takes no lock file (%1), and the file system does not "
                       "lock files"_s.arg(SystemReason(notMade));
}

bool TFileLock::MaySave() const
{
    return IsHeld();
}

QString TFileLock::WhyNoSave() const
{
    return m_noLockReason.isEmpty() ? UnableToWriteError(m_settingsPath).text() : m_noLockReason;
}

std::optional<TWholeRecord> TFileLock::LastSave() const
{
    if (m_fd < 0)
        return std::nullopt;
    char buffer[kRecordSize];
    if (ReadFullyAt(m_fd, buffer, kRecordSize, 0) != kRecordSize || buffer[kRecordSize - 1] != '\n')
        return std::nullopt;
    const QList<QByteArray> fields = QByteArray(buffer, kRecordSize).simplified().split(' ');
    if (fields.size() != 6 || fields[0] != kRecordTag)
        return std::nullopt;
    bool ok[5] = {};
    const TWholeRecord record{{fields[1].toULongLong(&ok[0]), fields[2].toULongLong(&ok[1]),
                               qint64(fields[3].toULongLong(&ok[2])),
                               qint64(fields[4].toULongLong(&ok[3])), 0},
                              fields[5].toULongLong(&ok[4])};
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return std::nullopt;
    return record;
}

// The record is written over the last one, of the same length, never cut first:
// a file system that sees a file cut to nothing and written again flushes it at
// once (ext4's auto_da_alloc), which cost a save a quarter of its time.
void TFileLock::RecordSave(const TWholeRecord &record) const
{
    if (m_fd < 0 || !m_writable || !IsHeld())
        return;
    QByteArray text = kRecordTag.toByteArray();
    const TFileStamp &stamp = record.stamp;
    for (const quint64 n : {stamp.device, stamp.inode, quint64(stamp.size),
                            quint64(stamp.changedNs), record.checksum})
        text += ' ' + QByteArray::number(n).rightJustified(kNumberWidth, ' ');
    text += '\n';
    // A record that does not get written whole reads as none, which only costs
    // the next reader a rest.
    if (text.size() == kRecordSize) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(m_fd, text.constData(), static_cast<size_t>(text.size()), 0);
    }
}

void TFileLock::Release()
{
    if (m_heldFile) {
        // Only the file this process made: one that took its place after it was
        // taken for stale is another's.
        const QByteArray name = QFile::encodeName(m_heldFile->path);
        struct stat now {};
        if (::lstat(name.constData(), &now) == 0 && quint64(now.st_dev) == m_heldFile->device
            && quint64(now.st_ino) == m_heldFile->inode)
            ::unlink(name.constData());
        m_heldFile.reset();
    }
    m_flocked = false;
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1)); // closing the file lets its lock go
}

#else // Systems without POSIX calls take no lock, and save all the same.

TFileLock::TFileLock(const QString &path, std::chrono::milliseconds, const TWhileWaiting &, bool *)
    : m_settingsPath(path)
{
}

bool TFileLock::MaySave() const
{
    return true;
}

QString TFileLock::WhyNoSave() const
{
    return {};
}

std::optional<TWholeRecord> TFileLock::LastSave() const
{
    return std::nullopt;
}

void TFileLock::RecordSave(const TWholeRecord &) const {}

void TFileLock::Release()
{
    m_fd = -1;
}

#endif
