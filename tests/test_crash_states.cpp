// A save killed at each of its system calls in turn: the settings file is always
// the whole old table or the whole new one, and the next command works without
// a hand's help. strace stops the saving program at the call chosen, which no
// timing can hit as surely.
#include "Cli.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kCrashTable = "[Config]\n"
                               "GenresName=SKI,ARC,RPG\n"
                               "ThemesName=Ninja,Space\n"
                               "[SKI]\nFullName=Skiing\nDisplayName=滑雪\nThemes=Ninja\n"
                               "[ARC]\nFullName=Arcade\nDisplayName=街机\nThemes=Space\n"
                               "[RPG]\nFullName=Role-Playing\nDisplayName=角色扮演\n";

// One system call of a trace: its name, and how many calls of that name the
// program had made by then, counting it.
struct TCall {
    QString name;
    int nth = 0;
};

// The calls that a trace shows after the subject's marker, less those that only
// manage memory (what they leave on disk is what the call before left).
QList<TCall> CallsAfterMarker(const QByteArray &trace)
{
    static const QRegularExpression call(u"^([a-z0-9_]+)\\("_s);
    static const QStringList memoryOnly = {u"brk"_s,      u"mmap"_s,    u"munmap"_s,
                                           u"mprotect"_s, u"madvise"_s, u"mremap"_s};
    QHash<QString, int> seen;
    QList<TCall> calls;
    bool afterMarker = false;
    for (const QByteArray &line : trace.split('\n')) {
        const QRegularExpressionMatch m = call.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        const int nth = ++seen[name];
        if (line.contains("ludomatch-crash-test-marker")) {
            afterMarker = true;
            continue;
        }
        if (afterMarker && !memoryOnly.contains(name) && name != u"exit_group")
            calls.append({name, nth});
    }
    return calls;
}

class CrashStatesTest : public TFolderTest {
protected:
    void SetUp() override
    {
        m_strace = QStandardPaths::findExecutable(u"strace"_s);
        if (m_strace.isEmpty()
            || QProcess::execute(m_strace, {u"-o"_s, u"/dev/null"_s, u"true"_s}) != 0)
            GTEST_SKIP()
                << "strace is missing or may not trace here (scripts/setup.sh installs it)";
    }

    // A folder with the old table and a game to import; the settings file's path.
    QString Prepare(const QString &name)
    {
        const QString folder = m_dir.filePath(name);
        WriteFileAt(folder + u"/t.ini"_s, kCrashTable);
        MakeGameFolder(folder + u"/game"_s, "<SKI><RPG>\n<ARC>\n<SKI>\n", "Ninja\nSpace\nZoo\n");
        return folder + u"/t.ini"_s;
    }

    // How a run of the subject ended.
    struct TRun {
        bool saved = false;  // it said that it saved
        bool killed = false; // a signal ended it (strace ends itself with the subject's)
    };

    // Runs the subject on `ini`, under strace with `straceArgs`.
    TRun RunSubject(const QStringList &straceArgs, const char *mode, const QString &ini)
    {
        QProcess strace;
        // A sanitized build's leak check cannot run under a tracer.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        strace.setProcessEnvironment(env);
        strace.start(m_strace,
                     straceArgs
                         + QStringList{QString::fromUtf8(LUDOMATCH_CRASH_SUBJECT),
                                       QString::fromUtf8(mode), ini,
                                       QFileInfo(ini).path() + u"/game/MadGamesTycoon.exe"_s});
        EXPECT_TRUE(strace.waitForFinished(60000));
        return {strace.readAllStandardOutput() == "saved\n",
                strace.exitStatus() == QProcess::CrashExit || strace.exitCode() == 128 + 9};
    }

    QString m_strace;
};

TEST_F(CrashStatesTest, ASaveKilledAtAnyCallLeavesTheOldOrTheNewTableWhole)
{
    const struct {
        const char *name;
        const char *mode;
        QByteArray before;       // the file as the save finds it
        QByteArray between = {}; // as another program leaves it during the save, if one does
    } cases[] = {
        {"a save", "save", kCrashTable},
        {"a save merged over another program's change", "merged",
         QByteArray(kCrashTable).replace("FullName=Arcade", "FullName=Outside")},
        {"an import", "import", kCrashTable},
        {"a save whose file another program replaces before its rename", "raced", kCrashTable,
         QByteArray(kCrashTable).replace("FullName=Arcade", "FullName=Outside")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString reference = Prepare(u"%1-whole"_s.arg(QString::fromUtf8(c.mode)));
        // The game's files and the table are a moment old before a run, so that no
        // run waits for them to settle, and every run makes the same calls.
        QThread::msleep(150);
        const QString trace = m_dir.filePath(u"trace"_s);
        ASSERT_TRUE(RunSubject({u"-o"_s, trace}, c.mode, reference).saved);
        const QByteArray after = ReadBytes(reference);
        ASSERT_NE(after, c.before);
        const QList<TCall> calls = CallsAfterMarker(ReadBytes(trace));
        ASSERT_GT(calls.size(), 10) << "the trace holds the save's calls";

        QStringList inis;
        for (qsizetype i = 0; i < calls.size(); ++i)
            inis.append(Prepare(u"%1-%2"_s.arg(QString::fromUtf8(c.mode)).arg(i)));
        QThread::msleep(150);
        int oldSeen = 0, newSeen = 0;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const TCall &call = calls[i];
            SCOPED_TRACE(testing::Message()
                         << "killed at " << call.name.toStdString() << " #" << call.nth);
            const TRun run =
                RunSubject({u"-o"_s, u"/dev/null"_s, u"-e"_s, u"trace="_s + call.name, u"-e"_s,
                            u"inject=%1:signal=KILL:when=%2"_s.arg(call.name).arg(call.nth)},
                           c.mode, inis[i]);
            EXPECT_TRUE(run.killed && !run.saved) << "the kill never came, or came after the save";
            // An import records the game's path, which is in this run's folder.
            const QByteArray whole =
                QByteArray(after).replace(QFile::encodeName(QFileInfo(reference).path()),
                                          QFile::encodeName(QFileInfo(inis[i]).path()));
            const QByteArray left = ReadBytes(inis[i]);
            const bool isOld = left == c.before || (!c.between.isEmpty() && left == c.between);
            ASSERT_TRUE(isOld || left == whole) << left.constData();
            (isOld ? oldSeen : newSeen)++;

            // The next command works on what was left, and leaves nothing behind.
            const TCliResult next = RunCli(
                {u"--ini"_s, inis[i], u"set"_s, u"RPG"_s, u"FullName"_s, u"Next"_s}, QString());
            EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
            TGameConfig expected = TTableFromText(isOld ? left : whole).config;
            expected.GameGenres[2].FullName = u"Next"_s;
            EXPECT_EQ(TTableFromText(ReadBytes(inis[i])).config, expected);
            EXPECT_EQ(QDir(QFileInfo(inis[i]).path())
                          .entryList({u".ludomatch-*"_s}, QDir::Files | QDir::Hidden),
                      QStringList());
        }
        EXPECT_GT(oldSeen, 0);
        EXPECT_GT(newSeen, 0);
    }
}

} // namespace
