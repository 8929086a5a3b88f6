// Saves that meet faults: a full disk, a file that cannot be replaced, a value
// that would break the file's lines. A save killed midway: test_crash_states.
#include "GameImport.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A table whose saved form is a few hundred kilobytes, more than a small disk holds.
TGameConfig BigTable(const QString &tag)
{
    // Forty lists of 300 topics each: with the one-character tag used below, a list takes 3,789
    // bytes in UTF-8, so the lists alone pass 150,000 bytes, more than the 128k disk holds even
    // when empty.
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
    // The forty genres have the same topics, so the first one's list covers them all.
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
    // Unmounts on each way out of the test, a failed ASSERT's return included. Declared after dir,
    // it is destroyed before it, so the disk is gone when QTemporaryDir removes the folder
    // beneath.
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
        // Unbuffered, so that the full disk shows in write's own result and ends the loop; a
        // buffer could accept blocks that do not fit. The inner scope closes the filler before the
        // save, and an open file would also keep the disk from being unmounted.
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
        EXPECT_EQ(e.text(), u"Unable to write to "_s + path + u"; "_s + SystemReasonText(ENOSPC));
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST(Faults, AGamePathWithALineBreakIsRefusedAndNothingIsWritten)
{
    QTemporaryDir dir;
    // A line break is legal in a Linux folder name, but the settings file holds one value a line,
    // so this path stored as GameFile would spill onto a second line. The import must refuse it
    // with an error that names the key and the reason.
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
