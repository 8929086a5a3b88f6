/*
 * Checks the way of the settings table from file to memory and back. A load recognises the
 * encoding, splits the bytes into sections and keys, and fills a TGameConfig and a TGenresList
 * that match index by index. A save puts the table's values into the text the file already has, so
 * that foreign lines, spacing, line ends and encoding survive. The tests on files go through
 * LoadGameConfig, SaveGameConfig or TSettingsFile, and those on TIniDocument check the same rules
 * on bytes in memory. Most write exact bytes, change one thing and compare the whole result, since
 * a stray change elsewhere is as much a failure as a wrong value.
 */
#include "GenresList.h"
#include "IniDocument.h"
#include "LudoError.h"
#include "SettingsFile.h"

#include "TestSupport.h"
#include "TextCodec.h"
#include <QStringEncoder>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QtEndian>

#ifdef LUDOMATCH_POSIX_FILES
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QStringList kDefaultCodes =
    u"SKI ARC BRA JUM RPG ADV STR SPO KAM SIM WIS BUI RTS EGO TPS MOV"_s.split(u' ');

// The record of a genre with nothing but its code. Comparing a whole record with it also shows
// that every other field is empty.
TGameGenresData OnlyCode(const QString &code)
{
    TGameGenresData genre;
    genre.GenresName = code;
    return genre;
}

class SettingsFileTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(u"Ludomatch.ini"_s); }

    // Replaces the file and reads it into the fixture's own table and list. Tests that need a
    // second, independent reading use LoadedTable or objects of their own.
    void Load(const QByteArray &bytes)
    {
        WriteBytes(Path(), bytes);
        LoadGameConfig(Path(), config, list);
    }

    QTemporaryDir m_dir;
    TGameConfig config;
    TGenresList list;
};

TEST_F(SettingsFileTest, FirstRunCreatesTheFileWithTheDefaultCodes)
{
    LoadGameConfig(Path(), config, list);

    // The new file has no genre sections and no ThemesLanguage key. Both appear only once there is
    // something to save.
    EXPECT_EQ(ReadBytes(Path()), QByteArray("[Config]\nGameFile=\nGenresName=SKI,ARC,BRA,JUM,RPG,"
                                            "ADV,STR,SPO,KAM,SIM,WIS,BUI,RTS,EGO,TPS,MOV\n"
                                            "ThemesName=\n"));
    ASSERT_EQ(config.GameGenres.size(), 16);
    ASSERT_EQ(list.Count(), 16);
    for (qsizetype i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(config.GameGenres[i], OnlyCode(kDefaultCodes[i]));
        // An entry is the code, an equals sign and the display name, which is still empty here.
        EXPECT_EQ(list.Entry(i), kDefaultCodes[i] + u'=');
    }
    EXPECT_TRUE(config.GameFile.isEmpty());
    EXPECT_TRUE(config.ThemesName.isEmpty());
}

TEST_F(SettingsFileTest, FirstRunThatCannotWriteRaisesAndLeavesTheTableEmpty)
{
    // The folder does not exist, so the file is missing as on a first run, but the default one
    // cannot be created.
    const QString path = m_dir.filePath(u"missing/Ludomatch.ini"_s);
    try {
        LoadGameConfig(path, config, list);
        FAIL() << "no error";
    } catch (const LudoError &e) {
#ifdef LUDOMATCH_POSIX_FILES
        // The system's reason follows the words every failed write has.
        EXPECT_EQ(e.text(), u"Unable to write to "_s + path + u"; "_s + SystemReasonText(ENOENT));
#else
        EXPECT_EQ(e.text(), u"Unable to write to "_s + path);
#endif
    }
    // The default codes must not show up in memory when they could not be written to the file.
    EXPECT_TRUE(config.GameGenres.isEmpty());
    EXPECT_EQ(list.Count(), 0);
}

#ifdef LUDOMATCH_POSIX_FILES // a FIFO, which the portable file code would wait on
TEST_F(SettingsFileTest, WhatIsNotARegularFileIsNeitherReadNorReplaced)
{
    // Opening a FIFO for reading waits until some process opens it for writing, so the kind of
    // file has to be checked before it is opened. Otherwise this test would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    // A link whose target does not exist looks like a missing file to a plain check for existence.
    // Taking it for a first run would create the default file at the target, which the last line
    // of this test rules out.
    const QString dangling = m_dir.filePath(u"dangling.ini"_s);
    ASSERT_TRUE(QFile::link(m_dir.filePath(u"nowhere.ini"_s), dangling));
    const QString loop = m_dir.filePath(u"loop.ini"_s);
    // A link to itself cannot be resolved at all, and gets the same message as the other two.
    ASSERT_TRUE(QFile::link(loop, loop));
    for (const QString &path : {Path(), dangling, loop}) {
        SCOPED_TRACE(path.toStdString());
        const QFileInfo before(path);
        try {
            LoadGameConfig(path, config, list);
            ADD_FAILURE() << "loaded";
        } catch (const LudoError &e) {
            EXPECT_EQ(e.text(), u"The file \"%1\" is not a regular file"_s.arg(path));
        }
        EXPECT_THROW(SaveGameConfig(path, config), LudoError);
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        // A save that replaced the path would have left a regular file here.
        EXPECT_FALSE(after.isFile());
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"nowhere.ini"_s)));
}
#endif

