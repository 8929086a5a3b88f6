/*
 * Runs the import of topics and genres from a game's folder against real files in a temporary
 * directory. A fixture writes the game's executable, text files and a settings file, then a test
 * calls ImportFromGame, or PreviewImport for a dry run, and compares the settings file's bytes
 * with the table in memory. A missing topic file comes back as an outcome with a message, while a
 * damaged or unreadable one raises an error whose text is compared. Tests of refusals copy the
 * table and the bytes before the call, since both must stay as they were. The later fixtures cover
 * language folders, the second game's genres file, and paths where something other than a readable
 * file stands.
 */
#include "GameImport.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <tuple>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// SetUp leaves the topic files out, so a test that imports before calling WriteGameFiles meets a
// game whose files are missing.
class GameImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_exe = m_dir.filePath(u"game/MadGamesTycoon.exe"_s);
        WriteFileAt(m_exe, "MZ");
        m_ini = m_dir.filePath(u"Ludomatch.ini"_s);
        // Two genres are listed but only SKI has a section, so an import has to fill an existing
        // section for SKI and create one for ARC.
        WriteBytes(m_ini, "[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=滑雪\n");
        TGenresList list;
        LoadGameConfig(m_ini, m_config, list);
    }
    void WriteGameFiles()
    {
        MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI><ARC>\r\n<ARC>\r\n",
                       "\xEF\xBB\xBF忍者\r\n海盗\r\n");
    }
    QTemporaryDir m_dir;
    QString m_exe, m_ini;
    TGameConfig m_config;
};

TEST_F(GameImportTest, ImportsRecordsTheGameAndSaves)
{
    WriteGameFiles();
    const TImportResult result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::Imported);
    EXPECT_EQ(result.message, u"导入游戏设置完成！！！"_s);
    EXPECT_EQ(m_config.GameFile, m_exe);

    const QByteArray saved = ReadBytes(m_ini);
    // Byte for byte, this also fixes the order of keys. SKI keeps its DisplayName first and gets
    // the missing keys after it, while the new ARC section starts with FullName. GameFile and
    // ThemesName go after the key that [Config] already had.
    EXPECT_EQ(saved, ("[Config]\nGenresName=SKI,ARC\nGameFile=" + m_exe.toUtf8()
                      + "\nThemesName=忍者,海盗\n[SKI]\nDisplayName=滑雪\nFullName=\nCustomer=\n"
                        "MinorGenres=\nScheme=\nThemes=忍者\n[ARC]\nFullName=\nDisplayName=\n"
                        "Customer=\nMinorGenres=\nScheme=\nThemes=忍者,海盗\n"));

    // A second import from the same game gives the same file.
    TGameConfig again = LoadedTable(m_ini);
    // The table is read back from the saved file first, so this covers the whole round trip: a key
    // that loading lost or saving doubled would show as different bytes.
    ImportFromGame(m_exe, m_ini, again);
    EXPECT_EQ(ReadBytes(m_ini), saved);
}

TEST_F(GameImportTest, AMissingTopicFileIsNamedAndNothingChanges)
{
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    // GameTopicFiles gives both paths even though neither file exists yet, which is what lets a
    // message name the missing one.
    const QString fit = GameTopicFiles(m_exe).fit;
    const QString names = GameTopicFiles(m_exe).names;

    // Both files are missing here, and the fit file is the one reported: it is checked first.
    TImportResult result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::FitFileMissing);
    EXPECT_EQ(result.message, u"加载题材设置文件错误，\""_s + fit + u"\"文件不存在！"_s);

    // With the fit file in place the next import gets past the first check and stops at the names
    // file. A fit file on its own must not change the table either.
    WriteFileAt(fit, "<SKI>");
    result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::NamesFileMissing);
    EXPECT_EQ(result.message, u"加载题材名称文件错误，\""_s + names + u"\"文件不存在！"_s);

    EXPECT_EQ(m_config, config);
    EXPECT_EQ(ReadBytes(m_ini), before);
}

