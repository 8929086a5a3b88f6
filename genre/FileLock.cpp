#include "FileLock.h"

#include "LudoError.h"

#include <QFile>
#include <QThread>

#include <utility>

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

QString LockNotHadText(const QString &path)
{
    return u"Another program kept the settings file \"%1\" busy for too long (a Ludomatch window "
           "or command saving it); nothing was changed. Try again in a moment"_s.arg(path);
}

TFileLock::TFileLock(TFileLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

TFileLock &TFileLock::operator=(TFileLock &&other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

TFileLock::~TFileLock()
{
    Release();
}

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)

TFileLock::TFileLock(const QString &path, std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray name = QFile::encodeName(path);
    const Clock::time_point deadline = Clock::now() + wait;
    std::chrono::milliseconds pause{1};
    while (true) {
        // Opened without blocking on a FIFO or taking a terminal; only a regular
        // file is locked.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return;
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return;
        }
        int taken = ::flock(fd, LOCK_EX | LOCK_NB);
        while (taken != 0 && (errno == EWOULDBLOCK || errno == EINTR) && Clock::now() < deadline) {
            QThread::msleep(static_cast<unsigned long>(pause.count()));
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
            taken = ::flock(fd, LOCK_EX | LOCK_NB);
        }
        if (taken != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR)
                throw LudoError(LockNotHadText(path), TErrorKind::Busy, path);
            return; // a file system without locks: no other process can be kept out
        }
        // The lock counts only while the path still leads to the file locked: a
        // save that replaced it meanwhile left the lock on a file no one reads.
        struct stat now {};
        if (::stat(name.constData(), &now) == 0 && now.st_dev == locked.st_dev
            && now.st_ino == locked.st_ino) {
            m_fd = fd;
            return;
        }
        ::close(fd);
        if (Clock::now() >= deadline)
            throw LudoError(LockNotHadText(path), TErrorKind::Busy, path);
    }
}

void TFileLock::Release()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1)); // closing the file lets its lock go
}

#else // Systems without POSIX calls take no lock.

TFileLock::TFileLock(const QString &, std::chrono::milliseconds) {}

void TFileLock::Release()
{
    m_fd = -1;
}

#endif