TEST_F(SettingsFileTest, ReadsGenreSectionsByTheCodeList)
{
    Load("[Config]\r\n"
         "GameFile = C:\\Games\\MGT\\MadGamesTycoon.exe \r\n"
         "GenresName=SKI, ARC,NOSEC,ski\r\n"
         "ThemesName=Ninja,Pirates\r\n"
         "\r\n"
         "[ski]\r\n"
         "displayname=滑雪\r\n"
         "FullName=Skill game\r\n"
         "Themes=Ninja\r\n"
         "DisplayName=ignored, the first key wins\r\n"
         "[ARC]\r\n"
         "FullName=Arcade\r\n"
         "[SKI]\r\n"
         "DisplayName=a second section is never read\r\n"
         "[NOSEC]\r\n"
         "; a comment is no key\r\n");

    // The blank before the line end is dropped along with the one after the equals sign.
    EXPECT_EQ(config.GameFile, u"C:\\Games\\MGT\\MadGamesTycoon.exe"_s);
    EXPECT_EQ(config.ThemesName, u"Ninja,Pirates"_s);
    ASSERT_EQ(config.GameGenres.size(), 4);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(config.GameGenres[0].DisplayName, u"滑雪"_s);
    EXPECT_EQ(config.GameGenres[0].FullName, u"Skill game"_s);
    EXPECT_EQ(config.GameGenres[0].Themes, u"Ninja"_s);
    EXPECT_EQ(config.GameGenres[1].FullName, u"Arcade"_s);
    EXPECT_EQ(config.GameGenres[1].DisplayName, QString());
    EXPECT_EQ(config.GameGenres[2], OnlyCode(u"NOSEC"_s));
    // A code listed twice is read twice from the same section, and lookups find
    // the later entry.
    EXPECT_EQ(config.GameGenres[3].GenresName, u"ski"_s);
    EXPECT_EQ(config.GameGenres[3].DisplayName, u"滑雪"_s);
    // An entry shows the code as the list spells it, so the fourth is ski although it shares its
    // section with SKI. The blank before ARC is gone.
    const QStringList entries{u"SKI=滑雪"_s, u"ARC="_s, u"NOSEC="_s, u"ski=滑雪"_s};
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(list.Entry(i), entries[i]);
    EXPECT_EQ(list.IndexOfName(u"SKI"), 3);
}

TEST_F(SettingsFileTest, AnEmptyCodeListIsNotTheDefault)
{
    // The key is present with an empty value, which means a table without genres. The second file
    // below has no such key at all, and that is what brings in the sixteen default codes.
    Load("[Config]\nGenresName=\n[SKI]\nDisplayName=x\n");
    EXPECT_TRUE(config.GameGenres.isEmpty());
    EXPECT_EQ(list.Count(), 0);

    WriteBytes(Path(), "[Config]\nThemesName=a\n");
    EXPECT_EQ(LoadedTable(Path()).GameGenres.size(), 16);
}

TEST_F(SettingsFileTest, EmptyItemsOfTheCodeListStayInStep)
{
    Load("[Config]\nGenresName=SKI,,ARC\n[SKI]\nDisplayName=滑雪\n[ARC]\nDisplayName=街机\n");
    ASSERT_EQ(config.GameGenres.size(), 3);
    ASSERT_EQ(list.Count(), 3);
    // The empty item keeps its place as an entry with neither code nor name. Were it dropped from
    // one of the two and not the other, index 2 would mean ARC in the table and nothing in the
    // list.
    EXPECT_EQ(list.Entry(1), u"="_s);
    EXPECT_EQ(list.Value(2), u"街机"_s);
}

TEST_F(SettingsFileTest, ReadsEveryEncodingAndLineEnd)
{
    const QString text =
        u"[Config]\nGameFile=第一\nGenresName=SKI\nThemesName=忍者,海盗\n[SKI]\nDisplayName=滑雪\n"_s;
    QString crlf = text;
    crlf.replace(u"\n"_s, u"\r\n"_s);
    QString cr = text;
    cr.replace(u"\n"_s, u"\r"_s);
    // Four cases have a two- or three-byte mark or a plain UTF-8 text to go by, but the unmarked
    // UTF-16 and GB18030 files must be recognised from their content. The one with a blank line
    // first starts with a line break instead of the bracket that usually opens the file.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 without a mark", text.toUtf8()},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 LE with a mark", "\xFF\xFE" + EncodeText(crlf, TTextEncoding::Utf16LE)},
        {"UTF-16 BE with a mark", "\xFE\xFF" + EncodeText(text, TTextEncoding::Utf16BE)},
        {"UTF-16 LE without a mark", EncodeText(crlf, TTextEncoding::Utf16LE)},
        {"UTF-16 BE without a mark", EncodeText(text, TTextEncoding::Utf16BE)},
        {"UTF-16 LE without a mark, a blank line first",
         EncodeText(u"\r\n"_s + crlf, TTextEncoding::Utf16LE)},
        {"GB18030", EncodeText(crlf, TTextEncoding::Gb18030)},
        {"CR line ends", cr.toUtf8()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, so a load that read nothing cannot pass with the values of
        // the case before.
        TGameConfig loaded;
        TGenresList loadedList;
        WriteBytes(Path(), c.bytes);
        LoadGameConfig(Path(), loaded, loadedList);
        EXPECT_EQ(loaded.ThemesName, u"忍者,海盗"_s);
        ASSERT_EQ(loadedList.Count(), 1);
        EXPECT_EQ(loadedList.Entry(0), u"SKI=滑雪"_s);

        // Saving keeps the encoding, the mark and the line ends: the keys it adds
        // all go to the end of the last section.
        loaded.GameGenres[0].Customer = u"全年龄"_s;
        SaveGameConfig(Path(), loaded);
        const QByteArray saved = ReadBytes(Path());
        // This holds because [Config] already has its three keys and SKI is the last section.
        // Every missing key is then added behind the original bytes, and nothing is inserted
        // between them.
        EXPECT_TRUE(saved.startsWith(c.bytes)) << saved.toHex().toStdString();
        // Lines added in another encoding than the file's would not read back as the same table.
        EXPECT_EQ(LoadedTable(Path()), loaded);
    }
}

