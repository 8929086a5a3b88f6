// Reading and replacing a player's files: what stands at a path, whole reads,
// and a replacing save that keeps the file's owner and permissions.
#include "FileAccess.h"
#include "FileAtPath.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

#ifdef LUDOMATCH_POSIX_FILES

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#endif

using namespace Qt::StringLiterals;

namespace {

class FileAccessTest : public ::testing::Test {
protected:
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray Name(const QString &path) { return QFile::encodeName(path); }

    QTemporaryDir m_dir;
};

#ifdef LUDOMATCH_POSIX_FILES
// A path's type as lstat sees it: the thing itself, not what a link leads to.
mode_t TypeAt(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}
#endif

TEST_F(FileAccessTest, TellsWhatStandsAtAPath)
{
    WriteBytes(Path(u"file"_s), "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
#ifdef LUDOMATCH_POSIX_FILES
    ASSERT_EQ(::mkfifo(Name(Path(u"fifo"_s)).constData(), 0600), 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = Name(Path(u"socket"_s));
    ASSERT_LT(socketName.size(), qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketName.constData(), std::size_t(socketName.size()));
    const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(bound, 0);
    const int bindResult =
        ::bind(bound, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::close(bound); // the socket's name stays in the folder
    ASSERT_EQ(bindResult, 0);
#endif
    ASSERT_TRUE(QFile::link(Path(u"file"_s), Path(u"link"_s)));
    ASSERT_TRUE(QFile::link(Path(u"nowhere"_s), Path(u"dangling"_s)));
    ASSERT_TRUE(QFile::link(Path(u"loop"_s), Path(u"loop"_s)));
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, Path(u"device"_s)));

    // What a read is told: the portable file code tells less.
#ifdef LUDOMATCH_POSIX_FILES
    constexpr TFileAtPath kLoop = TFileAtPath::LinkLoop;
    constexpr TFileAtPath kDevice = TFileAtPath::Device;
#else
    constexpr TFileAtPath kLoop = TFileAtPath::LinkToNothing;
    constexpr TFileAtPath kDevice = TFileAtPath::Other;
#endif
    const struct {
        const char *name;
        QString path;
        TPathKind kind;
        TFileAtPath at;
    } cases[] = {
        {"nothing", Path(u"missing"_s), TPathKind::Missing, TFileAtPath::Missing},
        {"a file", Path(u"file"_s), TPathKind::RegularFile, TFileAtPath::ReadableFile},
        {"a link to a file", Path(u"link"_s), TPathKind::RegularFile, TFileAtPath::ReadableFile},
        {"a folder", Path(u"folder"_s), TPathKind::Other, TFileAtPath::Folder},
#ifdef LUDOMATCH_POSIX_FILES
        {"a FIFO", Path(u"fifo"_s), TPathKind::Other, TFileAtPath::Fifo},
        {"a socket", Path(u"socket"_s), TPathKind::Other, TFileAtPath::Socket},
#endif
        {"a link that leads nowhere", Path(u"dangling"_s), TPathKind::Other,
         TFileAtPath::LinkToNothing},
        {"a link to itself", Path(u"loop"_s), TPathKind::Other, kLoop},
        {"a link to a device", Path(u"device"_s), TPathKind::Other, kDevice},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KindOfPath(c.path), c.kind);
        EXPECT_EQ(WhatStandsAt(c.path), c.at);
    }
}

// Files of the system whose size does not tell how much they hold stand in for a
// file that another program changes while it is read.
struct SizeMismatch {
    const char *name;
    const char *path;

