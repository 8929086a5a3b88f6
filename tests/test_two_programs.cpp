// Two programs on one settings file: the window and the command line, or two
// commands at once. No edit of either may be lost.
#include "Cli.h"
#include "FileLock.h"
#include "LudoError.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>

#include <functional>
#include <future>
#include <thread>

#ifdef LUDOMATCH_POSIX_FILES
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QByteArray kTwoProgramsTable = "[Config]\n"
                                     "GenresName=SKI,ARC,RPG\n"
                                     "ThemesName=Ninja,Space\n"
                                     "[SKI]\nFullName=Skiing\nDisplayName=滑雪\nThemes=Ninja\n"
                                     "[ARC]\nFullName=Arcade\nDisplayName=街机\nThemes=Space\n"
                                     "[RPG]\nFullName=Role-Playing\nDisplayName=角色扮演\n";

class TwoProgramsTest : public TFolderTest {
protected:
    QString Ini() const { return m_dir.filePath(u"t.ini"_s); }

    // The table as the file holds it now.
    TGameConfig OnDisk() const { return TTableFromText(ReadBytes(Ini())).config; }
};

QString FieldIn(const TGameConfig &config, const QString &code, QString TGameGenresData::*field)
{
    for (const TGameGenresData &genre : config.GameGenres) {
        if (genre.GenresName == code)
            return genre.*field;
    }
    return u"(no genre "_s + code + u')';
}

TGameGenresData &GenreOf(TGameConfig &config, const QString &code)
{
    for (TGameGenresData &genre : config.GameGenres) {
        if (genre.GenresName == code)
            return genre;
    }
    ADD_FAILURE() << "no genre " << code.toStdString();
    static TGameGenresData none;
    return none;
}

void AddCode(TGameConfig &config, const QString &code)
{
    config.GenresName += u',' + code;
    config.GameGenres.append({code, {}, code + u" name"_s, {}, {}, {}, {}});
}

// Puts the genres in the order of `codes`, which holds the same ones.
void Reorder(TGameConfig &config, const QString &codes)
{
    QList<TGameGenresData> genres;
    for (const QString &code : codes.split(u','))
        genres.append(GenreOf(config, code));
    config.GenresName = codes;
    config.GameGenres = genres;
}

void RemoveCode(TGameConfig &config, const QString &code)
{
    QStringList codes = config.GenresName.split(u',');
    const qsizetype at = codes.indexOf(code);
    codes.removeAt(at);
    config.GenresName = codes.join(u',');
    config.GameGenres.removeAt(at);
}