TEST_F(SettingsFileTest, ValuesAreReadWholeWhateverTheirLength)
{
    // 3000 items of two characters and 2999 commas make 8999 characters, or 20,999 bytes in UTF-8.
    const QString themes = QStringList(3000, u"题材"_s).join(u',');
    Load("[Config]\nGenresName=SKI\nThemesName=" + themes.toUtf8() + "\n");
    EXPECT_EQ(config.ThemesName, themes);
}

TEST_F(SettingsFileTest, SaveWritesAllSixKeysAndKeepsForeignLines)
{
    const QByteArray original = "; written by hand\r\n"
                                "[Config]\r\n"
                                "GameFile=old.exe\r\n"
                                "Volume = 3\r\n"
                                "GenresName=SKI,ARC\r\n"
                                "\r\n"
                                "[SKI]\r\n"
                                "DisplayName = 滑雪\r\n"
                                "Note=kept\r\n"
                                "\r\n"
                                "[Unlisted]\r\n"
                                "DisplayName=stays\r\n";
    Load(original);
    config.GameFile = u"new.exe"_s;
    config.GameGenres[0].Themes = u"Ninja"_s;
    SaveGameConfig(Path(), config);

    // GameFile is replaced in its place. ThemesName goes behind the last key of [Config], before
    // the blank line that ends the section. DisplayName keeps the blanks around its equals sign
    // because its value did not change. ARC had no section, so it gets one at the end with all six
    // keys, even those that are empty. [Unlisted] and the comment stay as they were.
    EXPECT_EQ(ReadBytes(Path()), QByteArray("; written by hand\r\n"
                                            "[Config]\r\n"
                                            "GameFile=new.exe\r\n"
                                            "Volume = 3\r\n"
                                            "GenresName=SKI,ARC\r\n"
                                            "ThemesName=\r\n"
                                            "\r\n"
                                            "[SKI]\r\n"
                                            "DisplayName = 滑雪\r\n"
                                            "Note=kept\r\n"
                                            "FullName=\r\n"
                                            "Customer=\r\n"
                                            "MinorGenres=\r\n"
                                            "Scheme=\r\n"
                                            "Themes=Ninja\r\n"
                                            "\r\n"
                                            "[Unlisted]\r\n"
                                            "DisplayName=stays\r\n"
                                            "[ARC]\r\n"
                                            "FullName=\r\n"
                                            "DisplayName=\r\n"
                                            "Customer=\r\n"
                                            "MinorGenres=\r\n"
                                            "Scheme=\r\n"
                                            "Themes=\r\n"));

    // Saving what was loaded gives the same file again.
    TGameConfig reloaded = LoadedTable(Path());
    EXPECT_EQ(reloaded, config);
    const QByteArray once = ReadBytes(Path());
    // The first save added every missing key, so a second one finds each value already in its line
    // and has nothing to write.
    SaveGameConfig(Path(), reloaded);
    EXPECT_EQ(ReadBytes(Path()), once);
}