    friend void PrintTo(const SizeMismatch &m, std::ostream *os) { *os << m.path; }
};

class FileReadWholeTest : public ::testing::TestWithParam<SizeMismatch> {};

TEST_P(FileReadWholeTest, AFileWhoseEndIsNotWhereItsSizeSaysIsNeverTakenAsRead)
{
    const QString path = QString::fromLatin1(GetParam().path);
    if (!QFileInfo(path).isFile())
        GTEST_SKIP() << "not on this system: " << GetParam().path;
    try {
        const QByteArray bytes = ReadWholeFile(path, 1 << 20, u"%1 %2 %3"_s);
        ADD_FAILURE() << "read as " << bytes.size() << " bytes";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(u"could not be read whole"_s)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(SystemFiles, FileReadWholeTest,
                         ::testing::Values(SizeMismatch{"MoreThanItsSize", "/proc/self/status"},
                                           SizeMismatch{"LessThanItsSize",
                                                        "/sys/devices/system/cpu/online"}),
                         [](const auto &row) { return std::string(row.param.name); });

#ifdef LUDOMATCH_POSIX_FILES
TEST_F(FileAccessTest, AFifoIsRefusedAtOnceRatherThanWaitedOn)
{
    ASSERT_EQ(::mkfifo(Name(Path(u"fifo"_s)).constData(), 0600), 0);
    try {
        ReadWholeFile(Path(u"fifo"_s), 1 << 20, u"%1 %2 %3"_s);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const LudoError &e) {
        EXPECT_EQ(e.text(), NotARegularFileText(Path(u"fifo"_s)));
    }
}
#endif

// The POSIX file code's own promises: what no regular file is stays as it is,
// owner and modes are kept, a folder that cannot take a new file refuses the
// save, and its temporary files are its own.
#ifdef LUDOMATCH_POSIX_FILES

TEST_F(FileAccessTest, ReplacingNeverTouchesWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(Name(Path(u"fifo"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path(u"nowhere"_s), Path(u"dangling"_s)));
    for (const QString &name : {u"fifo"_s, u"dangling"_s}) {
        SCOPED_TRACE(name.toStdString());
        const mode_t type = TypeAt(Path(name));
        EXPECT_THROW(ReplaceFile(Path(name), "new"), LudoError);
        EXPECT_EQ(TypeAt(Path(name)), type);
    }
    EXPECT_FALSE(QFileInfo::exists(Path(u"nowhere"_s)));
}

TEST_F(FileAccessTest, ReplacingKeepsPermissionsAndRefusesAFileNoOneMayWrite)
{
    const QString path = Path(u"Ludomatch.ini"_s);
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(Name(path).constData(), 04640), 0);
    ReplaceFile(path, "new");
    struct stat info {};
    ASSERT_EQ(::stat(Name(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 04640u);
    EXPECT_EQ(ReadBytes(path), "new");

    // Refused even for root, who could write it.
    ASSERT_EQ(::chmod(Name(path).constData(), 0444), 0);
    EXPECT_THROW(ReplaceFile(path, "newer"), LudoError);
    EXPECT_EQ(ReadBytes(path), "new");

    // Through a link, the file it leads to is replaced and the link stays.
    ASSERT_EQ(::chmod(Name(path).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(path, Path(u"link.ini"_s)));
    ReplaceFile(Path(u"link.ini"_s), "through the link");
    EXPECT_EQ(TypeAt(Path(u"link.ini"_s)), mode_t(S_IFLNK));
    EXPECT_EQ(ReadBytes(path), "through the link");
}

TEST_F(FileAccessTest, ReplacingKeepsTheOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    const QString path = Path(u"Ludomatch.ini"_s);
    WriteBytes(path, "old");
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(Name(path).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(Name(path).constData(), 0600), 0);
    ReplaceFile(path, "new");
    struct stat info {};
    ASSERT_EQ(::stat(Name(path).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// Runs `save` in a child process without the right to write the test's folders
// (as user nobody when the test runs as root); returns its exit status.
int AsUnprivileged(const std::function<int()> &save)
{
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(99);
        ::_exit(save());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file written where it stands would be torn by a crash midway; where the
// folder cannot take the new file, the save is refused and says what to do.
TEST_F(FileAccessTest, AFolderThatCannotTakeANewFileRefusesTheSaveAndSaysWhy)
{
    ASSERT_EQ(::chmod(Name(m_dir.path()).constData(), 0755), 0); // nobody may pass through
    const QString folder = Path(u"installed"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString ini = folder + u"/Ludomatch.ini"_s;
    const QByteArray old = "[Config]\nGenresName=SKI\n";
    WriteBytes(ini, old);
    ASSERT_EQ(::chmod(Name(ini).constData(), 0666), 0); // the file itself may be written
    ASSERT_EQ(::chmod(Name(folder).constData(), 0555), 0);

    enum Outcome { Saved = 0, RefusedSayingWhy = 1, RefusedOtherwise = 2, Unreachable = 77 };
    const struct {
        const char *name;
        std::function<void()> save;
    } cases[] = {
        {"replacing the file", [&] { ReplaceFile(ini, "new"); }},
        {"saving the table",
         [&] {
             TSettingsFile settings(ini);
             TGameConfig config;
             TGenresList list;
             settings.Load(config, list);
             config.GenresName = u"SKI,ARC"_s;
             settings.Save(config);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int outcome = AsUnprivileged([&] {
            if (::access(Name(folder).constData(), X_OK) != 0)
                return int(Unreachable);
            try {
                c.save();
                return int(Saved);
            } catch (const LudoError &e) {
                return int(e.text() == FolderNotWritableText(ini) ? RefusedSayingWhy
                                                                  : RefusedOtherwise);
            }
        });
        if (outcome == Unreachable) {
            ::chmod(Name(folder).constData(), 0755);
            GTEST_SKIP() << "an unprivileged user cannot reach " << folder.toStdString();
        }
        EXPECT_EQ(outcome, RefusedSayingWhy);
        EXPECT_EQ(ReadBytes(ini), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"Ludomatch.ini"_s});
    }
    ::chmod(Name(folder).constData(), 0755);
}

TEST_F(FileAccessTest, ReplacingCleansUpAfterAnInterruptedSaveOnly)
{
    // Left by a save whose process is gone, and by one still running.
    const QString stale = Path(u".ludomatch-99999999-abc.tmp"_s);
    const QString running = Path(u".ludomatch-%1-abc.tmp"_s.arg(::getppid()));
    const QString foreign = Path(u".ludomatch-notes.txt"_s);
    for (const QString &path : {stale, running, foreign})
        WriteBytes(path, "x");

    ReplaceFile(Path(u"Ludomatch.ini"_s), "new");
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    // Nothing of its own is left behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Only the POSIX code names its temporary file shortly: QSaveFile, which the
// portable code writes through, names it after the file, one suffix longer.
TEST_F(FileAccessTest, AFileWithTheLongestNameTheSystemAllowsCanBeReplaced)
{
    const QString path = Path(QString(251, u'n') + u".ini"_s); // 255 bytes
    WriteBytes(path, "old");
    ReplaceFile(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
}
#endif

} // namespace