// A save lays over the file only what this program changed since it read it;
// what another program changed meanwhile stays.
TEST_F(TwoProgramsTest, ASaveKeepsWhatAnotherProgramChangedMeanwhile)
{
    using Edit = std::function<void(TGameConfig &)>;
    const struct {
        const char *name;
        Edit theirs;
        Edit ours;
        QString codes;                                   // GenresName afterwards
        QList<std::pair<QString, QString>> displayNames; // code, DisplayName afterwards
        QList<TSaveConflict> conflicts;
    } cases[] = {
        {"different fields of one genre",
         [](TGameConfig &c) { GenreOf(c, u"SKI"_s).FullName = u"Ski"_s; },
         [](TGameConfig &c) { GenreOf(c, u"SKI"_s).DisplayName = u"滑雪 2"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"SKI"_s, u"滑雪 2"_s}},
         {}},
        {"one field, one value",
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"A"_s; },
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"A"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"ARC"_s, u"A"_s}},
         {}},
        {"one field, two values: this program's stands and is told",
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"theirs"_s; },
         [](TGameConfig &c) { GenreOf(c, u"ARC"_s).DisplayName = u"ours"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"ARC"_s, u"ours"_s}},
         {{u"ARC"_s, u"DisplayName"_s}}},
        {"a genre added there, a field changed here",
         [](TGameConfig &c) { AddCode(c, u"NEW"_s); },
         [](TGameConfig &c) { GenreOf(c, u"SKI"_s).DisplayName = u"S"_s; },
         u"SKI,ARC,RPG,NEW"_s,
         {{u"NEW"_s, u"NEW name"_s}, {u"SKI"_s, u"S"_s}},
         {}},
        {"a genre removed there, a field changed here",
         [](TGameConfig &c) { RemoveCode(c, u"ARC"_s); },
         [](TGameConfig &c) { GenreOf(c, u"RPG"_s).DisplayName = u"R"_s; },
         u"SKI,RPG"_s,
         {{u"RPG"_s, u"R"_s}},
         {}},
        {"a genre removed there, a field of it changed here: the removal stands and is told",
         [](TGameConfig &c) { RemoveCode(c, u"ARC"_s); },
         [](TGameConfig &c) {
             GenreOf(c, u"ARC"_s).DisplayName = u"A"_s;
             GenreOf(c, u"ARC"_s).Themes = u"Ninja"_s;
         },
         u"SKI,RPG"_s,
         {},
         {{u"ARC"_s, u"DisplayName"_s}, {u"ARC"_s, u"Themes"_s}}},
        {"genres reordered there, a genre added here: their order, ours after its neighbour",
         [](TGameConfig &c) { Reorder(c, u"RPG,SKI,ARC"_s); },
         [](TGameConfig &c) { AddCode(c, u"NEW"_s); },
         u"RPG,NEW,SKI,ARC"_s,
         {{u"NEW"_s, u"NEW name"_s}},
         {}},
        {"genres reordered here, a genre added there: our order, theirs after its neighbour",
         [](TGameConfig &c) {
             AddCode(c, u"NEW"_s);
             Reorder(c, u"SKI,NEW,ARC,RPG"_s);
         },
         [](TGameConfig &c) { Reorder(c, u"ARC,RPG,SKI"_s); },
         u"ARC,RPG,SKI,NEW"_s,
         {{u"NEW"_s, u"NEW name"_s}},
         {}},
        {"genres reordered on both sides: this program's order stands and is told",
         [](TGameConfig &c) { Reorder(c, u"RPG,SKI,ARC"_s); },
         [](TGameConfig &c) { Reorder(c, u"ARC,SKI,RPG"_s); },
         u"ARC,SKI,RPG"_s,
         {},
         {{QString(), u"GenresName"_s}}},
        {"genres added on both sides",
         [](TGameConfig &c) { AddCode(c, u"TWO"_s); },
         [](TGameConfig &c) { AddCode(c, u"ONE"_s); },
         u"SKI,ARC,RPG,ONE,TWO"_s,
         {{u"ONE"_s, u"ONE name"_s}, {u"TWO"_s, u"TWO name"_s}},
         {}},
        {"removed there, added and moved here",
         [](TGameConfig &c) { RemoveCode(c, u"SKI"_s); },
         [](TGameConfig &c) {
             AddCode(c, u"ONE"_s);
             c.GenresName = u"ONE,RPG,ARC,SKI"_s;
             c.GameGenres = {c.GameGenres[3], c.GameGenres[2], c.GameGenres[1], c.GameGenres[0]};
         },
         u"ONE,RPG,ARC"_s,
         {{u"ONE"_s, u"ONE name"_s}},
         {}},
        {"a names language chosen there, a name changed here",
         [](TGameConfig &c) { c.ThemesLanguage = u"en"_s; },
         [](TGameConfig &c) { GenreOf(c, u"RPG"_s).DisplayName = u"R"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"RPG"_s, u"R"_s}},
         {}},
        {"a genre added there, a names language chosen here",
         [](TGameConfig &c) { AddCode(c, u"NEW"_s); },
         [](TGameConfig &c) { c.ThemesLanguage = u"en"_s; },
         u"SKI,ARC,RPG,NEW"_s,
         {{u"NEW"_s, u"NEW name"_s}},
         {}},
        {"topics imported there, a name changed here",
         [](TGameConfig &c) {
             c.ThemesName = u"Ninja,Space,Zoo"_s;
             GenreOf(c, u"RPG"_s).Themes = u"Zoo"_s;
         },
         [](TGameConfig &c) { GenreOf(c, u"RPG"_s).DisplayName = u"R"_s; },
         u"SKI,ARC,RPG"_s,
         {{u"RPG"_s, u"R"_s}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), kTwoProgramsTable);
        TSettingsFile settings(Ini());
        TGameConfig config;
        TGenresList list;
        settings.Load(config, list);
        EditElsewhere(Ini(), c.theirs);
        const TGameConfig theirs = OnDisk();
        c.ours(config);
        const QString ourLanguage = config.ThemesLanguage;

        EXPECT_EQ(settings.Save(config), c.conflicts);
        const TGameConfig saved = OnDisk();
        EXPECT_EQ(saved.GenresName, c.codes);
        for (const auto &[code, name] : c.displayNames)
            EXPECT_EQ(FieldIn(saved, code, &TGameGenresData::DisplayName), name)
                << code.toStdString();
        // Nothing the other program wrote and this one left alone was put back.
        if (saved.GenresName.contains(u"SKI"_s) && theirs.GenresName.contains(u"SKI"_s)) {
            EXPECT_EQ(FieldIn(saved, u"SKI"_s, &TGameGenresData::FullName),
                      FieldIn(theirs, u"SKI"_s, &TGameGenresData::FullName));
        }
        EXPECT_EQ(saved.ThemesName, theirs.ThemesName);
        // Neither started with a names language: the one that chose one has it,
        // and a file for which neither did does not gain the key.
        EXPECT_EQ(saved.ThemesLanguage,
                  ourLanguage.isEmpty() ? theirs.ThemesLanguage : ourLanguage);
        EXPECT_EQ(ReadBytes(Ini()).contains("ThemesLanguage"), !saved.ThemesLanguage.isEmpty());
        // Afterwards the program holds what the file holds.
        EXPECT_EQ(config, saved);
    }
}