TEST_F(GameImportTest, ADamagedTopicFileIsRefusedNamingItsLineAndNothingChanges)
{
    const TGameTopicFiles files = GameTopicFiles(m_exe);
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    const struct {
        const char *name;
        QString file;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"a NUL in the fit file", files.fit, QByteArray("<SKI>\n<ARC>\0<SKI>\n", 18),
         u"The file \"%1\" holds a NUL character in line 2; no text file of the game holds one"_s
             .arg(files.fit)},
        {"a names file neither UTF-8 nor GB18030", files.names, "\xC8\xCC\xD5\xDF\nab\x80\n",
         u"The file \"%1\" is neither UTF-8 nor GB18030 text: line 2 holds bytes that are not "
         "valid GB18030"_s.arg(files.names)},
        // Either would empty every topic list and call that a success.
        {"an empty fit file", files.fit, "",
         u"读取游戏文件出错：“%1”中没有任何主题"_s.arg(QDir::toNativeSeparators(files.fit))},
        {"a fit file of a byte-order mark and blank lines", files.fit, "\xEF\xBB\xBF\r\n \r\n",
         u"读取游戏文件出错：“%1”中没有任何主题"_s.arg(QDir::toNativeSeparators(files.fit))},
        {"an empty names file", files.names, "",
         u"读取游戏文件出错：“%1”中没有任何主题"_s.arg(QDir::toNativeSeparators(files.names))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written afresh on each pass, which undoes the damage of the case before
        // and leaves one bad file at a time.
        WriteGameFiles();
        WriteBytes(c.file, c.bytes);
        EXPECT_EQ(FailureTextOf([&] { ImportFromGame(m_exe, m_ini, m_config); }), c.error);
        EXPECT_EQ(m_config, config);
        EXPECT_EQ(ReadBytes(m_ini), before);
    }
}

TEST_F(GameImportTest, APreviewTellsWhatTheImportWouldChangeAndChangesNothing)
{
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    TImportResult preview = PreviewImport(m_exe, m_config);
    EXPECT_EQ(preview.outcome, TImportOutcome::FitFileMissing);
    // This import is refused as well, so the table is still untouched for the successful preview
    // that follows.
    EXPECT_EQ(preview.message, ImportFromGame(m_exe, m_ini, m_config).message);

    WriteGameFiles();
    preview = PreviewImport(m_exe, m_config);
    EXPECT_EQ(preview.outcome, TImportOutcome::Imported);
    // A preview that could go ahead has no message; the text about a completed import belongs to
    // ImportFromGame.
    EXPECT_EQ(preview.message, QString());
    EXPECT_TRUE(preview.changesTopics);
    EXPECT_EQ(m_config, config);
    EXPECT_EQ(ReadBytes(m_ini), before);

    // What the import then does, the preview said.
    const TImportResult imported = ImportFromGame(m_exe, m_ini, m_config);
    // The preview was taken before the import changed the table, so equal summaries mean that both
    // compared the same old and new lists.
    EXPECT_EQ(preview.summary, imported.summary);
    EXPECT_EQ(ImportSummaryLines(preview.summary).front(), u"topics\t2"_s);
    // The table now holds the game's lists, so a preview of the same files finds nothing to
    // change.
    EXPECT_FALSE(PreviewImport(m_exe, m_config).changesTopics);

    // A topic that only changed its letter case is a change of the lists, though
    // the summary, which compares as the lists do, names no topic.
    WriteBytes(GameTopicFiles(m_exe).names, "忍者\nPirates\n");
    // Puts "Pirates" into the table, so that the next preview differs from it by the case of one
    // letter.
    ImportFromGame(m_exe, m_ini, m_config);
    WriteBytes(GameTopicFiles(m_exe).names, "忍者\npirates\n");
    preview = PreviewImport(m_exe, m_config);
    EXPECT_TRUE(preview.changesTopics);
    // No added or removed line appears, so changesTopics cannot be worked out from the summary.
    // The line about English names is absent from the language test below, which writes an EN
    // names file.
    EXPECT_EQ(ImportSummaryLines(preview.summary),
              (QStringList{u"topics\t2"_s, MissingEnglishLine(m_exe)}));
}