// The key came after the others: a table that never chose a names language must
// keep the file it had before the key existed.
TEST_F(SettingsFileTest, TheNamesLanguageIsWrittenOnceChosen)
{
    // An empty language is written only where the file already has the key, since leaving the old
    // line alone would bring the old language back on the next load. A key that is there keeps its
    // own spelling and spacing.
    const struct {
        const char *name;
        QByteArray before;
        QString loaded;   // what a load reads
        QString language; // set before the save
        QByteArray after;
    } cases[] = {
        {"never chosen: not written",
         "[Config]\nGenresName=\n",
         {},
         {},
         "[Config]\nGenresName=\nGameFile=\nThemesName=\n"},
        {"chosen: added to the section",
         "[Config]\nGenresName=\n[Other]\n",
         {},
         u"en"_s,
         "[Config]\nGenresName=\nGameFile=\nThemesName=\nThemesLanguage=en\n[Other]\n"},
        {"kept as the file holds it", "[Config]\nThemesLanguage = EN\nGenresName=\n", u"EN"_s,
         u"EN"_s, "[Config]\nThemesLanguage = EN\nGenresName=\nGameFile=\nThemesName=\n"},
        {"cleared where the file holds it",
         "[Config]\nthemeslanguage=de\nGenresName=\n",
         u"de"_s,
         {},
         "[Config]\nthemeslanguage=\nGenresName=\nGameFile=\nThemesName=\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Load fills the fixture's table, so it is emptied first. A language set for the case
        // before must not pass for one read from the file.
        config = {};
        Load(c.before);
        EXPECT_EQ(config.ThemesLanguage, c.loaded);
        config.ThemesLanguage = c.language;
        SaveGameConfig(Path(), config);
        EXPECT_EQ(ReadBytes(Path()), c.after);
        EXPECT_EQ(LoadedTable(Path()).ThemesLanguage, c.language);
    }
}

TEST_F(SettingsFileTest, SaveResizesTheTableToTheCodeList)
{
    Load("[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=a\n[ARC]\nDisplayName=b\n");
    // The code list decides how many records there are. The save brings GameGenres in line with
    // it, in the caller's own table: records that stay keep their values, NEW gets an empty one,
    // and surplus ones are removed.
    config.GenresName = u"SKI,ARC,NEW"_s;
    SaveGameConfig(Path(), config);
    ASSERT_EQ(config.GameGenres.size(), 3);
    EXPECT_EQ(config.GameGenres[1].DisplayName, u"b"_s);
    EXPECT_EQ(config.GameGenres[2], OnlyCode(u"NEW"_s));

    config.GenresName = u"SKI"_s;
    SaveGameConfig(Path(), config);
    EXPECT_EQ(config.GameGenres.size(), 1);
}

TEST_F(SettingsFileTest, DuplicateCodesLeaveTheLaterValuesInTheFile)
{
    // The two codes differ in case alone, so they share one section. The records are written in
    // order, "second" replaces "first" there, and both records read it back.
    Load("[Config]\nGenresName=SKI,ski\n");
    config.GameGenres[0].DisplayName = u"first"_s;
    config.GameGenres[1].DisplayName = u"second"_s;
    SaveGameConfig(Path(), config);
    const TGameConfig reloaded = LoadedTable(Path());
    EXPECT_EQ(reloaded.GameGenres[0].DisplayName, u"second"_s);
    EXPECT_EQ(reloaded.GameGenres[1].DisplayName, u"second"_s);
}

TEST(SettingsDocument, ACodeWithBlanksAroundItFindsTheSectionItWasSavedIn)
{
    // Quotes keep the blanks in the code; a section header loses them when read.
    TIniDocument doc = TIniDocument::FromBytes("[Config]\nGenresName=\"\x04SKI \",ARC\n");
    TGameConfig config;
    TGenresList list;
    ReadGameConfig(doc, config, list);
    // The quotes have kept the control character and the blank at the end. Without them in the
    // code, the rest of the test would prove nothing.
    ASSERT_EQ(config.GameGenres[0].GenresName, u"\x04SKI "_s);
    config.GameGenres[0].DisplayName = u"滑雪"_s;
    // The section is written under the code with its blanks, but its header reads back as SKI. A
    // lookup therefore has to trim the code it is given as well, or the next load would miss the
    // display name.
    WriteGameConfig(doc, config);
    const QByteArray saved = doc.ToBytes();

    // Read and saved again as the program's next start does.
    TIniDocument reread = TIniDocument::FromBytes(saved);
    TGameConfig reloaded;
    TGenresList reloadedList;
    ReadGameConfig(reread, reloaded, reloadedList);
    EXPECT_EQ(reloaded, config);
    WriteGameConfig(reread, reloaded);
    // Had the second write not found the section, it would have added another one and the bytes
    // would differ.
    EXPECT_EQ(reread.ToBytes(), saved);
}

// A file that another program removed is not made again behind the player's
// back: only a save makes it.
TEST_F(SettingsFileTest, AReloadOfARemovedFileMakesNothing)
{
    TSettingsFile settings(Path());
    // The file does not exist yet, so this load creates it as on a first run. The removal in the
    // next line depends on that.
    settings.Load(config, list);
    ASSERT_TRUE(QFile::remove(Path()));

    EXPECT_TRUE(settings.IsMissing());
    EXPECT_FALSE(settings.IsUpToDate());
    TGameConfig table;
    TGenresList names;
    // Load would make the default file again at this point. Reload returns false instead and
    // leaves the table and list it was given empty.
    EXPECT_FALSE(settings.Reload(table, names));
    EXPECT_TRUE(table.GameGenres.isEmpty());
    EXPECT_EQ(names.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(Path()));

    config.GenresName = u"SKI"_s;
    // Saving through the same object creates the file again, and from then on a reload succeeds.
    settings.Save(config);
    EXPECT_FALSE(settings.IsMissing());
    EXPECT_TRUE(settings.Reload(table, names));
    EXPECT_EQ(table.GenresName, u"SKI"_s);
}

#ifdef LUDOMATCH_POSIX_FILES
// Earlier versions kept a journal of saves written in place in the user's state
// folder and played it back on the next read; anyone who could write there
// could have the file rewritten. Such a journal, whole and naming the file, is
// never read now.
TEST_F(SettingsFileTest, AJournalLeftInTheOldStateFolderIsNeverPlayedBack)
{
    const QByteArray table = "[Config]\nGenresName=SKI\n";
    WriteBytes(Path(), table);
    const QString state = m_dir.filePath(u"state"_s);
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    // Runs however the test is left, also when an ASSERT returns early, so that later tests in
    // this process do not use the folder of this one.
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });

    // As such a journal was laid out: numbers of 8 bytes, little-endian.
    const QByteArray canonical = QFile::encodeName(QFileInfo(Path()).canonicalFilePath());
    const QByteArray planted = "[Config]\nGenresName=PLANTED\n";
    struct stat info {};
    ASSERT_EQ(::stat(canonical.constData(), &info), 0);
    // Writes the bytes in little-endian order whatever the machine's own order is.
    const auto number = [](quint64 n) {
        QByteArray bytes(8, Qt::Uninitialized);
        qToLittleEndian(n, bytes.data());
        return bytes;
    };
    // The device and inode numbers are those of the real settings file and the sizes match the
    // parts that follow, so that the journal fits this very file.
    QByteArray journal =
        "LUDOJNL1" + number(info.st_dev) + number(info.st_ino) + number(quint64(planted.size()))
        + number(quint64(table.size()) + 1) + number(quint64(canonical.size()))
        + QCryptographicHash::hash("x", QCryptographicHash::Sha256) + canonical + planted;
    // The digest at the end covers everything before it, so the journal cannot be passed over
    // merely for being damaged.
    journal += QCryptographicHash::hash(journal, QCryptographicHash::Sha256);
    // The name of the journal is the hexadecimal SHA-256 of the settings file's canonical path.
    WriteFileAt(state + u"/Ludomatch/"_s
                    + QString::fromLatin1(
                        QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex())
                    + u".journal"_s,
                journal);

    TSettingsFile settings(Path());
    settings.Load(config, list);
    // A journal played back would have given PLANTED here.
    EXPECT_EQ(config.GenresName, u"SKI"_s);
    config.GenresName = u"SKI,ARC"_s;
    settings.Save(config);
    EXPECT_EQ(LoadedTable(Path()).GenresName, u"SKI,ARC"_s);
}
#endif