// With no other program writing, a save writes its table exactly as it did alone.
TEST_F(TwoProgramsTest, AloneASaveWritesItsWholeTable)
{
    WriteBytes(Ini(), kTwoProgramsTable);
    TSettingsFile settings(Ini());
    TGameConfig config;
    TGenresList list;
    settings.Load(config, list);
    GenreOf(config, u"ARC"_s).Themes = u"Ninja"_s;
    EXPECT_TRUE(settings.Save(config).isEmpty());

    TIniDocument alone = TIniDocument::FromBytes(kTwoProgramsTable);
    TGameConfig same = TTableFromText(kTwoProgramsTable).config;
    GenreOf(same, u"ARC"_s).Themes = u"Ninja"_s;
    WriteGameConfig(alone, same);
    EXPECT_EQ(ReadBytes(Ini()), alone.ToBytes());
}

// Two codes whose sections are one ("SKI" and " SKI") are one genre: an edit of
// one is not undone by the other's old value.
TEST_F(TwoProgramsTest, CodesOfOneSectionAreEditedTogether)
{
    WriteBytes(Ini(), "[Config]\nGenresName=SKI,\" SKI\"\n[SKI]\nFullName=old\n");
    const TCliResult r =
        RunCli({u"--ini"_s, Ini(), u"set"_s, u"SKI"_s, u"FullName"_s, u"NEW"_s}, QString());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), "[Config]\nGenresName=SKI,\" SKI\"\nGameFile=\nThemesName=\n"
                                "[SKI]\nFullName=NEW\nDisplayName=\nCustomer=\nMinorGenres=\n"
                                "Scheme=\nThemes=\n");
}

// The file's lock, which only the POSIX file code takes.
#ifdef LUDOMATCH_POSIX_FILES
TEST_F(TwoProgramsTest, ACommandThatCannotHaveTheLockFailsAndChangesNothing)
{
    const struct {
        const char *name;
        std::function<void(const QString &)> meanwhile; // done while the lock is held
    } cases[] = {
        {"the file as it was", [](const QString &) {}},
        // As sed -i and editors save: the lock is not the file's, so it stays.
        {"the file replaced by another program",
         [](const QString &ini) {
             WriteBytes(ini + u".new"_s, kTwoProgramsTable);
             ASSERT_TRUE(QFile::remove(ini) && QFile::rename(ini + u".new"_s, ini));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), kTwoProgramsTable);
        const TFileLock busy(Ini(), TFileLock::kDefaultWait);
        ASSERT_TRUE(busy.IsHeld());
        c.meanwhile(Ini());
        const TCliResult r =
            RunCli({u"--ini"_s, Ini(), u"set"_s, u"SKI"_s, u"FullName"_s, u"X"_s}, QString());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("busy")) << r.err.toStdString();
        EXPECT_EQ(ReadBytes(Ini()), kTwoProgramsTable);
    }
}

