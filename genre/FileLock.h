#pragma once

#include <QString>

#include <chrono>

// An advisory lock that every Ludomatch process takes on a settings file for the
// short span from reading it to its save being in place, so that no two of them
// interleave their reads and writes. It is the file's own lock (flock), so no
// other file is needed beside it, also in a folder that may not be written.
//
// A save may replace the file by a new one; a process that waited on the old
// file's lock then finds another file at the path, and locks that one instead.
class TFileLock {
public:
    // How long a process waits for another one's save before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    TFileLock() = default;
    // Takes the lock of the file at `path`, waiting at most `wait` for another
    // process to let it go; raises an error that says so when it does not. Where
    // nothing stands at the path, or it cannot be opened for reading (which the
    // read that follows reports), no lock is taken.
    TFileLock(const QString &path, std::chrono::milliseconds wait);
    TFileLock(TFileLock &&other) noexcept;
    TFileLock &operator=(TFileLock &&other) noexcept;
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;
    ~TFileLock();

    bool IsHeld() const { return m_fd >= 0; }
    void Release();

private:
    int m_fd = -1;
};

// "Another program is saving the settings file ... ".
QString LockNotHadText(const QString &path);