TEST_F(SettingsFileTest, AFailedSaveRaisesAndLeavesTheOldFileWhole)
{
    const QByteArray original = "[Config]\nGenresName=SKI\n[SKI]\nDisplayName=a\n";
    Load(original);

    // A line break inside a value would split it into two lines of the file, so the save refuses
    // it. The check has to come before any byte is written.
    config.GameFile = u"C:/games/line\nbreak.exe"_s;
    EXPECT_THROW(SaveGameConfig(Path(), config), LudoError);
    EXPECT_EQ(ReadBytes(Path()), original);

    // With the bad value gone, the failures below can come only from the path.
    config.GameFile.clear();
    const struct {
        const char *name;
        QString path;
    } unwritable[] = {
        {"inside a missing folder", m_dir.filePath(u"missing/Ludomatch.ini"_s)},
        {"a folder stands at the path", m_dir.filePath(u"folder"_s)},
    };
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder"_s));
    for (const auto &c : unwritable) {
        SCOPED_TRACE(c.name);
        try {
            SaveGameConfig(c.path, config);
            // ADD_FAILURE lets the loop go on to the next case, where FAIL would end the test.
            ADD_FAILURE() << "no error";
        } catch (const LudoError &e) {
            // The text for display ends after the path on every platform. The system's reason,
            // which e.text() may carry after a semicolon, is not part of it.
            EXPECT_EQ(ErrorDisplayText(e.text()), u"Unable to write to "_s + c.path + u'.');
        }
    }
    // The folder must not have been replaced by a file.
    EXPECT_TRUE(QFileInfo(m_dir.filePath(u"folder"_s)).isDir());
    EXPECT_EQ(ReadBytes(Path()), original);
}

TEST_F(SettingsFileTest, AGb18030FileIsNeverSavedIntoBytesThatReadAsUtf8)
{
    // 技巧 is the only text UTF-8 does not allow; 脿 in GB18030 is C3 A0, "à" in UTF-8.
    QStringEncoder gb18030("GB18030");
    // All keys of the table are already present, so a save adds no line and changes nothing but
    // the display name. Once that name no longer holds bytes UTF-8 forbids, nothing in the file
    // tells GB18030 from UTF-8.
    const QByteArray original = gb18030.encode(u"[Config]\r\nGenresName=SKI\r\n[SKI]\r\n"
                                               "DisplayName=技巧\r\nFullName=\r\nCustomer=\r\n"
                                               "MinorGenres=\r\nScheme=\r\nThemes=\r\n"
                                               "[Config]\r\nGameFile=\r\nThemesName=\r\n"_s);
    TSettingsFile file(Path());
    WriteBytes(Path(), original);
    file.Load(config, list);
    config.GameGenres[0].DisplayName = u"脿"_s;
    // Written out, the name would be the bytes C3 A0 and the next load would take the whole file
    // for UTF-8 and show à. The save raises an error rather than let the value change its meaning.
    EXPECT_THROW(file.Save(config), LudoError);
    EXPECT_EQ(ReadBytes(Path()), original);
    EXPECT_TRUE(file.SectionHasKeys(u"SKI")) << "a failed save forgets nothing of the file";

    config.GameGenres[0].DisplayName = u"技能"_s; // still GB18030 when read back
    file.Save(config);
    EXPECT_EQ(LoadedTable(Path()).GameGenres[0].DisplayName, u"技能"_s);
}

TEST_F(SettingsFileTest, GarbageLoadsAndItsBytesSurviveASave)
{
    // Arbitrary bytes without "[": no section, so the file's own bytes stay in
    // front and the saved values come after them. The last line is ended, so that
    // it cannot end in part of a character (which a save has to mend).
    QByteArray garbage(4096, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char &byte : garbage) {
        do
            byte = static_cast<char>(random.bounded(256));
        while (byte == '[');
    }
    garbage.back() = '\n';
    Load(garbage);
    // Nothing in the garbage counts as a GenresName key of [Config], so the default codes apply.
    EXPECT_EQ(config.GameGenres.size(), 16);
    SaveGameConfig(Path(), config);
    const QByteArray saved = ReadBytes(Path());
    EXPECT_TRUE(saved.startsWith(garbage));

    // The file must be recognised as the same encoding after the save as before it, or the added
    // lines would not read back.
    EXPECT_EQ(LoadedTable(Path()), config);
}

TEST(IniDocument, ReplacesValuesInPlaceAndAppendsWhatIsMissing)
{
    TIniDocument doc = TIniDocument::FromBytes("[A]\nk = old ; not a comment\n\n[B]\nx=1");
    // Section and key names are found in any case, and a semicolon within a value belongs to the
    // value.
    EXPECT_EQ(doc.Value(u"a", u"K"), u"old ; not a comment"_s);
    EXPECT_FALSE(doc.Value(u"A", u"missing").has_value());
    EXPECT_FALSE(doc.SectionHasKeys(u"C"));

    // These four calls take the four ways a value can go in. The first replaces the text after the
    // equals sign and its blank. The second adds a line behind the last key, before the blank
    // line. The third must first end the file's last line, which has no break. The fourth adds a
    // section, and writes its key although the value is empty.
    doc.SetValue(u"A"_s, u"k"_s, u"new"_s);
    doc.SetValue(u"A"_s, u"added"_s, u"v"_s);
    doc.SetValue(u"B"_s, u"y"_s, u"2"_s);
    doc.SetValue(u"C"_s, u"z"_s, QString());
    EXPECT_EQ(doc.ToBytes(), QByteArray("[A]\nk = new\nadded=v\n\n[B]\nx=1\ny=2\n[C]\nz=\n"));
    EXPECT_TRUE(doc.SectionHasKeys(u"c"));
}