// Every read of the file waits for another program's save to be in place.
TEST_F(TwoProgramsTest, EveryReadTakesTheLock)
{
    WriteBytes(Ini(), kTwoProgramsTable);
    TSettingsFile settings(Ini());
    TGameConfig config;
    TGenresList list;
    settings.Load(config, list);
    const TFileLock busy(Ini(), TFileLock::kDefaultWait);
    settings.SetLockWait(std::chrono::milliseconds(50));
    const struct {
        const char *name;
        std::function<void()> read;
    } cases[] = {
        {"a load",
         [&] {
             TGameConfig table;
             TGenresList names;
             settings.Load(table, names);
         }},
        {"a reload",
         [&] {
             TGameConfig table;
             TGenresList names;
             settings.Reload(table, names);
         }},
        {"whether the file changed", [&] { settings.IsUpToDate(); }},
        {"one genre as the file holds it",
         [&] {
             TGameGenresData genre;
             genre.GenresName = u"SKI"_s;
             settings.ReadGenre(genre);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureTextOf(c.read), LockNotHadText(Ini()));
    }
}

// A window waits for the lock without freezing: it is asked along the way, and
// can cancel, which it can tell from a wait that ran out.
TEST_F(TwoProgramsTest, AWaitForTheLockAsksAlongTheWayAndCanBeCancelled)
{
    WriteBytes(Ini(), kTwoProgramsTable);
    const TFileLock busy(Ini(), TFileLock::kDefaultWait);
    const struct {
        const char *name;
        bool goOn; // what the caller answers
        bool cancelled;
    } cases[] = {
        {"a wait that runs out", true, false},
        {"a wait cancelled", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSettingsFile settings(Ini());
        settings.SetLockWait(std::chrono::milliseconds(200));
        bool asked = false;
        settings.SetWhileWaiting([&] {
            asked = true;
            return c.goOn;
        });
        TGameConfig config;
        TGenresList list;
        try {
            settings.Load(config, list);
            ADD_FAILURE() << "loaded under another's lock";
        } catch (const TWaitCancelled &) {
            EXPECT_TRUE(c.cancelled);
        } catch (const LudoError &e) {
            EXPECT_FALSE(c.cancelled);
            EXPECT_EQ(e.text(), LockNotHadText(Ini()));
        }
        EXPECT_TRUE(asked);
    }
}

// Another program replaces the file (sed -i) between a save's read and its
// rename, while a second command waits for the lock: no edit is lost.
TEST_F(TwoProgramsTest, AFileReplacedDuringASaveIsMergedAgain)
{
    WriteBytes(Ini(), kTwoProgramsTable);
    TSettingsFile settings(Ini());
    TGameConfig config;
    TGenresList list;
    settings.Load(config, list);
    GenreOf(config, u"SKI"_s).FullName = u"Ours"_s;
    TPendingSave save = settings.PrepareSave(config); // read, and the lock held

    ASSERT_EQ(QProcess::execute(u"sed"_s, {u"-i"_s, u"s/^FullName=Arcade$/FullName=Sed/"_s, Ini()}),
              0);
    QProcess other;
    other.start(QString::fromUtf8(LUDOMATCH_CLI),
                {u"--ini"_s, Ini(), u"set"_s, u"RPG"_s, u"FullName"_s, u"Other"_s});
    ASSERT_TRUE(other.waitForStarted());
    settings.CommitSave(save, config);
    ASSERT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

    const TGameConfig saved = OnDisk();
    EXPECT_EQ(FieldIn(saved, u"SKI"_s, &TGameGenresData::FullName), u"Ours"_s);
    EXPECT_EQ(FieldIn(saved, u"ARC"_s, &TGameGenresData::FullName), u"Sed"_s);
    EXPECT_EQ(FieldIn(saved, u"RPG"_s, &TGameGenresData::FullName), u"Other"_s);
    EXPECT_EQ(FieldIn(config, u"ARC"_s, &TGameGenresData::FullName), u"Sed"_s);
}

// The rest that a file written by another program must take, for every settings
// file made during the life of the object (the command line's too).
struct TRestTime {
    explicit TRestTime(std::chrono::milliseconds rest)
        : before(TSettingsFile::RestTimeOfNewFiles())
    {
        TSettingsFile::SetRestTimeOfNewFiles(rest);
    }
    ~TRestTime() { TSettingsFile::SetRestTimeOfNewFiles(before); }
    const std::chrono::milliseconds before;
    TRestTime(const TRestTime &) = delete;
    TRestTime &operator=(const TRestTime &) = delete;
};

// Writes `to` over `from` in the file where it stands, of the same length, and
// sets the time of its bytes back to what it was: only the bytes tell the change.
void RewriteKeepingStamp(const QString &path, const QByteArray &from, const QByteArray &to)
{
    ASSERT_EQ(from.size(), to.size());
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QByteArray bytes = ReadBytes(path);
    ASSERT_TRUE(bytes.contains(from));
    WriteFileAt(path, bytes.replace(from, to));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Dates a file's bytes back, as a write long ago left them.
void DateBack(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
}

// A file is taken only whole: as a save of ours left it, its bytes as well as its
// stamp, or at rest on this machine's clock and, where a save of ours left a
// table, still holding one. The file's own times prove nothing: another
// machine's clock may have set them.
TEST_F(TwoProgramsTest, AFileIsReadOnlyOnceItIsWhole)
{
    const TRestTime rest(std::chrono::minutes(30)); // never waited out
    const QByteArray foreign = kTwoProgramsTable + "[NEW]\nFullName=Written elsewhere\n";
    const auto saveOfOurs = [&] {
        const TRestTime none(std::chrono::milliseconds(0));
        EditElsewhere(Ini(), [](TGameConfig &c) { AddCode(c, u"NEW"_s); });
    };
    const struct {
        const char *name;
        std::function<void()> write;
        bool read;
    } cases[] = {
        {"as a save of ours left it", saveOfOurs, true},
        {"written by another program a moment ago", [&] { WriteBytes(Ini(), foreign); }, false},
        {"written by another program, dated long ago",
         [&] {
             WriteBytes(Ini(), foreign);
             DateBack(Ini());
         },
         false},
        {"a save of ours written over where it stands, size and time kept",
         [&] {
             saveOfOurs();
             RewriteKeepingStamp(Ini(), "FullName=Skiing", "FullName=Skying");
         },
         false},
        {"emptied long ago, after a save of ours",
         [&] {
             saveOfOurs();
             WriteBytes(Ini(), {});
             DateBack(Ini());
         },
         false},
        {"its [Config] section gone long ago, after a save of ours",
         [&] {
             saveOfOurs();
             WriteBytes(Ini(), "[SKI]\nFullName=Skiing\n");
             DateBack(Ini());
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(LockFilePath(Ini()));
        WriteBytes(Ini(), kTwoProgramsTable);
        c.write();
        const QByteArray before = ReadBytes(Ini());
        TSettingsFile settings(Ini());
        settings.SetLockWait(std::chrono::milliseconds(100));
        TGameConfig config;
        TGenresList list;
        const std::optional<QString> failure = FailureTextOf([&] { settings.Load(config, list); });
        EXPECT_EQ(!failure, c.read) << failure.value_or(QString()).toStdString();
        if (failure) {
            EXPECT_TRUE(failure->contains(u"being written"_s)) << failure->toStdString();
        }
        EXPECT_EQ(ReadBytes(Ini()), before);
    }
}

// An editor that writes the file where it stands, in pieces with pauses: a save
// meanwhile waits for the whole file and keeps both edits; the table is never
// taken for a half or an empty one.
TEST_F(TwoProgramsTest, AFileWrittenInPiecesIsWaitedForWhole)
{
    const struct {
        const char *name;
        std::chrono::milliseconds emptyFor; // after it is cut to nothing
    } cases[] = {
        {"pauses shorter than the rest", std::chrono::milliseconds(300)},
        {"empty for longer than the rest", std::chrono::milliseconds(1500)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), kTwoProgramsTable);
        EditElsewhere(Ini(), [](TGameConfig &t) { GenreOf(t, u"RPG"_s).FullName = u"RPG"_s; });
        TSettingsFile settings(Ini());
        TGameConfig config;
        TGenresList list;
        settings.Load(config, list);
        QByteArray edited = ReadBytes(Ini());
        edited.replace("FullName=Arcade", "FullName=Edited");
        settings.SetRestTime(TSettingsFile::kDefaultRestTime);
        const TRestTime rest(TSettingsFile::kDefaultRestTime);

        std::promise<void> cut;
        std::thread editor([&] {
            QFile file(Ini());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
                return cut.set_value();
            cut.set_value();
            std::this_thread::sleep_for(c.emptyFor);
            constexpr int kPieces = 4;
            const qsizetype piece = edited.size() / kPieces + 1;
            for (qsizetype at = 0; at < edited.size(); at += piece) {
                file.write(edited.mid(at, piece));
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
        });
        cut.get_future().wait();
        GenreOf(config, u"SKI"_s).FullName = u"Ours"_s;
        const std::optional<QString> failure = FailureTextOf([&] { settings.Save(config); });
        editor.join();
        EXPECT_FALSE(failure) << failure.value_or(QString()).toStdString();

        const TGameConfig saved = OnDisk();
        EXPECT_EQ(saved.GenresName, u"SKI,ARC,RPG"_s);
        EXPECT_EQ(FieldIn(saved, u"SKI"_s, &TGameGenresData::FullName), u"Ours"_s);
        EXPECT_EQ(FieldIn(saved, u"ARC"_s, &TGameGenresData::FullName), u"Edited"_s);
        EXPECT_EQ(FieldIn(saved, u"RPG"_s, &TGameGenresData::FullName), u"RPG"_s);
    }
}

// A folder that this process cannot write, holding `files`: read-only by its
// permissions, or, for root, whom permissions do not stop, a read-only tmpfs.
struct TReadOnlyFolder {
    QString path;
    QString error;  // why it could not be made
    int denied = 0; // what a change in it fails with
    bool mounted = false;

    TReadOnlyFolder(const QString &at, const QList<std::pair<QString, QByteArray>> &files)
        : path(at)
    {
        QDir().mkpath(path);
        const QByteArray name = QFile::encodeName(path);
        if (::geteuid() == 0) {
            mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s,
                                                     u"tmpfs"_s, path})
                      == 0;
            if (!mounted) {
                error = u"cannot mount a tmpfs here (needs permission to mount)"_s;
                return;
            }
        }
        for (const auto &[file, bytes] : files)
            WriteBytes(path + u'/' + file, bytes);
        if (mounted) {
            if (QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, path}) != 0)
                error = u"cannot make the tmpfs read-only"_s;
            denied = EROFS;
        } else {
            ::chmod(name.constData(), 0555);
            denied = EACCES;
        }
    }
    ~TReadOnlyFolder()
    {
        if (mounted)
            QProcess::execute(u"umount"_s, {path});
        else
            ::chmod(QFile::encodeName(path).constData(), 0755);
    }
    TReadOnlyFolder(const TReadOnlyFolder &) = delete;
    TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;
};

// A save takes a file that still bears the stamp of its last write for the
// bytes it wrote, without reading it first. Another program that rewrote it
// where it stands, of the same length and with the time of its bytes set back,
// left that stamp over other bytes: the check before the rename finds them,
// and what the other program wrote stays.
TEST_F(TwoProgramsTest, AFileRewrittenUnderTheStampOfASaveIsMergedBeforeTheRename)
{
    WriteBytes(Ini(), kTwoProgramsTable);
    TSettingsFile settings(Ini());
    TGameConfig config;
    TGenresList list;
    settings.Load(config, list);
    GenreOf(config, u"SKI"_s).FullName = u"Ours"_s;
    settings.Save(config);
    RewriteKeepingStamp(Ini(), "FullName=Arcade\n", "FullName=Arcadx\n");
    GenreOf(config, u"RPG"_s).FullName = u"Ours too"_s;
    settings.Save(config);

    const TGameConfig saved = OnDisk();
    EXPECT_EQ(FieldIn(saved, u"SKI"_s, &TGameGenresData::FullName), u"Ours"_s);
    EXPECT_EQ(FieldIn(saved, u"ARC"_s, &TGameGenresData::FullName), u"Arcadx"_s);
    EXPECT_EQ(FieldIn(saved, u"RPG"_s, &TGameGenresData::FullName), u"Ours too"_s);
    EXPECT_EQ(FieldIn(config, u"ARC"_s, &TGameGenresData::FullName), u"Arcadx"_s);
}

// A program that writes the file where it stands just after a save put it in
// place, in pieces with a pause: the save vouches only for its own bytes, so the
// next command waits for the whole file and keeps the other program's edit.
TEST_F(TwoProgramsTest, AFileWrittenOverJustAfterASaveIsNotTakenForIt)
{
    const TRestTime rest(TSettingsFile::kDefaultRestTime);
    WriteBytes(Ini(), kTwoProgramsTable);
    const QByteArray theirs = kTwoProgramsTable + "[OWN]\nKey=the other program's section\n";
    std::thread writer;
    bool fired = false; // once, after the first save
    g_afterReplaceForTests = [&] {
        if (std::exchange(fired, true))
            return;
        const int fd = ::open(QFile::encodeName(Ini()).constData(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        const qsizetype half = theirs.indexOf("[ARC]"); // [Config] whole, the rest to come
        ASSERT_EQ(::write(fd, theirs.constData(), size_t(half)), half);
        writer = std::thread([fd, theirs, half] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            const QByteArray end = theirs.mid(half);
            EXPECT_EQ(::write(fd, end.constData(), size_t(end.size())), end.size());
            ::close(fd);
        });
    };
    const auto noHook = qScopeGuard([] { g_afterReplaceForTests = nullptr; });
    const TCliResult set =
        RunCli({u"--ini"_s, Ini(), u"set"_s, u"SKI"_s, u"FullName"_s, u"Ski"_s}, QString());
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const TCliResult next =
        RunCli({u"--ini"_s, Ini(), u"set"_s, u"RPG"_s, u"FullName"_s, u"Role"_s}, QString());
    writer.join();
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();

    const QByteArray saved = ReadBytes(Ini());
    EXPECT_TRUE(saved.contains("[OWN]\nKey=the other program's section\n")) << saved.constData();
    const TGameConfig t = OnDisk();
    EXPECT_EQ(t.GenresName, u"SKI,ARC,RPG"_s);
    EXPECT_EQ(FieldIn(t, u"ARC"_s, &TGameGenresData::FullName), u"Arcade"_s);
    EXPECT_EQ(FieldIn(t, u"RPG"_s, &TGameGenresData::FullName), u"Role"_s);
    EXPECT_EQ(FieldIn(t, u"SPACE"_s, &TGameGenresData::FullName), u"(no genre SPACE)"_s);
}

// What a process that made the exclusive lock file and is gone left behind
// is taken over; one made by a process still running is waited for.
TEST_F(TwoProgramsTest, AnExclusiveLockFileIsStaleOnlyOnceItsMakerIsGone)
{
    g_flockFailsWith = ENOLCK;
    const auto noFlock = qScopeGuard([] { g_flockFailsWith = 0; });
    QFile stat(u"/proc/%1/stat"_s.arg(::getppid()));
    const QByteArray parentStat = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
    const QList<QByteArray> fields = parentStat.mid(parentStat.lastIndexOf(')') + 2).split(' ');
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char *name;
        QByteArray text;
        bool taken;
        QString told; // in the error that ends the wait
    } cases[] = {
        {"made by a process that is gone", "999999999 1 " + host + '\n', true, {}},
        {"made by a process still running",
         QByteArray::number(::getppid()) + ' ' + fields.value(19) + ' ' + host + '\n', false,
         u"held by process %1 on this machine"_s.arg(::getppid())},
        {"its process number used again by another process",
         QByteArray::number(::getppid()) + " 1 " + host + '\n',
         true,
         {}},
        {"made on another machine", "999999999 1 elsewhere.example\n", false,
         u"on the machine \"elsewhere.example\""_s},
        {"being written a moment ago", "", false, u"where no Ludomatch program is running"_s},
    };
    const QString held = QFileInfo(Ini()).path() + u"/.t.ini.held"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Ini(), kTwoProgramsTable);
        WriteBytes(held, c.text);
        bool taken = false;
        try {
            const TFileLock lock(Ini(), std::chrono::milliseconds(100));
            taken = lock.IsHeld() && lock.FellBack();
        } catch (const LudoError &e) {
            EXPECT_TRUE(e.text().contains(held)) << e.what();
            EXPECT_TRUE(e.text().contains(c.told)) << e.what();
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(QFileInfo::exists(held), !c.taken);
        QFile::remove(held);
    }
}

