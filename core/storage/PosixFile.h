#pragma once

// Small helpers over POSIX file descriptors, shared by the file access and the
// rollback journal. POSIX systems only.

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

inline QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
struct TFd {
    int fd = -1;
    explicit TFd(int d)
        : fd(d)
    {
    }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    ~TFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closes now and tells whether the system took the close without an error.
    bool Close()
    {
        const int d = fd;
        fd = -1;
        return ::close(d) == 0;
    }
};

// Reads up to `size` bytes through `readSome(done)`, a read(2)-like call for
// what follows the first `done` bytes, through short reads and interruptions;
// the count read, or -1.
template <typename ReadSome>
qint64 ReadUpTo(qint64 size, ReadSome readSome)
{
    qint64 total = 0;
    while (total < size) {
        const ssize_t n = readSome(total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

// Reads up to `size` bytes from `offset` on; the count read, or -1.
inline qint64 ReadFullyAt(int fd, char *data, qint64 size, qint64 offset)
{
    return ReadUpTo(size, [&](qint64 done) {
        return ::pread(fd, data + done, static_cast<size_t>(size - done),
                       static_cast<off_t>(offset + done));
    });
}

// Reads up to `size` bytes from where the file stands; the count read, or -1.
inline qint64 ReadFully(int fd, char *data, qint64 size)
{
    return ReadUpTo(size, [&](qint64 done) {
        return ::read(fd, data + done, static_cast<size_t>(size - done));
    });
}

inline bool WriteFully(int fd, const char *data, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const ssize_t n = ::write(fd, data + total, static_cast<size_t>(size - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        total += n;
    }
    return true;
}

// Syncs a folder, so that the names created, renamed or removed in it are on
// disk; false when that failed.
inline bool SyncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