TEST(IniDocument, NamesAreTrimmedOfControlCharactersToo)
{
    // The literal is split because a hexadecimal escape takes in every hex digit that follows: in
    // one piece, \x01A would be a single character.
    TIniDocument doc = TIniDocument::FromBytes("[\x01"
                                               "A\t]\n\x0Ek\x1F=v\n");
    EXPECT_EQ(doc.Value(u"A", u"k"), u"v"_s);
    doc.SetValue(u"a"_s, u"K"_s, u"w"_s);
    // The trimming serves the comparison of names alone. The header and the key keep their control
    // characters in the file.
    EXPECT_EQ(doc.ToBytes(), QByteArray("[\x01"
                                        "A\t]\n\x0Ek\x1F=w\n"));
}

TEST(IniDocument, AFileEndingInPartOfACharacterStaysReadable)
{
    // Each file stops in the middle of a character, so bytes added right behind it would be joined
    // to the loose one. In the first case 41 would pair with the 00 of the next line break, and
    // every later unit would be shifted by one byte.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"half a UTF-16 unit",
         "\xFE\xFF" + EncodeText(u"[A]\nk=v", TTextEncoding::Utf16BE) + "\x41"},
        {"a GB18030 lead byte", "[A]\nk=\xC8\xCC\xFF\xBF"},
        {"a UTF-8 lead byte", "\xEF\xBB\xBF[A]\nk=v\xE5"},
        {"the only byte that is not UTF-8", "[A]\nk=\xE5\xBF\x8D\xE8\x80\x85\nx=\xE5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TIniDocument doc = TIniDocument::FromBytes(c.bytes);
        // The expected value is whatever the document reads before the change. The odd bytes need
        // not read as anything in particular, but they must read the same afterwards.
        const std::optional<QString> before = doc.Value(u"A", u"k");
        doc.SetValue(u"A"_s, u"added"_s, u"1"_s);
        const TIniDocument reread = TIniDocument::FromBytes(doc.ToBytes());
        EXPECT_EQ(reread.Value(u"A", u"added"), u"1"_s);
        EXPECT_EQ(reread.Value(u"A", u"k"), before);
        // Once mended, the file is written back byte for byte.
        EXPECT_EQ(reread.ToBytes(), doc.ToBytes());
    }
}

TEST(IniDocument, LinesAddedToAFileOfCarriageReturnsKeepItsBlankLines)
{
    TIniDocument doc = TIniDocument::FromBytes("[A]\rk=v\n\n[B]\r");
    doc.SetValue(u"A"_s, u"added"_s, u"1"_s);
    // The file's first break is a CR, so an added line would end in one. Here the LF of the blank
    // line follows, and CR and LF together would read as a single break, so the blank line would
    // be lost. The added line therefore ends in CR LF, and the blank line keeps its own LF.
    EXPECT_EQ(doc.ToBytes(), QByteArray("[A]\rk=v\nadded=1\r\n\n[B]\r"));
}

// Lines end at CR, LF or CR LF alike, a file's last line with a break or
// without: each value reads whole, and a value changed in place leaves every
// other byte of the file as it was.
TEST(IniDocument, LinesEndAtEveryKindOfBreak)
{
    for (const QByteArray &before :
         {QByteArray("[A]\nk=v\nl=w"), QByteArray("[A]\r\nk=v\r\nl=w\r\n"),
          QByteArray("[A]\rk=v\rl=w\r"), QByteArray("[A]\n\nk=v\r\n\r\nl=w\r"),
          QByteArray("[A]\r\rk=v\r\r\nl=w\n\r"), QByteArray("\r\n[A]\n\rk=v\n\nl=w\r\n\r")}) {
        // Percent encoding makes the breaks visible in a failure message.
        SCOPED_TRACE(before.toPercentEncoding().toStdString());
        TIniDocument doc = TIniDocument::FromBytes(before);
        EXPECT_EQ(doc.Value(u"A", u"k"), u"v"_s);
        EXPECT_EQ(doc.Value(u"A", u"l"), u"w"_s);
        doc.SetValue(u"A"_s, u"k"_s, u"x"_s);
        // The old and the new value have the same length, so replacing the letter in the original
        // bytes gives the expected file, breaks and blank lines included.
        EXPECT_EQ(doc.ToBytes(), QByteArray(before).replace("k=v", "k=x"));
    }
}

TEST(IniDocument, AValueThatWouldBreakItsLineIsRefusedAndChangesNothing)
{
    const QByteArray original = "[A]\nk=v\n";
    // A present key, a missing key and a missing section each take their own way into the
    // document. In each of them the value has to be checked before anything is added.
    const struct {
        const char *where;
        const char16_t *section;
        const char16_t *key;
    } places[] = {{"a key present", u"A", u"k"},
                  {"a missing key", u"A", u"new"},
                  {"a missing section", u"B", u"k"}};
    for (const auto &place : places) {
        // Long values too: the break in the middle of the first block, at its
        // last unit, at the first unit of the next, and in the tail after whole blocks.
        const QString run(300, u'x');
        // With blocks of 128 units, the break stands at index 127, the last of the first block,
        // then at 128, the first of the next, then at 300, behind two whole blocks in the tail,
        // and last at 64, in the middle. The NUL is refused like a break because a value ends
        // there when it is read.
        for (const QString &value :
             {u"a\rb"_s, u"a\nb"_s, QString(u"a\0b"_s), run.first(127) + u'\n',
              run.first(128) + u'\r', run + QChar(0), run.first(64) + u'\n' + run}) {
            SCOPED_TRACE(place.where);
            TIniDocument doc = TIniDocument::FromBytes(original);
            EXPECT_THROW(doc.SetValue(QString::fromUtf16(place.section),
                                      QString::fromUtf16(place.key), value),
                         LudoError);
            // Not even an empty section or a key without a value may be left behind.
            EXPECT_EQ(doc.ToBytes(), original);
        }
    }
}