// A stale exclusive lock file in a folder that cannot be written: the wait ends
// at its deadline, pausing between tries, and the error names the file, why it
// cannot be removed and what to do; the command says that it fell back.
TEST_F(TwoProgramsTest, AStaleLockFileThatCannotBeRemovedEndsTheWaitWithWhy)
{
    const TReadOnlyFolder folder(
        m_dir.filePath(u"shared"_s),
        {{u"t.ini"_s, kTwoProgramsTable},
         {u".t.ini.lock"_s, {}},
         {u".t.ini.held"_s, "999999999 1 " + QSysInfo::machineHostName().toUtf8() + '\n'}});
    if (!folder.error.isEmpty())
        GTEST_SKIP() << folder.error.toStdString();
    const QString ini = folder.path + u"/t.ini"_s;
    g_flockFailsWith = ENOLCK;
    const auto noFlock = qScopeGuard([] { g_flockFailsWith = 0; });

    TSettingsFile settings(ini);
    settings.SetLockWait(std::chrono::milliseconds(300));
    int asked = 0; // the wait pauses between its tries, and asks at each pause
    settings.SetWhileWaiting([&] { return ++asked > 0; });
    TGameConfig config;
    TGenresList list;
    const std::optional<QString> failure = FailureTextOf([&] { settings.Load(config, list); });
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(u"\"%1/.t.ini.held\" was left by a Ludomatch program that is "
                                  "no longer running and cannot be removed (%2)"_s.arg(
                                      folder.path, SystemReasonText(folder.denied))))
        << failure->toStdString();
    EXPECT_TRUE(failure->contains(u"Remove the file by hand"_s)) << failure->toStdString();
    EXPECT_TRUE(settings.LockFellBack()) << "the command says that it fell back";
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, 100) << "the tries pause";
    EXPECT_EQ(ReadBytes(ini), kTwoProgramsTable);
}

