#include "FileAtPath.h"

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a look at a path that failed with `error` tells of it.
TFileAtPath AfterFailedLook(int error, bool throughLink)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return throughLink ? TFileAtPath::LinkToNothing : TFileAtPath::Missing;
    case EACCES:
        return TFileAtPath::Unreadable;
    case ELOOP:
        return TFileAtPath::LinkLoop;
    default:
        return TFileAtPath::Other;
    }
}

} // namespace

TFileAtPath WhatStandsAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return AfterFailedLook(errno, false);
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        return AfterFailedLook(errno, true);
    if (S_ISDIR(info.st_mode))
        return TFileAtPath::Folder;
    if (S_ISFIFO(info.st_mode))
        return TFileAtPath::Fifo;
    if (S_ISSOCK(info.st_mode))
        return TFileAtPath::Socket;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return TFileAtPath::Device;
    if (!S_ISREG(info.st_mode))
        return TFileAtPath::Other;
    // Root may read any file, and access() says so; any other failure is left for
    // the read to report with the system's reason.
    if (::access(name.constData(), R_OK) != 0 && errno == EACCES)
        return TFileAtPath::Unreadable;
    return TFileAtPath::ReadableFile;
}

#else // Systems without POSIX calls: what Qt can tell.

#include <QFileInfo>

TFileAtPath WhatStandsAt(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? TFileAtPath::LinkToNothing : TFileAtPath::Missing;
    if (info.isDir())
        return TFileAtPath::Folder;
    if (!info.isFile())
        return TFileAtPath::Other;
    return info.isReadable() ? TFileAtPath::ReadableFile : TFileAtPath::Unreadable;
}

#endif