TEST(IniDocument, ASettledDocumentKeepsItsBytesAndValues)
{
    // GB18030, where a changed line's text and its bytes differ most.
    TIniDocument doc = TIniDocument::FromBytes("[A]\nk=\xC8\xCC\n");
    // U+FFFD also stands for bytes that could not be read. Here it is an ordinary character of the
    // value and has to come back as one.
    doc.SetValue(u"A"_s, u"k"_s, u"海盗\uFFFD"_s);
    doc.SetValue(u"B"_s, u"x"_s, u"1"_s);
    const QByteArray bytes = doc.ToBytes();
    doc.Settle();
    // Settle may change how the document holds its lines, but neither the bytes it gives nor the
    // values it reads.
    EXPECT_EQ(doc.ToBytes(), bytes);
    EXPECT_EQ(doc.Value(u"A", u"k"), u"海盗\uFFFD"_s);
    EXPECT_EQ(TIniDocument::FromBytes(bytes).Value(u"A", u"k"), u"海盗\uFFFD"_s);

    // A further change starts from the settled line, and the section added before must still be in
    // its place.
    doc.SetValue(u"A"_s, u"k"_s, u"忍者"_s);
    EXPECT_EQ(doc.ToBytes(), EncodeText(u"[A]\nk=忍者\n[B]\nx=1\n"_s, TTextEncoding::Gb18030));
}

TEST(IniDocument, AValueEndsAtANul)
{
    // The length is given because the text would otherwise end at its NUL: nine bytes up to and
    // including it, then cd and the line break.
    const TIniDocument doc = TIniDocument::FromBytes(QByteArray("[A]\nk=ab\0cd\n", 12));
    EXPECT_EQ(doc.Value(u"A", u"k"), u"ab"_s);
}