// Where the file system refuses flock, the exclusive lock file keeps eight
// commands at once from losing an edit, and each says once that it fell back.
TEST_F(TwoProgramsTest, WithoutFlockTheExclusiveLockFileKeepsEveryEdit)
{
    QByteArray eightGenres = "[Config]\nGenresName=G0,G1,G2,G3,G4,G5,G6,G7\n";
    const QByteArray fellBack = ErrorDisplayText(FellBackText(Ini())).toUtf8() + '\n';
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        WriteBytes(Ini(), eightGenres);
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        QList<pid_t> children;
        for (int i = 0; i < 8; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(start[1]);
                char go = 0;
                // All start once the parent closes the pipe.
                [[maybe_unused]] const ssize_t closed = ::read(start[0], &go, 1);
                g_flockFailsWith = ENOLCK;
                const TCliResult r = RunCli(
                    {u"--ini"_s, Ini(), u"set"_s, u"G%1"_s.arg(i), u"FullName"_s, u"F%1"_s.arg(i)},
                    QString());
                QFile err(m_dir.filePath(u"err%1"_s.arg(i)));
                const bool told = err.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                                  && err.write(r.err) == r.err.size();
                ::_exit(told ? r.exitCode : 99);
            }
            children.append(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        for (int i = 0; i < 8; ++i) {
            int status = 0;
            ::waitpid(children[i], &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "command " << i;
            EXPECT_EQ(ReadBytes(m_dir.filePath(u"err%1"_s.arg(i))), fellBack) << "command " << i;
        }
        const TGameConfig t = OnDisk();
        ASSERT_EQ(t.GameGenres.size(), 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(t.GameGenres[i].FullName, u"F%1"_s.arg(i));
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u".t.ini.held"_s)));
    }
}

