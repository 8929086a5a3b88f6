// Saves written in place under a rollback journal: whatever stops a save, the
// next read finds the old text or the new one, never a mix of the two.
#include "FileAccess.h"
#include "LudoError.h"
#include "SaveJournal.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <iostream>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Name(const QString &path)
{
    return QFile::encodeName(path);
}

// A settings file of a few megabytes whose every line names its text, so that
// a mix of two texts is told from both.
QByteArray BigText(const char *tag, int lines)
{
    QByteArray text = "[Config]\nGenresName=SKI\n[SKI]\n";
    for (int i = 0; i < lines; ++i)
        text += "Topic" + QByteArray::number(i) + '=' + tag + QByteArray::number(i) + '\n';
    return text;
}

// Where a child stops itself: the first time the in-place write reaches
// `g_stopStep` with at least `g_stopAt` bytes done, it raises `g_stopSignal`,
// SIGKILL as a kill -9 would, or SIGSTOP to pause there.
TInPlaceStep g_stopStep = TInPlaceStep::JournalSynced;
qint64 g_stopAt = 0;
int g_stopSignal = SIGKILL;
void StopThere(TInPlaceStep step, qint64 done)
{
    if (step == g_stopStep && done >= g_stopAt)
        ::raise(g_stopSignal);
}

// How much a child may write from the first piece of the new text on, as a full
// disk would allow.
rlim_t g_room = RLIM_INFINITY;
void FillTheDisk(TInPlaceStep step, qint64)
{
    const rlimit limit{g_room, g_room};
    if (step == TInPlaceStep::FileWriting)
        ::setrlimit(RLIMIT_FSIZE, &limit);
}

