// Inputs far beyond any real game: the program finishes or refuses with a clear
// error, within the machine's memory.
#include "GameImport.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TestSupport.h"
#include "TextCodec.h"
#include "TextFile.h"
#include "TopicImport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Only the codes are filled in. An import needs them to match the tokens of a fit line, and every
// other field starts empty, so whatever a test finds there came from the import.
TGameConfig TwoGenres()
{
    TGameConfig config;
    for (const char16_t *code : {u"SKI", u"ARC"}) {
        TGameGenresData genre;
        genre.GenresName = QString::fromUtf16(code);
        config.GameGenres.append(genre);
    }
    return config;
}

// googletest builds a new fixture for each test, so each one works in a folder of its own, which
// goes away with m_dir.
class ScaleTest : public ::testing::Test {
protected:
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(ScaleTest, AFitFileOf200MegabytesIsRefused)
{
    QFile big(Path(u"fit.txt"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Growing the file with resize gives it 209,715,200 bytes without the test holding a buffer of
    // that size.
    ASSERT_TRUE(big.resize(200 * 1024 * 1024));
    big.close();
    WriteBytes(Path(u"names.txt"_s), "a\n");

    TGameConfig config = TwoGenres();
    const TGameConfig before = config;
    try {
        ImportGameThemes(Path(u"fit.txt"_s), Path(u"names.txt"_s), config);
        FAIL() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(Path(u"fit.txt"_s)));
        EXPECT_TRUE(e.text().contains(u"too large"_s));
    }
    EXPECT_EQ(config, before);
}

TEST_F(ScaleTest, AnImportWhoseTableTheSettingsFileCouldNotHoldChangesNothing)
{
    // Each input within its own limit, but names of 31 Chinese characters that
    // fit two genres each stand in the file three times, past what a load reads.
    const QString game = Path(u"game/MadGamesTycoon.exe"_s);
    const TGameTopicFiles files = GameTopicFiles(game);
    constexpr int kTopics = 1'000'000;
    // Indexed by digit value, so topic 42, padded to 0000000042, ends in eight 〇 and then 四二. The
    // padding keeps every name at 21 + 10 = 31 characters and makes each one different.
    const QString digits = u"〇一二三四五六七八九"_s;
    QString names;
    names.reserve(kTopics * 32);
    for (int t = 0; t < kTopics; ++t) {
        names += u"一个名字相当长的游戏题材用来试验导入的上限"_s; // 21 characters
        for (const QChar d : QString::number(t).rightJustified(10, u'0'))
            names += digits[d.digitValue()];
        names += u'\n';
    }
    const QByteArray utf16 = "\xFF\xFE" + EncodeText(names, TTextEncoding::Utf16LE);
    // With its line end a name takes 32 UTF-16 units, so the file has 64,000,002 bytes with the
    // mark. If this were over the limit for text files, the import would stop there and the size
    // of the table would go untested.
    ASSERT_LE(utf16.size(), kMaxTextFileBytes);
    // One fit line per name. Each topic fits both genres, so it belongs in the list of all topics
    // and in the list of each genre.
    MakeGameFolder(Path(u"game"_s), QByteArray("<SKI><ARC>\n").repeated(kTopics), utf16);

    const QString ini = Path(u"Ludomatch.ini"_s);
    const QByteArray original = "[Config]\nGenresName=SKI,ARC\n";
    WriteBytes(ini, original);
    TGameConfig config = LoadedTable(ini);
    const TGameConfig before = config;
    try {
        ImportFromGame(game, ini, config);
        FAIL() << "imported";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(u"would grow to"_s)) << e.what();
    }
    EXPECT_EQ(config, before);
    // The refusal has to come before the settings file is touched, not just before the table in
    // memory changes.
    EXPECT_EQ(ReadBytes(ini), original);
}

TEST_F(ScaleTest, ASingleLineOfTenMegabytes)
{
    // As a fit line: two million tokens for one topic.
    QByteArray line;
    // Nine bytes a round, so the loop stops after 1,165,085 rounds at 10,485,765 bytes. No genre
    // of the table has the code xx.
    while (line.size() < 10 * 1024 * 1024)
        line += "<SKI><xx>";
    WriteBytes(Path(u"fit.txt"_s), line + "\n<ARC>\n");
    WriteBytes(Path(u"names.txt"_s), "a\nb\n");
    TGameConfig config = TwoGenres();
    ImportGameThemes(Path(u"fit.txt"_s), Path(u"names.txt"_s), config);
    // The topic "a" is listed once for each <SKI>, repeats included: n letters and n - 1 commas
    // between them make 2n - 1 characters.
    EXPECT_EQ(config.GameGenres[0].Themes.size(), line.count("<SKI>") * 2 - 1);
    EXPECT_EQ(config.GameGenres[1].Themes, u"b"_s);

    // As the name of that topic: the topic would be listed millions of times over.
    WriteBytes(Path(u"names.txt"_s), QByteArray(10 * 1024 * 1024, 'n') + "\nb\n");
    // The import above filled the topic lists, so this one starts from a new table.
    config = TwoGenres();
    const TGameConfig before = config;
    EXPECT_THROW(ImportGameThemes(Path(u"fit.txt"_s), Path(u"names.txt"_s), config), LudoError);
    EXPECT_EQ(config, before);

    // As a value of the settings file.
    const QString themes = QString(10 * 1024 * 1024, u'题');
    WriteBytes(Path(u"Ludomatch.ini"_s),
               "[Config]\nGenresName=SKI\nThemesName=" + themes.toUtf8() + '\n');
    TGameConfig loaded = LoadedTable(Path(u"Ludomatch.ini"_s));
    EXPECT_EQ(loaded.ThemesName.size(), themes.size());
    SaveGameConfig(Path(u"Ludomatch.ini"_s), loaded);
    EXPECT_EQ(LoadedTable(Path(u"Ludomatch.ini"_s)), loaded);
}

TEST_F(ScaleTest, ASettingsFileOf50MegabytesLoadsAndSaves)
{
    QByteArray ini = "[Config]\nGenresName=";
    for (int g = 0; g < 200; ++g)
        ini += QByteArray(g ? ",G" : "G") + QByteArray::number(g);
    ini += '\n';
    const QByteArray note = QByteArray(60, 'x');
    // A section takes about 69 KB, so some 760 are needed and g starts again after G399. The file
    // thus holds sections that GenresName does not list as well as second sections for codes it
    // does.
    for (int g = 0; ini.size() < 50 * 1024 * 1024; g = (g + 1) % 400) {
        ini += "[G" + QByteArray::number(g) + "]\nDisplayName=类型" + QByteArray::number(g) + '\n';
        for (int k = 0; k < 1000; ++k)
            ini += "Note" + QByteArray::number(k) + '=' + note + '\n';
    }
    const QString path = Path(u"Ludomatch.ini"_s);
    WriteBytes(path, ini);

    TGameConfig config;
    TGenresList list;
    LoadGameConfig(path, config, list);
    ASSERT_EQ(list.Count(), 200);
    EXPECT_EQ(list.Entry(199), u"G199=类型199"_s);
    SaveGameConfig(path, config);
    const QByteArray saved = ReadBytes(path);
    // The keys it owns are added to the first sections; the lines after them stay.
    EXPECT_TRUE(saved.startsWith("[Config]\nGenresName=G0,G1,"));
    // 64 KiB is less than one section, so this compares lines within the last one, far behind
    // anything the save adds.
    EXPECT_TRUE(saved.endsWith(ini.last(64 * 1024)));
    EXPECT_GT(saved.size(), ini.size());
}

TEST_F(ScaleTest, ASettingsFileBeyondAnyTableIsRefused)
{
    const QString path = Path(u"Ludomatch.ini"_s);
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest file that must be refused.
    ASSERT_TRUE(big.resize(kMaxSettingsFileBytes + 1));
    big.close();
    TGameConfig config;
    TGenresList list;
    EXPECT_THROW(LoadGameConfig(path, config, list), LudoError);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(SaveGameConfig(path, config), LudoError);
    EXPECT_EQ(QFileInfo(path).size(), kMaxSettingsFileBytes + 1) << "the file is left alone";
}

} // namespace
