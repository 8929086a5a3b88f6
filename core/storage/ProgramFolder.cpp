#include "ProgramFolder.h"

#include "LudoError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)
#include <algorithm>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

#if defined(Q_OS_UNIX) && !defined(LUDOMATCH_PORTABLE_FILES)

QString ExecutableFolder()
{
    QByteArray exe(4096, Qt::Uninitialized);
    const ssize_t length =
        ::readlink("/proc/self/exe", exe.data(), static_cast<size_t>(exe.size()));
    if (length <= 0 || length >= exe.size())
        return QCoreApplication::applicationDirPath();
    exe.truncate(length);
    const QByteArray folder = exe.left(std::max<qsizetype>(exe.lastIndexOf('/'), 1));
    // A name that does not survive the way to text and back would name another
    // folder, or none, wherever the program went on to use it.
    QString decoded = QFile::decodeName(folder);
    if (QFile::encodeName(decoded) != folder)
        throw LudoError(u"The program's folder \"%1\" has a name that is not valid text in this "
                        "system's encoding, so the settings file beside the program cannot be "
                        "used; move the program to a folder with another name"_s.arg(decoded));
    return decoded;
}

#else // Systems without POSIX calls: Qt's own idea of the folder.

QString ExecutableFolder()
{
    return QCoreApplication::applicationDirPath();
}

#endif

QString UserConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + u"/Ludomatch"_s;
}