int ExitStatus(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// The settings file in a folder that may not be written, as in an install where
// only the file was made writable, and the user's state folder in the test's
// temporary folder.
class SaveJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::chmod(Name(m_dir.path()).constData(), 0755), 0); // nobody may pass through
        ASSERT_TRUE(QDir().mkdir(m_folder));
        ASSERT_TRUE(QDir().mkdir(m_state));
        ASSERT_EQ(::chmod(Name(m_state).constData(), 0777), 0);
        WriteBytes(m_path, m_old);
        ASSERT_EQ(::chmod(Name(m_path).constData(), 0666), 0);
        ASSERT_EQ(::chmod(Name(m_folder).constData(), 0555), 0);
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", Name(m_state));
        if (Run([&] { return ::access(Name(m_folder).constData(), X_OK) == 0 ? 0 : 77; }) == 77)
            GTEST_SKIP() << "an unprivileged user cannot reach " << m_folder.toStdString();
    }

    void TearDown() override
    {
        ::chmod(Name(m_folder).constData(), 0755);
        if (m_oldState.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", m_oldState);
    }

    // Starts `work` in a child process that may write the file but not its
    // folder (as user nobody when the test runs as root); its exit status is
    // what `work` returns, 90 for an error it let through.
    static pid_t Start(const std::function<int()> &work)
    {
        const pid_t child = ::fork();
        if (child != 0)
            return child;
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(99);
        int status = 90;
        try {
            status = work();
        } catch (const LudoError &) {
        }
        ::_exit(status);
    }
    static int Run(const std::function<int()> &work) { return ExitStatus(Start(work)); }

    // Saves `bytes` in a child that stops at `step` once `at` bytes are done;
    // whether it stopped there.
    bool StopSave(const QByteArray &bytes, TInPlaceStep step, qint64 at) const
    {
        return Run([&] {
                   g_stopStep = step;
                   g_stopAt = at;
                   g_inPlaceProbe = StopThere;
                   ReplaceFile(m_path, bytes);
                   return 0;
               })
               == -SIGKILL;
    }

    // What the file holds: "old", "new" or "a mix".
    const char *Which() const
    {
        const QByteArray bytes = ReadBytes(m_path);
        return bytes == m_old ? "old" : bytes == m_new ? "new" : "a mix";
    }

    QString Journal() const { return JournalPath(QFileInfo(m_path).canonicalFilePath()); }

    QTemporaryDir m_dir;
    const QString m_folder = m_dir.filePath(u"installed"_s);
    const QString m_path = m_folder + u"/Ludomatch.ini"_s;
    const QString m_state = m_dir.filePath(u"state"_s);
    const QByteArray m_old = BigText("old", 90'000);
    const QByteArray m_new = BigText("new", 130'000);
    QByteArray m_oldState;
};

TEST_F(SaveJournalTest, ASaveStoppedAtAnyStepIsReadAsTheOldOrTheNewText)
{
    const struct {
        const char *name;
        TInPlaceStep step;
        qint64 at;
        const char *read; // what the next load reads
        bool rolledBack;
    } cases[] = {
        {"while the journal is written", TInPlaceStep::JournalWriting, m_old.size() / 2, "old",
         false},
        {"once the journal is on disk", TInPlaceStep::JournalSynced, 0, "old", false},
        {"midway through the file", TInPlaceStep::FileWriting, m_new.size() / 2, "old", true},
        {"once the new text is on disk", TInPlaceStep::FileSynced, 0, "new", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(m_path, m_old);
        ASSERT_TRUE(StopSave(m_new, c.step, c.at));
        ASSERT_TRUE(QFileInfo::exists(Journal()));

        TSettingsFile settings(m_path);
        TGameConfig config;
        TGenresList list;
        settings.Load(config, list);
        EXPECT_EQ(settings.TakeRolledBack(), c.rolledBack);
        EXPECT_STREQ(Which(), c.read);
        EXPECT_EQ(config.GenresName, u"SKI"_s);
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
}

TEST_F(SaveJournalTest, ASaveKilledAtRandomMomentsLeavesTheOldOrTheNewText)
{
    QRandomGenerator random(2027);
    // From outside, at any instruction: while a journal or the file is synced,
    // between the steps, in the next save.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = Start([&] {
            for (int i = 0;; ++i)
                ReplaceFile(m_path, i % 2 ? m_old : m_new);
            return 0;
        });
        ::usleep(random.bounded(5'000, 150'000));
        ::kill(child, SIGKILL);
        ASSERT_EQ(ExitStatus(child), -SIGKILL);
        RollBackInterruptedWrite(m_path);
        EXPECT_STRNE(Which(), "a mix");
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
    // At any piece of the journal or the file, a file that grows or shrinks.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const bool grows = random.bounded(2) == 0;
        const QByteArray &from = grows ? m_old : m_new, &to = grows ? m_new : m_old;
        WriteBytes(m_path, from);
        // The journal holds the old text, the file gets the new one.
        const bool inJournal = random.bounded(2) == 0;
        ASSERT_TRUE(StopSave(to,
                             inJournal ? TInPlaceStep::JournalWriting : TInPlaceStep::FileWriting,
                             random.bounded((inJournal ? from : to).size())));
        RollBackInterruptedWrite(m_path);
        EXPECT_STREQ(Which(), grows ? "old" : "new");
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
}

TEST_F(SaveJournalTest, AJournalLeftBehindIsPlayedBackOnlyWhenItIsWholeAndNamesTheFile)
{
    const QByteArray mix = m_new.first(m_new.size() / 2) + m_old.sliced(m_new.size() / 2);
    const auto changeJournal = [&](const std::function<void(QByteArray &)> &change) {
        return [&, change] {
            QByteArray bytes = ReadBytes(Journal());
            change(bytes);
            WriteBytes(Journal(), bytes);
        };
    };
    const auto replaceFile = [&] {
        ::chmod(Name(m_folder).constData(), 0755);
        const QString other = m_folder + u"/other"_s;
        WriteBytes(other, mix);
        ASSERT_EQ(::chmod(Name(other).constData(), 0666), 0);
        ASSERT_EQ(::rename(Name(other).constData(), Name(m_path).constData()), 0);
        ::chmod(Name(m_folder).constData(), 0555);
    };
    enum Outcome { LeftAlone = 0, PutBack = 1, Refused = 2 };
    const struct {
        const char *name;
        QByteArray file;              // what the file holds when it is next read
        std::function<void()> change; // what happened since
        Outcome outcome;
        const char *after;
    } cases[] = {
        {"a whole journal puts the old text back", mix, {}, PutBack, "old"},
        {"a journal cut short is discarded", mix, changeJournal([](QByteArray &j) { j.chop(1); }),
         LeftAlone, "a mix"},
        {"an empty journal is discarded", mix, changeJournal([](QByteArray &j) { j.clear(); }),
         LeftAlone, "a mix"},
        {"a journal with a changed byte is discarded", mix,
         changeJournal([](QByteArray &j) { j[j.size() / 2] = char(j[j.size() / 2] ^ 1); }),
         LeftAlone, "a mix"},
        {"a journal of a file replaced since is discarded", mix, replaceFile, LeftAlone, "a mix"},
        {"a journal whose new text is in place is removed", m_new, {}, LeftAlone, "new"},
        {"a journal whose old text is still in place is removed", m_old, {}, LeftAlone, "old"},
        {"a journal that cannot be read stops the read", mix,
         [&] { ::chmod(Name(Journal()).constData(), 0); }, Refused, "a mix"},
        {"a file that cannot be written back stops the read", mix,
         [&] { ::chmod(Name(m_path).constData(), 0444); }, Refused, "a mix"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(Name(m_path).constData(), 0666), 0);
        WriteBytes(m_path, m_old);
        ASSERT_TRUE(StopSave(m_new, TInPlaceStep::JournalSynced, 0));
        WriteBytes(m_path, c.file);
        if (c.change)
            c.change();

        const int outcome = Run([&] {
            try {
                return RollBackInterruptedWrite(m_path) ? PutBack : LeftAlone;
            } catch (const LudoError &) {
                return Refused;
            }
        });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_STREQ(Which(), c.after);
        // Only a journal that could not be played back stays, for the next read.
        EXPECT_EQ(QFileInfo::exists(Journal()), c.outcome == Refused);
        QFile::remove(Journal());
    }
}

TEST_F(SaveJournalTest, AJournalWhoseWriterIsStillAtWorkIsLeftAlone)
{
    const pid_t child = Start([&] {
        g_stopStep = TInPlaceStep::FileWriting;
        g_stopAt = m_new.size() / 2;
        g_stopSignal = SIGSTOP;
        g_inPlaceProbe = StopThere;
        ReplaceFile(m_path, m_new);
        return 0;
    });
    struct Reap { // the paused child must not outlive a failed check
        pid_t child;
        void Now()
        {
            const pid_t paused = std::exchange(child, 0);
            if (paused > 0) {
                ::kill(paused, SIGKILL);
                ExitStatus(paused);
            }
        }
        ~Reap() { Now(); }
    } reap{child};
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_FALSE(RollBackInterruptedWrite(m_path));
    EXPECT_STREQ(Which(), "a mix");
    EXPECT_TRUE(QFileInfo::exists(Journal()));

    reap.Now(); // now it has stopped for good
    EXPECT_TRUE(RollBackInterruptedWrite(m_path));
    EXPECT_STREQ(Which(), "old");
}

TEST_F(SaveJournalTest, AWriteThatFailsPartWayPutsTheOldTextBackFromTheJournal)
{
    enum Status { Saved = 0, Refused = 1, RefusedWithJournal = 2 };
    const struct {
        const char *name;
        rlim_t room;
        Status status;
        bool journalStays;
    } cases[] = {
        {"room for the old text: it is put back at once", rlim_t(m_old.size()), Refused, false},
        {"no room even for the old text: the next read puts it back", rlim_t(m_old.size() / 2),
         RefusedWithJournal, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(m_path, m_old);
        const int status = Run([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            g_room = c.room;
            g_inPlaceProbe = FillTheDisk;
            try {
                ReplaceFile(m_path, m_new);
                return Saved;
            } catch (const LudoError &e) {
                return e.text() == UnableToWriteError(m_path).text() ? Refused
                       : e.text().contains(Journal())                ? RefusedWithJournal
                                                                     : Status(3);
            }
        });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(QFileInfo::exists(Journal()), c.journalStays);
        EXPECT_EQ(RollBackInterruptedWrite(m_path), c.journalStays);
        EXPECT_STREQ(Which(), "old");
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
}

TEST_F(SaveJournalTest, WhereNoJournalCanBeKeptNothingIsWrittenInPlace)
{
    ASSERT_EQ(::chmod(Name(m_state).constData(), 0555), 0);
    const int status = Run([&] {
        try {
            ReplaceFile(m_path, m_new);
            return 0;
        } catch (const LudoError &e) {
            return e.text().contains(u"rollback journal"_s) ? 1 : 2;
        }
    });
    EXPECT_EQ(status, 1);
    EXPECT_STREQ(Which(), "old");
}

// Two programs editing one file that is written in place: the lock keeps one
// from reading or restoring while the other writes, so each edit stays and the
// file is never torn.
TEST_F(SaveJournalTest, TwoProgramsSavingInPlaceAtOnceKeepBothEdits)
{
    QStringList topics; // a table of about 220 KB, like a large game's
    for (int i = 0; i < 15'000; ++i)
        topics.append(u"Topic%1"_s.arg(i));
    const QString themes = topics.join(u',');
    QByteArray table = "[Config]\nGenresName=A,B\n";
    for (const char *code : {"A", "B"})
        table += QByteArray("[") + code + "]\nThemes=" + themes.toUtf8() + '\n';
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        WriteBytes(m_path, table);
        const auto edit = [&](int genre) {
            return Start([this, genre] {
                TSettingsFile settings(m_path);
                TGameConfig config;
                TGenresList list;
                settings.Load(config, list);
                config.GameGenres[genre].FullName = u"edited"_s;
                settings.Save(config);
                return 0;
            });
        };
        const pid_t first = edit(0), second = edit(1);
        EXPECT_EQ(ExitStatus(first), 0);
        EXPECT_EQ(ExitStatus(second), 0);
        const TGameConfig saved = LoadedTable(m_path);
        ASSERT_EQ(saved.GameGenres.size(), 2);
        for (const TGameGenresData &genre : saved.GameGenres) {
            EXPECT_EQ(genre.FullName, u"edited"_s) << genre.GenresName.toStdString();
            EXPECT_EQ(genre.Themes, themes) << genre.GenresName.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(Journal()));
    }
}

} // namespace