// Commands started at once, as a player's scripts or two terminals start them.
class ConcurrentCommandsTest : public TwoProgramsTest {
protected:
    // Runs every command line at the same time and waits for all of them.
    void RunAtOnce(const QStringList &commands)
    {
        QString script;
        for (const QString &command : commands)
            script +=
                u"\"$CLI\" --ini \"$INI\" "_s + command + u" >/dev/null 2>>\"$DIR/err\" &\n"_s;
        script += u"wait\n"_s;
        QProcess bash;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"CLI"_s, QString::fromUtf8(LUDOMATCH_CLI));
        env.insert(u"INI"_s, Ini());
        env.insert(u"DIR"_s, m_dir.path());
        bash.setProcessEnvironment(env);
        bash.start(u"bash"_s, {u"-c"_s, script});
        ASSERT_TRUE(bash.waitForFinished(60000));
        const QByteArray err = ReadBytes(m_dir.filePath(u"err"_s));
        EXPECT_EQ(err, QByteArray()) << err.toStdString();
    }
};

TEST_F(ConcurrentCommandsTest, EveryEditOfCommandsRunAtOnceIsKept)
{
    const QString game =
        MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI>\n<RPG>\n<ARC>\n", "Ninja\nZoo\nSpace\n");
    QStringList eightSets;
    QByteArray eightGenres = "[Config]\nGenresName=G0,G1,G2,G3,G4,G5,G6,G7\n";
    for (int i = 0; i < 8; ++i)
        eightSets.append(u"set G%1 FullName F%1"_s.arg(i));
    const struct {
        const char *name;
        QByteArray start; // the file before; empty: no file yet
        QStringList commands;
        std::function<void(const TGameConfig &)> expect;
    } cases[] = {
        {"set and set",
         kTwoProgramsTable,
         {u"set SKI FullName A"_s, u"set ARC FullName B"_s},
         [](const TGameConfig &t) {
             EXPECT_EQ(t.GameGenres[0].FullName, u"A"_s);
             EXPECT_EQ(t.GameGenres[1].FullName, u"B"_s);
         }},
        {"eight sets", eightGenres, eightSets,
         [](const TGameConfig &t) {
             ASSERT_EQ(t.GameGenres.size(), 8);
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(t.GameGenres[i].FullName, u"F%1"_s.arg(i));
         }},
        {"add and add",
         kTwoProgramsTable,
         {u"add ONE"_s, u"add TWO"_s},
         [](const TGameConfig &t) {
             const QStringList codes = t.GenresName.split(u',');
             EXPECT_EQ(codes.size(), 5) << t.GenresName.toStdString();
             EXPECT_TRUE(codes.contains(u"ONE"_s) && codes.contains(u"TWO"_s));
         }},
        {"adds on a file that does not exist yet",
         {},
         {u"add ONE"_s, u"add TWO"_s, u"add THREE"_s},
         [](const TGameConfig &t) {
             const QStringList codes = t.GenresName.split(u',');
             EXPECT_EQ(codes.size(), 19) << t.GenresName.toStdString();
             for (const QString &code : {u"ONE"_s, u"TWO"_s, u"THREE"_s})
                 EXPECT_TRUE(codes.contains(code)) << code.toStdString();
         }},
        {"set and import",
         kTwoProgramsTable,
         {u"set SKI FullName A"_s, u"import \""_s + game + u'"'},
         [](const TGameConfig &t) {
             EXPECT_EQ(t.GameGenres[0].FullName, u"A"_s);
             EXPECT_EQ(t.ThemesName, u"Ninja,Zoo,Space"_s);
             EXPECT_EQ(t.GameGenres[2].Themes, u"Zoo"_s);
         }},
        {"remove and standard",
         kTwoProgramsTable,
         {u"remove ARC"_s, u"standard"_s},
         [](const TGameConfig &t) {
             EXPECT_EQ(t.GenresName, u"SKI,RPG"_s);
             EXPECT_FALSE(t.GameGenres[1].Scheme.isEmpty()); // filled by the starter table
         }},
    };
    for (const auto &c : cases) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            QFile::remove(Ini());
            QFile::remove(m_dir.filePath(u"err"_s));
            if (!c.start.isEmpty())
                WriteBytes(Ini(), c.start);
            RunAtOnce(c.commands);
            c.expect(OnDisk());
        }
    }
}
#endif

} // namespace