// A game's language folders as a player's disk may spell them.
class GameLanguagesTest : public TFolderTest {
protected:
    void SetUp() override
    {
        m_exe = Write(u"game/MadGamesTycoon.exe"_s, "MZ");
        // The last path ends in "/x", which makes Themes_GE.txt a folder with a file inside. The
        // other folders mix letter cases in their own names and in their files' names.
        for (const QString &file :
             {u"ThemesFit.txt"_s, u"cn/Themes_CN.txt"_s, u"EN/themes_en.txt"_s,
              u"Fr/THEMES_FR.TXT"_s, u"de/Themes_FR.txt"_s, u"ge/Themes_GE.txt/x"_s})
            Write(u"game/MadGamesTycoon_Data/Text/"_s + file, "x\n");
    }
    // A path inside the game's folder of texts, as GameTopicFiles gives it.
    QString InText(const QString &relative) const
    {
        // GameTopicFiles gives native separators, so the expected path has to be converted before
        // the two can be equal.
        return QDir::toNativeSeparators(GameTextFolder(m_exe) + u'/' + relative);
    }
    QString m_exe;
};

TEST_F(GameLanguagesTest, TheLanguagesAreTheFoldersThatHoldTheirNamesFile)
{
    // Not de, whose file is another language's, nor ge, whose "file" is a folder.
    const QStringList languages{u"cn"_s, u"EN"_s, u"Fr"_s};
    // The order ignores letter case: by character code, EN and Fr would come before cn. The names
    // keep the spelling of the folders on disk.
    EXPECT_EQ(GameTopicLanguages(m_exe), languages);

    // A disk that tells letter case apart may hold one language twice: it is listed once.
    Write(u"game/MadGamesTycoon_Data/Text/en/Themes_EN.txt"_s, "x\n");
    EXPECT_EQ(GameTopicLanguages(m_exe), languages);

    // A game folder that does not exist gives an empty list, not an error.
    EXPECT_EQ(GameTopicLanguages(m_dir.filePath(u"none/MadGamesTycoon.exe"_s)), QStringList());
}

