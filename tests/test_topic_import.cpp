#include "GameImport.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "Staple.h"
#include "TestSupport.h"
#include "TextCodec.h"
#include "TopicImport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(EnclosedStrings, CutsPairsAndKeepsTheRemainder)
{
    const struct {
        const char *name;
        QString text;
        QStringList pieces;
    } cases[] = {
        {"pairs", u"<SKI><ARC>"_s, {u"SKI"_s, u"ARC"_s}},
        {"text before is dropped, after is kept", u"x<SKI>y"_s, {u"SKI"_s, u"y"_s}},
        {"no brackets", u"SKI"_s, {u"SKI"_s}},
        {"an unclosed bracket gives what follows it", u"a<b"_s, {u"b"_s}},
        {"a closing bracket first ends an empty piece", u"a>b<c>"_s, {QString(), u"c"_s}},
        {"an unclosed bracket at the end gives an empty piece", u"<SKI><"_s, {u"SKI"_s, QString()}},
        {"a closing bracket alone", u"a>b"_s, {u"a>b"_s}},
        {"the first opening bracket counts", u"<<SKI>"_s, {u"<SKI"_s}},
        {"empty text", QString(), {}},
        {"empty brackets", u"<>"_s, {QString()}},
        {"blanks inside are kept", u"< SKI >"_s, {u" SKI "_s}},
        {"several closings in a row", u"<a>>><b>"_s, {u"a"_s, QString(), QString(), u"b"_s}},
    };
    QStringList list{u"stale"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GetEnclosedStrings(c.text, u'<', u'>', list);
        EXPECT_EQ(list, c.pieces);
    }
}

class FileTest : public ::testing::Test {
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteBytes(path, bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(FileTest, ReadsLinesInEveryEncoding)
{
    const QString chinese = u"忍者"_s;
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + chinese.toUtf8() + "\nb", {chinese, u"b"_s}},
        {"UTF-8 without a mark", chinese.toUtf8() + "\r\nb", {chinese, u"b"_s}},
        {"UTF-16 LE",
         "\xFF\xFE" + EncodeText(u"忍者\r\nb\r\n", TTextEncoding::Utf16LE),
         {chinese, u"b"_s}},
        {"UTF-16 BE",
         "\xFE\xFF" + EncodeText(u"忍者\nb", TTextEncoding::Utf16BE),
         {chinese, u"b"_s}},
        {"GB18030 without a mark", "\xC8\xCC\xD5\xDF\nb", {chinese, u"b"_s}},
        {"a cut-off UTF-8 sequence is read as GB18030", "ab\xE5\xBF", {u"ab蹇"_s}},
        {"CR LF is one break", "a\r\nb\n", {u"a"_s, u"b"_s}},
        {"LF CR is two breaks", "a\n\rb", {u"a"_s, QString(), u"b"_s}},
        {"a lone CR breaks", "a\rb", {u"a"_s, u"b"_s}},
        {"a final break adds no line", "a\n\n", {u"a"_s, QString()}},
        {"a NUL ends the text", QByteArray("a\nb\0c\nd", 7), {u"a"_s, u"b"_s}},
        {"empty", "", {}},
        {"a mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadTextLines(Write(u"t.txt"_s, c.bytes)), c.lines);
    }
}

TEST_F(FileTest, ReadingFailsOnAMissingFileAndOnFalseUtf8)
{
    const QString missing = m_dir.filePath(u"none.txt"_s);
    try {
        ReadTextLines(missing);
        ADD_FAILURE() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().startsWith(u"Cannot open file \""_s + missing + u"\". "_s));
        EXPECT_FALSE(e.text().endsWith(u'.'));
        EXPECT_GT(e.text().size(), missing.size() + 20) << "the system's reason follows";
    }
    const QString bad = Write(u"bad.txt"_s, "\xEF\xBB\xBFok\n\xFF\xFE");
    try {
        ReadTextLines(bad);
        ADD_FAILURE() << "no error";
    } catch (const LudoError &e) {
        EXPECT_TRUE(e.text().contains(bad));
    }
}

