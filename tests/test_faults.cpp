// Saves that meet faults: a full disk, a process killed mid-save, a file that
// cannot be replaced, a value that would break the file's lines.
#include "GameImport.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#ifdef LUDOMATCH_POSIX_FILES
#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A table whose saved form is a few hundred kilobytes, so that a save takes long
// enough to be interrupted in the middle.
TGameConfig BigTable(const QString &tag)
{
    TGameConfig config;
    QStringList codes;
    for (int g = 0; g < 40; ++g) {
        TGameGenresData genre;
        genre.GenresName = u"G%1"_s.arg(g);
        genre.DisplayName = tag + u"类型%1"_s.arg(g);
        genre.Scheme = u"1,2,3,4,5,6,7,8,9"_s;
        QStringList themes;
        for (int t = 0; t < 300; ++t)
            themes.append(tag + u"题材%1"_s.arg(t));
        genre.Themes = themes.join(u',');
        codes.append(genre.GenresName);
        config.GameGenres.append(genre);
    }
    config.GenresName = codes.join(u',');
    config.ThemesName = config.GameGenres[0].Themes;
    return config;
}

TEST(Faults, AFullDiskLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(u"small"_s);
    ASSERT_TRUE(QDir().mkdir(mountPoint));
    if (QProcess::execute(u"mount"_s,
                          {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=128k"_s, u"tmpfs"_s, mountPoint})
        != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and permission to mount)";
    struct Unmount {
        QString point;
        ~Unmount() { QProcess::execute(u"umount"_s, {point}); }
    } unmount{mountPoint};

    const QString path = mountPoint + u"/Ludomatch.ini"_s;
    const QByteArray old = "[Config]\nGenresName=SKI\n[SKI]\nDisplayName=技能\n";
    WriteBytes(path, old);
    // Fill what is left of the disk.
    {
        QFile filler(mountPoint + u"/filler"_s);
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    TGameConfig config = BigTable(u"新"_s);
    try {
        SaveGameConfig(path, config);
        FAIL() << "a save onto a full disk reported success";
    } catch (const LudoError &e) {
        EXPECT_EQ(e.text(), u"Unable to write to "_s + path);
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

#ifdef LUDOMATCH_POSIX_FILES // forks the saving process
TEST(Faults, AKilledSaveLeavesTheOldOrTheNewTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Ludomatch.ini"_s);

    // The game that the child imports from.
    QByteArray fit, names;
    for (int t = 0; t < 2000; ++t) {
        fit += "<G1><G7><G30>\n";
        names += "导入题材" + QByteArray::number(t) + '\n';
    }
    const QString exe = MakeGameFolder(dir.filePath(u"game"_s), fit, names);

    // The tables a complete save can leave: the old one, the new one, each imported.
    TGameConfig oldTable = BigTable(u"旧"_s);
    TGameConfig newTable = BigTable(u"新"_s);
    const QString reference = dir.filePath(u"reference.ini"_s);
    SaveGameConfig(reference, newTable);
    const TGameConfig newLoaded = LoadedTable(reference);
    TGameConfig imported = newTable;
    ImportFromGame(exe, reference, imported);
    const TGameConfig importedLoaded = LoadedTable(reference);
    QFile::remove(reference);
    SaveGameConfig(reference, oldTable);
    TGameConfig importedOld = oldTable;
    ImportFromGame(exe, reference, importedOld);
    const TGameConfig importedOldLoaded = LoadedTable(reference);
    QFile::remove(reference);
    SaveGameConfig(path, oldTable);
    const TGameConfig oldLoaded = LoadedTable(path);
    const QByteArray oldBytes = ReadBytes(path);

    // Each round starts from the old table as an earlier session left it: a file
    // changed a moment ago is read only once it has stayed quiet for a while, and
    // the kills would all fall in that wait.
    const auto startFromTheOldTable = [&] {
        WriteBytes(path, oldBytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    };
    // How long a save of the new table over the old takes here, the median of a
    // few, so that one slow moment of the machine does not set it: the kills fall
    // before and after the child's first save, whatever the machine's speed (a
    // child starts and saves slower than this).
    std::vector<qint64> saves;
    for (int i = 0; i < 5; ++i) {
        startFromTheOldTable();
        QElapsedTimer clock;
        clock.start();
        TGameConfig overwriting = newTable;
        SaveGameConfig(path, overwriting);
        saves.push_back(clock.nsecsElapsed() / 1000);
    }
    std::nth_element(saves.begin(), saves.begin() + 2, saves.end());
    const auto saveMicros = static_cast<quint32>(saves[2]);

    QRandomGenerator random(2026);
    int oldSeen = 0, newSeen = 0;
    // The kills fall within `bound`, which follows what the rounds see: longer
    // after a kill that came before the first save was in place, shorter after
    // one that came after, so that both sides are tried on a slow machine (a
    // sanitized build, whose child starts late) as on a fast one.
    quint32 bound = 4 * saveMicros;
    for (int round = 0; round < 60; ++round) {
        startFromTheOldTable();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < 100000; ++i) {
                TGameConfig table = i % 2 ? oldTable : newTable;
                if (i % 3 == 2)
                    ImportFromGame(exe, path, table);
                else
                    SaveGameConfig(path, table);
            }
            _exit(0);
        }
        usleep(random.bounded(0u, bound));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const TGameConfig now = LoadedTable(path);
        const bool isOld = now == oldLoaded;
        const bool isNew = now == newLoaded || now == importedLoaded || now == importedOldLoaded;
        ASSERT_TRUE(isOld || isNew) << "round " << round << ": a mix of two tables";
        (isOld ? oldSeen : newSeen)++;
        bound =
            isOld ? std::min(bound * 3 / 2, 1'000'000u) : std::max(bound * 2 / 3, saveMicros + 1);
    }
    // Both tables seen: some kills came before a save was in place and some
    // after, so that the rounds tried both sides of the replacing.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}
#endif

TEST(Faults, AGamePathWithALineBreakIsRefusedAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString game = dir.filePath(u"line\nbreak"_s);
    MakeGameFolder(game, "<SKI>\n", "忍者\n");
    const QString ini = dir.filePath(u"Ludomatch.ini"_s);
    const QByteArray old = "[Config]\nGenresName=SKI\n";
    WriteBytes(ini, old);
    TGameConfig config = LoadedTable(ini);

    try {
        ImportFromGame(game + u"/MadGamesTycoon.exe"_s, ini, config);
        FAIL() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(u"GameFile"_s)) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(u"line break"_s)) << e.text().toStdString();
    }
    EXPECT_EQ(ReadBytes(ini), old);
}

} // namespace