TEST_F(GameLanguagesTest, ANamesFileIsFoundInAnyLetterCase)
{
    // Chinese now has two folders, cn and Cn. Asking for "cn" finds the game's own spelling.
    // Asking for "CN" matches neither exactly, so the first in name order wins: Cn, because
    // capitals sort before small letters.
    Write(u"game/MadGamesTycoon_Data/Text/Cn/Themes_cn.txt"_s, "x\n");
    const struct {
        const char *name;
        QString lang;
        QString names; // inside the folder of texts
    } cases[] = {
        {"as the game spells it, before any other spelling", u"cn"_s, u"cn/Themes_CN.txt"_s},
        {"by default, the game's own", {}, u"cn/Themes_CN.txt"_s},
        {"another spelling, first in name order", u"CN"_s, u"Cn/Themes_cn.txt"_s},
        {"folder and file in other letter cases", u"en"_s, u"EN/themes_en.txt"_s},
        {"the language in a third", u"fR"_s, u"Fr/THEMES_FR.TXT"_s},
        {"a folder without it: as the game would spell it", u"de"_s, u"de/Themes_DE.txt"_s},
        {"no such folder", u"jp"_s, u"jp/Themes_JP.txt"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A null language stands for the call without that argument, so the default is tested
        // through the signature callers use.
        const TGameTopicFiles files =
            c.lang.isNull() ? GameTopicFiles(m_exe) : GameTopicFiles(m_exe, c.lang);
        EXPECT_EQ(files.names, InText(c.names));
        // The fit file is shared by the languages, so its path stays the same whatever language is
        // asked for.
        EXPECT_EQ(files.fit, InText(u"ThemesFit.txt"_s));
    }
}

TEST_F(GameLanguagesTest, AProgramInAnotherLanguageImportsEnglishNamesUnlessTheTableChose)
{
    TGameConfig chosen;
    chosen.ThemesLanguage = u"cn"_s;
    const QString chineseOnly = Write(u"old/MadGamesTycoon.exe"_s, "MZ");
    Write(u"old/MadGamesTycoon_Data/Text/cn/Themes_CN.txt"_s, "x\n");
    // An empty expected language means that the import is told none and goes by the table. A
    // recorded choice outranks the interface language: with "cn" in the table, an English
    // interface still gives empty. Where English is picked, the answer is the folder's spelling,
    // EN, not the interface's "en".
    const struct {
        const char *name;
        TGameConfig table;
        QString game, interface, names;
    } cases[] = {
        {"in Chinese, the table's own", {}, m_exe, u"zh_CN"_s, {}},
        {"in English, English as the disk spells it", {}, m_exe, u"en"_s, u"EN"_s},
        {"a language the table recorded stays", chosen, m_exe, u"en"_s, {}},
        {"a game without English names: the table's own", {}, chineseOnly, u"en"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NamesLanguageToImport(c.table, c.game, c.interface), c.names);
    }
}

TEST_F(GameImportTest, ANamesLanguageChosenIsRecordedAndImportedUntilAnotherIs)
{
    WriteGameFiles();
    WriteFileAt(GameTextFolder(m_exe) + u"/EN/themes_en.txt"_s, "Ninja\nPirates\n");
    ImportFromGame(m_exe, m_ini, m_config);
    // An import that was given no language records none, so the table still counts as not having
    // chosen.
    EXPECT_EQ(m_config.ThemesLanguage, QString());

    // Switching the language is an import like another: the old names go, the new come.
    TImportResult result = ImportFromGame(m_exe, m_ini, m_config, u"en"_s);
    EXPECT_EQ(result.outcome, TImportOutcome::Imported);
    // The fit file is the same for both languages, so the new names take over the old ones' lines:
    // SKI swaps one name (+1, -1) and ARC swaps two (+2, -2).
    EXPECT_EQ(
        ImportSummaryLines(result.summary),
        (QStringList{u"topics\t2"_s, u"added\tNinja"_s, u"added\tPirates"_s, u"removed\t忍者"_s,
                     u"removed\t海盗"_s, u"changed\tSKI\t+1\t-1"_s, u"changed\tARC\t+2\t-2"_s}));
    // The language is recorded as the caller spelled it, though the folder on disk is EN.
    EXPECT_EQ(m_config.ThemesLanguage, u"en"_s);
    EXPECT_EQ(LoadedTable(m_ini), m_config);
    EXPECT_TRUE(ReadBytes(m_ini).contains("\nThemesLanguage=en\n"));

    // An import that names no language reads the table's.
    result = PreviewImport(m_exe, m_config);
    // Had the preview read the Chinese names instead, the summary would list them as added and the
    // English ones as removed.
    EXPECT_EQ(ImportSummaryLines(result.summary), QStringList{u"topics\t2"_s});
    EXPECT_FALSE(result.changesTopics);

    // A language the game lacks is its missing names file; nothing changes. A path
    // is no language, even where a file stands as it would spell it.
    WriteFileAt(GameTextFolder(m_exe) + u"/../Themes_...txt"_s, "Ninja\n");
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    for (const QString &lang : {u"jp"_s, u".."_s}) {
        SCOPED_TRACE(lang.toStdString());
        result = ImportFromGame(m_exe, m_ini, m_config, lang);
        EXPECT_EQ(result.outcome, TImportOutcome::NamesFileMissing);
        EXPECT_EQ(result.message, u"加载题材名称文件错误，\""_s + GameTopicFiles(m_exe, lang).names
                                      + u"\"文件不存在！"_s);
        // The refused language must not be recorded either: the table still says "en".
        EXPECT_EQ(m_config, config);
        EXPECT_EQ(ReadBytes(m_ini), before);
    }
    EXPECT_TRUE(GameTopicFiles(m_exe, u"jp"_s).names.endsWith(u"jp/Themes_JP.txt"_s));
}

TEST_F(GameImportTest, AFailedSaveKeepsTheNewDataInMemory)
{
    WriteGameFiles();
    // The folder "missing" is never created, so the settings file cannot be written there.
    const QString unwritable = m_dir.filePath(u"missing/Ludomatch.ini"_s);
    EXPECT_THROW(ImportFromGame(m_exe, unwritable, m_config), LudoError);
    // The table is updated before the save, so an error from ImportFromGame does not by itself
    // mean that the table is unchanged. Refused game files leave it alone; a failed save does not.
    EXPECT_EQ(m_config.ThemesName, u"忍者,海盗"_s);
    EXPECT_EQ(m_config.GameFile, m_exe);
}

// Genres `from` to `to` - 1, each a block of four lines.
QByteArray GenreBlocks(int from, int to)
{
    QByteArray blocks;
    for (int id = from; id < to; ++id)
        blocks += "[ID]" + QByteArray::number(id) + "\n[NAME EN]Genre " + QByteArray::number(id)
                  + "\n[NAME CH]类型\n\n";
    return blocks;
}

// The line after `text`.
qsizetype LineAfter(const QByteArray &text)
{
    // Counts line feeds, so text that stops in mid-line gives the number of that line. Five genre
    // blocks and a NUL hold 20 line feeds, which gives 21, the line the NUL stands on.
    return text.count('\n') + 1;
}

using Game2GenresFileTest = TFolderTest;

TEST_F(Game2GenresFileTest, ADamagedGenresFileIsRefusedNamingItsLineAndNothingChanges)
{
    const QString exe = MakeGame2Folder(m_dir.filePath(u"game"_s), GenreBlocks(0, 20),
                                        {{u"EN"_s, "Ninja <0><19>\n"}, {u"CH"_s, "忍者\n"}});
    const QString genres = GameTextFolder(exe) + u"/DATA/Genres.txt"_s;
    const QString ini = m_dir.filePath(u"Ludomatch.ini"_s);
    TGameConfig config = LoadedTable(ini);
    // A good import comes first, so the refusals below are checked against a table that holds 20
    // genres and would show a loss.
    ASSERT_EQ(ImportFromGame(exe, ini, config).outcome, TImportOutcome::Imported);
    ASSERT_EQ(config.GameGenres.size(), 20);
    const QByteArray saved = ReadBytes(ini);
    const TGameConfig table = config;

    // High bytes on one line, such as no text of UTF-8 or GB18030 holds.
    QByteArray noise(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(1976);
    for (char &byte : noise)
        byte = static_cast<char>(random.bounded(0x80, 0xFE));
    const QByteArray withNul = GenreBlocks(0, 5) + '\0';
    const QByteArray beforeFalseUtf8 = GenreBlocks(0, 10);
    // The byte 0xFF never occurs in UTF-8. Because the file starts with a UTF-8 mark, the message
    // speaks of broken UTF-8 and not of GB18030. Ten blocks come before it, so the line named is
    // 41; the mark adds no line.
    const struct {
        const char *name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"a NUL after genre 4", withNul + GenreBlocks(5, 20),
         u"The file \"%1\" holds a NUL character in line %2; no text file of the game holds one"_s
             .arg(genres)
             .arg(LineAfter(withNul))},
        {"bytes not UTF-8 after a UTF-8 mark",
         "\xEF\xBB\xBF" + beforeFalseUtf8 + "[NAME EN]\xFF\n" + GenreBlocks(10, 20),
         u"The file \"%1\" is marked as UTF-8 but is not valid UTF-8 in line %2"_s.arg(genres).arg(
             LineAfter(beforeFalseUtf8))},
        {"no genre block: no [ID], or none that is a number",
         "[NAME EN]Lost\n\n[ID]x\n[NAME EN]Nameless\n",
         u"读取游戏文件出错：“%1”中没有任何类型（没有一个带数字 [ID] 的类型块）"_s.arg(genres)},
        {"random bytes", noise,
         u"The file \"%1\" is neither UTF-8 nor GB18030 text: line 1 holds bytes that are not "
         "valid GB18030"_s.arg(genres)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(genres, c.bytes);
        EXPECT_EQ(FailureTextOf([&] { ImportFromGame(exe, ini, config); }), c.error);
        // The same table goes through all the cases, so a change made by one refusal would also
        // fail the cases after it.
        EXPECT_EQ(config, table);
        EXPECT_EQ(ReadBytes(ini), saved);
    }
}

// The second game's topic names in the names language, emptied: the import
// would fall back to English names under a table that says Chinese.
TEST_F(Game2GenresFileTest, AnEmptyNamesFileIsRefusedAndNothingChanges)
{
    const QString exe = MakeGame2Folder(m_dir.filePath(u"game"_s), GenreBlocks(0, 3),
                                        {{u"EN"_s, "Ninja <0><2>\n"}, {u"CH"_s, "忍者\n"}});
    const QString ini = m_dir.filePath(u"Ludomatch.ini"_s);
    TGameConfig config = LoadedTable(ini);
    ASSERT_EQ(ImportFromGame(exe, ini, config).outcome, TImportOutcome::Imported);
    const QByteArray saved = ReadBytes(ini);
    const QString names = GameTextFolder(exe) + u"/CH/Themes_CH.txt"_s;
    // The mark leaves a file of three bytes without a single name, so a test for a size of zero
    // would miss it.
    WriteBytes(names, "\xEF\xBB\xBF");
    EXPECT_EQ(FailureTextOf([&] { ImportFromGame(exe, ini, config); }),
              u"读取游戏文件出错：“%1”中没有任何主题"_s.arg(QDir::toNativeSeparators(names)));
    EXPECT_EQ(ReadBytes(ini), saved);
}

#ifdef LUDOMATCH_POSIX_FILES
// Found in another letter case than the game's own, what stands at a game file's
// path is named as what it is, as at the game's spelling.
TEST_F(GameImportTest, AFifoInAnotherLetterCaseIsNamedAsOne)
{
    WriteGameFiles();
    // Renames the folder cn to CN, so the names file can be found only by a search that ignores
    // letter case.
    const QString folder = QFileInfo(GameTopicFiles(m_exe).names).absolutePath();
    const QString other = QFileInfo(folder).absolutePath() + u"/CN"_s;
    ASSERT_TRUE(QDir().rename(folder, other));
    const QString fifo = other + u"/Themes_CN.txt"_s;
    ASSERT_TRUE(QFile::remove(fifo));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The import
    // has to find out what stands at the path before it opens it, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QByteArray before = ReadBytes(m_ini);
    // The message must give the path as found, with CN, not the spelling the game uses.
    EXPECT_EQ(FailureTextOf([&] { ImportFromGame(m_exe, m_ini, m_config); }),
              u"读取游戏文件出错：“%1”是命名管道（FIFO），不是普通文件"_s.arg(
                  QDir::toNativeSeparators(fifo)));
    EXPECT_EQ(ReadBytes(m_ini), before);
}
#endif

// What a test puts where a game file should be, and what the import then says
// of that path (%1).
enum class TStandIn { Folder, Fifo, LinkLoop, Unreadable };
struct TStandInCase {
    const char *name;
    TStandIn standIn;
    // A UTF-16 literal that QString::fromUtf16 turns into text when the test runs; %1 then becomes
    // the native path.
    const char16_t *says;

    // GoogleTest finds this function through the argument's type and prints the name; without it,
    // a failure would show the struct's raw bytes.
    friend void PrintTo(const TStandInCase &c, std::ostream *os) { *os << c.name; }
};
const TStandInCase kStandIns[] = {
    {"Folder", TStandIn::Folder, u"读取游戏文件出错：“%1”是文件夹，不是文件"},
#ifdef LUDOMATCH_POSIX_FILES // the portable file code cannot tell these from others
    {"Fifo", TStandIn::Fifo, u"读取游戏文件出错：“%1”是命名管道（FIFO），不是普通文件"},
    {"LinkLoop", TStandIn::LinkLoop, u"读取游戏文件出错：“%1”是绕成环的符号链接，指不到任何文件"},
#endif
    {"Unreadable", TStandIn::Unreadable, u"读取游戏文件出错：没有读取“%1”的权限"},
};

// Game files in the folder of texts, each of a game where the import tries it.
struct TGameFilePlace {
    const char *name;
    // Chooses which game MakeGame builds, and so which set of files the import goes through.
    bool secondGame;
    const char *file;

    friend void PrintTo(const TGameFilePlace &p, std::ostream *os) { *os << p.file; }
};
const TGameFilePlace kGameFilePlaces[] = {
    {"Genres", true, "DATA/Genres.txt"},
    // Tried once EN/Themes_EN.txt proves to carry no fit tags.
    {"GermanTopics", true, "GE/Themes_GE.txt"},
    {"FirstGameNames", false, "cn/Themes_CN.txt"},
};

class GameFilePathTest
    : public TFolderTest,
      public ::testing::WithParamInterface<std::tuple<TGameFilePlace, TStandInCase>> {
protected:
    QString MakeGame(bool secondGame)
    {
        const QString folder = m_dir.filePath(u"game"_s);
        if (!secondGame)
            return MakeGameFolder(folder, "<SKI>\n", "忍者\n");
        // The EN file has a name but no tags, while GE carries <0>, so the import has to go on to
        // GE for the fit. With tags in EN, the GermanTopics rows might never reach the path they
        // spoil.
        return MakeGame2Folder(
            folder, "[ID]0\n[NAME EN]Skiing\n",
            {{u"EN"_s, "Ninja\n"}, {u"GE"_s, "Ninja <0>\n"}, {u"CH"_s, "忍者\n"}});
    }
    // The ASSERT macros return from the function they stand in, which therefore has to return
    // void.
    static void PutAt(const QString &path, TStandIn standIn)
    {
        // Removing must succeed, which also proves that the path is one MakeGame really wrote and
        // not a misspelled place.
        ASSERT_TRUE(QFile::remove(path));
        const QByteArray name = QFile::encodeName(path);
        switch (standIn) {
        case TStandIn::Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case TStandIn::Fifo:
#ifdef LUDOMATCH_POSIX_FILES
            ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
#endif
            break;
        case TStandIn::LinkLoop:
            // The link's target is its own path, so following it never arrives at a file.
            ASSERT_TRUE(QFile::link(path, path));
            break;
        case TStandIn::Unreadable:
            // The content goes in before the read permission is taken away, so the permission is
            // what stops the import.
            WriteBytes(path, "x\n");
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
            break;
        }
    }
};

TEST_P(GameFilePathTest, WhatIsNoFileIsNamedAtThePathTriedAndNothingChanges)
{
    const auto &[place, standIn] = GetParam();
#ifdef Q_OS_UNIX
    if (standIn.standIn == TStandIn::Unreadable && ::geteuid() == 0)
        GTEST_SKIP() << "running as root, whom no permission stops from reading a file";
#endif
    const QString exe = MakeGame(place.secondGame);
    const QString path = GameTextFolder(exe) + u'/' + QString::fromLatin1(place.file);
    PutAt(path, standIn.standIn);
    const QString ini = m_dir.filePath(u"Ludomatch.ini"_s);
    const QByteArray before = "[Config]\nGenresName=SKI\n";
    WriteBytes(ini, before);
    TGameConfig config = LoadedTable(ini);
    const TGameConfig table = config;
    EXPECT_EQ(FailureTextOf([&] { ImportFromGame(exe, ini, config); }),
              QString::fromUtf16(standIn.says).arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(config, table);
    EXPECT_EQ(ReadBytes(ini), before);
}

INSTANTIATE_TEST_SUITE_P(GameFiles, GameFilePathTest,
                         ::testing::Combine(::testing::ValuesIn(kGameFilePlaces),
                                            ::testing::ValuesIn(kStandIns)),
                         [](const auto &row) {
                             // The two names make test names such as Genres_Folder. GoogleTest
                             // accepts only letters, digits and underscores there, and no
                             // duplicates, so new rows need names of that kind.
                             return std::string(std::get<0>(row.param).name) + '_'
                                    + std::get<1>(row.param).name;
                         });

} // namespace