// A changed value is written as the file's encoding writes it, whatever part of
// the line stays the same.
TEST(IniDocument, AChangedLineIsItsNewTextInTheFilesEncoding)
{
    const QString run(200, u'题'); // beyond one block of the comparison
    // Old and new values share a beginning, an end or nearly everything, so that a line put
    // together from kept and new parts is tested at each seam. The two emoji are D83D DE00 and
    // D83D DE01 in UTF-16. The shared part must not end between the two halves, since half a pair
    // cannot be encoded.
    const struct {
        const char *name;
        QByteArray prefix; // before the file's text: a mark, or none
        TTextEncoding encoding;
        QString old, now;
    } cases[] = {
        {"an item added at the end", "", TTextEncoding::Utf8, run + u",忍者"_s,
         run + u",忍者,海盗"_s},
        {"the end cut off", "", TTextEncoding::Utf8, run + u",忍者"_s, run},
        {"a change at the start", "", TTextEncoding::Utf8, u"忍者,"_s + run, u"海盗,"_s + run},
        {"two characters beyond U+FFFF that share their first half", "", TTextEncoding::Utf8,
         u"a😀b"_s, u"a😁b"_s},
        {"marked UTF-8", "\xEF\xBB\xBF", TTextEncoding::Utf8, run + u"x"_s, run + u"y"_s},
        {"GB18030", "", TTextEncoding::Gb18030, run + u"忍"_s, run + u"者"_s},
        {"UTF-16", "\xFF\xFE", TTextEncoding::Utf16LE, run + u"x"_s, run + u"y"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = u"[A]\nk="_s + c.old + u"\nz=1\n"_s;
        TIniDocument doc = TIniDocument::FromBytes(c.prefix + EncodeText(before, c.encoding));
        doc.SetValue(u"A"_s, u"k"_s, c.now);
        const QString after = u"[A]\nk="_s + c.now + u"\nz=1\n"_s;
        // The expected bytes are the whole new text encoded afresh, so a line joined from parts
        // may not differ from one written in one go.
        EXPECT_EQ(doc.ToBytes(), c.prefix + EncodeText(after, c.encoding));
        // And changed back, from the line as written.
        doc.Settle();
        doc.SetValue(u"A"_s, u"k"_s, c.old);
        EXPECT_EQ(doc.ToBytes(), c.prefix + EncodeText(before, c.encoding));
    }
    // Bytes that are not UTF-8 behind a UTF-8 mark read as replacement
    // characters, and a changed line is written from its text.
    TIniDocument doc = TIniDocument::FromBytes("\xEF\xBB\xBF[A]\nk=ab\xFF\xFE"
                                               "cd\n");
    // The value now contains replacement characters. Adding a letter has the line written from
    // this text, so the replacement characters become real ones in the file and read back the
    // same.
    const QString read = *doc.Value(u"A", u"k");
    doc.SetValue(u"A"_s, u"k"_s, read + u"e"_s);
    EXPECT_EQ(TIniDocument::FromBytes(doc.ToBytes()).Value(u"A", u"k"), read + u"e"_s);
}

// A value the line already holds, as it reads back, leaves the line untouched;
// any other value is written.
TEST(IniDocument, ALineIsRewrittenOnlyForAValueItDoesNotHold)
{
    // What counts is the value as it reads back: blanks around it and anything from a NUL on do
    // not make it different, and such a line keeps its bytes. A new value with a blank at its end
    // is written all the same, although it too will read back as ab. The lengths 7 and 8 take the
    // NUL and the letters behind it into the line.
    const struct {
        QByteArray line;
        QString value;
        bool kept;
    } cases[] = {
        {"k=ab", u"ab"_s, true},
        {"k =  ab \t", u"ab"_s, true},
        {QByteArray("k=ab\0cd", 7), u"ab"_s, true},
        {QByteArray("k=ab \0cd", 8), u"ab"_s, true},
        {"k=", QString(), true},
        {"k=ab", u"a"_s, false},
        {"k=ab", u"abc"_s, false},
        {"k=ab c", u"ab"_s, false},
        {"k=ab", QString(), false},
        {"k=", u"ab"_s, false},
        {"k=ab", u"ab "_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString() + " <- " + c.value.toStdString());
        const QByteArray original = "[A]\n" + c.line + "\n";
        TIniDocument doc = TIniDocument::FromBytes(original);
        doc.SetValue(u"A"_s, u"k"_s, c.value);
        EXPECT_EQ(doc.ToBytes() == original, c.kept);
        // Holds for kept and for rewritten lines: blanks at the ends of a value are lost when it
        // is read.
        EXPECT_EQ(TIniDocument::FromBytes(doc.ToBytes()).Value(u"A", u"k"), c.value.trimmed());
    }
}

// A line changed once and then again is written as its last value, whichever
// part the two values share, and the keys after it are still found.
TEST(IniDocument, ALineChangedTwiceHoldsItsLastValue)
{
    const QString run(300, u'题'); // beyond a block of the comparison
    // The expected line is not always the second value. After "ab " the value ab is already there
    // as it reads back, so the blank stays. After "  ab" the value ab,c goes in behind the two
    // blanks, as blanks after the equals sign belong to the line's layout.
    const struct {
        QString first, second;
        QString line; // as written after "k="
    } cases[] = {
        {u"ab,cd"_s, u"ab,cd,ef"_s, u"ab,cd,ef"_s},
        {u"ab,cd,ef"_s, u"ab"_s, u"ab"_s},
        {run + u",a"_s, run + u",b"_s, run + u",b"_s},
        {u"ab "_s, u"ab"_s, u"ab "_s}, // already reads as "ab"
        {u"ab"_s, u"ab "_s, u"ab "_s},
        {u"ab"_s, u"  ab"_s, u"  ab"_s},
        {u"  ab"_s, u"ab,c"_s, u"  ab,c"_s}, // the blanks before the value stay
        {QString(), u"x"_s, u"x"_s},
        {u"x"_s, QString(), QString()},
        // Kept from the file's own bytes, then fewer of them, or more.
        {u"old题x"_s, u"ol"_s, u"ol"_s},
        {u"old,a"_s, u"old,a,b"_s, u"old,a,b"_s},
    };
    // Each pair runs twice, with the first change still pending and with it settled, because the
    // second change then starts from a line held in another way. The result must be the same.
    for (const bool settled : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.first.toStdString() + " -> " + c.second.toStdString());
            TIniDocument doc = TIniDocument::FromBytes("[A]\nk=old\nz=1\n");
            doc.SetValue(u"A"_s, u"k"_s, c.first);
            if (settled)
                doc.Settle();
            doc.SetValue(u"A"_s, u"k"_s, c.second);
            const QByteArray bytes = doc.ToBytes();
            EXPECT_EQ(bytes, (u"[A]\nk="_s + c.line + u"\nz=1\n"_s).toUtf8());
            EXPECT_EQ(doc.Value(u"A", u"k"), c.second.trimmed());
            // The key behind the changed line shows that the document still knows where the next
            // line begins after it grew or shrank.
            EXPECT_EQ(doc.Value(u"A", u"z"), u"1"_s);
            EXPECT_EQ(TIniDocument::FromBytes(bytes).Value(u"A", u"k"), c.second.trimmed());
            // The same string given again changes nothing, but for one that starts
            // with blanks, which reads back without them.
            if (!c.second.startsWith(u' ')) {
                doc.SetValue(u"A"_s, u"k"_s, c.second);
                EXPECT_EQ(doc.ToBytes(), bytes);
            }
        }
    }
}

// A break in the part of a value that a changed line already holds is refused
// as anywhere else.
TEST(IniDocument, ABreakInWhatAChangedLineSharesIsRefused)
{
    const QString run(300, u'x');
    const QString first = run + u",a"_s;
    // The first value differs from the held one by a break at index 100 and then agrees with it
    // again up to the last letter. The second and third repeat the held value whole and add a CR
    // or a NUL, and the last puts a NUL in front. A check of the new part alone must still catch
    // each of them.
    for (const QString &value : {run.first(100) + u'\n' + run.sliced(101) + u",b"_s,
                                 run + u",a\r"_s, first + QChar(0), QString(QChar(0)) + first}) {
        TIniDocument doc = TIniDocument::FromBytes("[A]\nk=old\n");
        doc.SetValue(u"A"_s, u"k"_s, first);
        // Taken after the first change, since a refused value must leave that one in place and not
        // bring back the line from the file.
        const QByteArray bytes = doc.ToBytes();
        EXPECT_THROW(doc.SetValue(u"A"_s, u"k"_s, value), LudoError);
        EXPECT_EQ(doc.ToBytes(), bytes);
        EXPECT_EQ(doc.Value(u"A", u"k"), first);
    }
}

} // namespace