struct Genre {
    QString code;
    QString themes;
};

TGameConfig TableOf(std::initializer_list<Genre> genres)
{
    TGameConfig config;
    config.GameFile = u"old.exe"_s;
    config.ThemesName = u"old"_s;
    for (const Genre &g : genres) {
        TGameGenresData data;
        data.GenresName = g.code;
        data.DisplayName = g.code + u"名"_s;
        data.Themes = g.themes;
        config.GameGenres.append(data);
        config.GenresName += g.code + u',';
    }
    return config;
}

QStringList ThemesOf(const TGameConfig &config)
{
    QStringList themes;
    for (const TGameGenresData &g : config.GameGenres)
        themes.append(g.Themes);
    return themes;
}

TEST_F(FileTest, ImportCollectsTopicsByTheFitFile)
{
    const struct {
        const char *name;
        QByteArray fit;
        QByteArray names;
        QStringList themes; // of SKI, ARC, RPG
        QString themesName;
    } cases[] = {
        {"tokens ignore letter case",
         "<SKI><ARC>\n<arc>\n",
         "Ninja\nPirates\n",
         {u"Ninja"_s, u"Ninja,Pirates"_s, QString()},
         u"Ninja,Pirates"_s},
        {"a blank fit line still names its topic",
         "<SKI>\n   \n<SKI>",
         "a\nb\nc",
         {u"a,c"_s, QString(), QString()},
         u"a,b,c"_s},
        {"fit lines beyond the names add nothing",
         "<SKI>\n<SKI>\n<ARC>",
         "a\nb",
         {u"a,b"_s, QString(), QString()},
         u"a,b"_s},
        {"names beyond the fit lines are unused",
         "<RPG>",
         "a\nb\nc",
         {QString(), QString(), u"a"_s},
         u"a"_s},
        {"blanks inside brackets name no genre, a bare code does",
         "< SKI >\nSKI\n  <RPG>x  ",
         "a\nb\nc",
         {u"b"_s, QString(), u"c"_s},
         u"a,b,c"_s},
        {"a genre named twice on a line gets the topic twice",
         "<ARC><XYZ><ARC>",
         "a",
         {QString(), u"a,a"_s, QString()},
         u"a"_s},
        {"names are taken as they stand",
         "<SKI>",
         " Space Pirates,x ",
         {u" Space Pirates,x "_s, QString(), QString()},
         u" Space Pirates,x "_s},
        {"empty files", "", "", {QString(), QString(), QString()}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGameConfig config = TableOf({{u"SKI"_s, u"stale"_s}, {u"ARC"_s, {}}, {u"RPG"_s, {}}});
        TGameConfig expected = config;
        ImportGameThemes(Write(u"fit.txt"_s, c.fit), Write(u"names.txt"_s, c.names), config);
        EXPECT_EQ(ThemesOf(config), c.themes);
        EXPECT_EQ(config.ThemesName, c.themesName);

        // Nothing but the topic lists changes.
        for (qsizetype i = 0; i < 3; ++i)
            expected.GameGenres[i].Themes = c.themes[i];
        expected.ThemesName = c.themesName;
        EXPECT_EQ(config, expected);
    }
}

TEST_F(FileTest, DuplicateCodesShareTheListOfTheLaterOne)
{
    TGameConfig config = TableOf({{u"SKI"_s, {}}, {u"ARC"_s, {}}, {u"ski"_s, {}}});
    ImportGameThemes(Write(u"fit.txt"_s, "<Ski>\n<ARC>"), Write(u"names.txt"_s, "a\nb"), config);
    EXPECT_EQ(ThemesOf(config), (QStringList{u"a"_s, u"b"_s, u"a"_s}));
}

TEST_F(FileTest, AFailedImportChangesNothing)
{
    const TGameConfig before = TableOf({{u"SKI"_s, u"kept"_s}});
    const QString fit = Write(u"fit.txt"_s, "<SKI>");
    const QString corrupt = Write(u"corrupt.txt"_s, "\xEF\xBB\xBF\xC0\xAF");
    for (const auto &[fitPath, namesPath] :
         {std::pair{fit, m_dir.filePath(u"missing.txt"_s)}, std::pair{m_dir.filePath(u"x"_s), fit},
          std::pair{fit, corrupt}}) {
        SCOPED_TRACE(namesPath.toStdString());
        TGameConfig config = before;
        EXPECT_THROW(ImportGameThemes(fitPath, namesPath, config), LudoError);
        EXPECT_EQ(config, before);
    }
}

class GameImportTest : public FileTest {
protected:
    void SetUp() override
    {
        m_exe = Write(u"game/MadGamesTycoon.exe"_s, "MZ");
        m_ini =
            Write(u"Ludomatch.ini"_s, "[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=滑雪\n");
        TGenresList list;
        LoadGameConfig(m_ini, m_config, list);
    }
    void WriteGameFiles()
    {
        Write(u"game/MadGamesTycoon_Data/Text/ThemesFit.txt"_s, "<SKI><ARC>\r\n<ARC>\r\n");
        Write(u"game/MadGamesTycoon_Data/Text/cn/Themes_CN.txt"_s, "\xEF\xBB\xBF忍者\r\n海盗\r\n");
    }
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
    EXPECT_EQ(saved, ("[Config]\nGenresName=SKI,ARC\nGameFile=" + m_exe.toUtf8()
                      + "\nThemesName=忍者,海盗\n[SKI]\nDisplayName=滑雪\nFullName=\nCustomer=\n"
                        "MinorGenres=\nScheme=\nThemes=忍者\n[ARC]\nFullName=\nDisplayName=\n"
                        "Customer=\nMinorGenres=\nScheme=\nThemes=忍者,海盗\n"));

    // A second import from the same game gives the same file.
    TGameConfig again;
    TGenresList list;
    LoadGameConfig(m_ini, again, list);
    ImportFromGame(m_exe, m_ini, again);
    EXPECT_EQ(ReadBytes(m_ini), saved);
}

TEST_F(GameImportTest, AMissingTopicFileIsNamedAndNothingChanges)
{
    const QByteArray before = ReadBytes(m_ini);
    const TGameConfig config = m_config;
    const QString fit = m_dir.filePath(u"game/MadGamesTycoon_Data/Text/ThemesFit.txt"_s);
    const QString names = m_dir.filePath(u"game/MadGamesTycoon_Data/Text/cn/Themes_CN.txt"_s);

    TImportResult result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::FitFileMissing);
    EXPECT_EQ(result.message, u"加载题材设置文件错误，\""_s + fit + u"\"文件不存在！"_s);

    ASSERT_TRUE(QDir().mkpath(names)); // a folder where the names file should be
    Write(u"game/MadGamesTycoon_Data/Text/ThemesFit.txt"_s, "<SKI>");
    result = ImportFromGame(m_exe, m_ini, m_config);
    EXPECT_EQ(result.outcome, TImportOutcome::NamesFileMissing);
    EXPECT_EQ(result.message, u"加载题材名称文件错误，\""_s + names + u"\"文件不存在！"_s);

    EXPECT_EQ(m_config, config);
    EXPECT_EQ(ReadBytes(m_ini), before);
}

TEST_F(GameImportTest, AFailedSaveKeepsTheNewDataInMemory)
{
    WriteGameFiles();
    const QString unwritable = m_dir.filePath(u"missing/Ludomatch.ini"_s);
    EXPECT_THROW(ImportFromGame(m_exe, unwritable, m_config), LudoError);
    EXPECT_EQ(m_config.ThemesName, u"忍者,海盗"_s);
    EXPECT_EQ(m_config.GameFile, m_exe);
}

} // namespace
