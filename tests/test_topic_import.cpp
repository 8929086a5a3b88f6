/*
 * Checks how ImportGameThemes joins two lists by position: line i of the fit text holds genre
 * codes in angle brackets, line i of the names holds a topic, and that topic joins the list of
 * each genre named there. Tests build a table with TableOf, import from files or straight from
 * string lists, then compare the lists from ThemesOf or the whole configuration. ThemesName
 * gathers the paired topics, whether or not a genre took them.
 */
#include "CommaList.h"
#include "LudoError.h"
#include "TestSupport.h"
#include "TopicImport.h"

using namespace Qt::StringLiterals;

namespace {

using TopicImportFromFilesTest = TFolderTest;

struct Genre {
    QString code;
    // The topic list before the import; a value here lets a test see whether the import replaced
    // it or left it.
    QString themes;
};

TGameConfig TableOf(std::initializer_list<Genre> genres)
{
    TGameConfig config;
    // This value and the old ThemesName below are there to be told apart afterwards: a successful
    // import must keep the first and replace the second, even with an empty list.
    config.GameFile = u"old.exe"_s;
    config.ThemesName = u"old"_s;
    for (const Genre &g : genres) {
        TGameGenresData data;
        data.GenresName = g.code;
        data.DisplayName = g.code + u"名"_s;
        data.Themes = g.themes;
        config.GameGenres.append(data);
        // Leaves a comma after the last code, as in "SKI,ARC,RPG,"; comparisons of whole
        // configurations therefore also check that the import does not rewrite this list.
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

TEST_F(TopicImportFromFilesTest, ImportCollectsTopicsByTheFitFile)
{
    const struct {
        const char *name;
        // In "<SKI><ARC>\n<arc>\n" the first line gives "Ninja" to SKI and ARC and the second
        // gives "Pirates" to ARC alone, so ARC ends with "Ninja,Pirates".
        QByteArray fit;
        QByteArray names;
        QStringList themes; // of SKI, ARC, RPG
        // Holds as many topics as the shorter of the two files has lines: three fit lines with two
        // names give "a,b", one fit line with three names gives "a". A blank fit line still
        // counts, so its topic appears here and in no genre's list.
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
        {"a name with blanks or a comma is taken as it stands and written quoted",
         "<SKI>\n<SKI><ARC>",
         " Space Pirates,x \nSpace Opera",
         {u"\" Space Pirates,x \",\"Space Opera\""_s, u"\"Space Opera\""_s, QString()},
         u"\" Space Pirates,x \",\"Space Opera\""_s},
        {"a leading quote is quoted and doubled, a quote inside a word is not",
         "<SKI>\n<SKI>",
         "\"Big\"\nRock\"n\"Roll",
         {u"\"\"\"Big\"\"\",Rock\"n\"Roll"_s, QString(), QString()},
         u"\"\"\"Big\"\"\",Rock\"n\"Roll"_s},
        {"an empty name stays an empty place between commas",
         "<SKI>\n<SKI>\n<SKI>",
         "a\n\nb",
         {u"a,,b"_s, QString(), QString()},
         u"a,,b"_s},
        {"empty files", "", "", {QString(), QString(), QString()}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // SKI starts with a stale topic, so the cases where no line names it, such as the empty
        // files, prove that an import clears old lists and does not add to them.
        TGameConfig config = TableOf({{u"SKI"_s, u"stale"_s}, {u"ARC"_s, {}}, {u"RPG"_s, {}}});
        // Copied before the import, so that later only the topic fields need to be set to what the
        // case expects.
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

// Whatever a name holds, the lists give it back whole, in any reader.
TEST(TopicImport, EveryNameReadsBackWhole)
{
    // The names cover what could break a comma list: blanks inside and at the ends, a comma, a
    // tab, and quotes at the start, inside and alone.
    const QStringList names{u"Space Opera"_s, u"Ninja"_s,    u" padded "_s,  u"a,b"_s,
                            u"\"quoted\""_s,  u"x\"y"_s,     u"tab\there"_s, u"Wild West"_s,
                            u"\""_s,          u"\"\"\"\""_s, u"忍者 2"_s};
    QStringList fit;
    // SKI is on every line and ARC on the odd indexes only, so SKI must receive all eleven names
    // and ARC five, from "Ninja" at index 1 to the four quotes at index 9.
    for (qsizetype i = 0; i < names.size(); ++i)
        fit.append(i % 2 ? u"<SKI><ARC>"_s : u"<SKI>"_s);
    TGameConfig config = TableOf({{u"SKI"_s, {}}, {u"ARC"_s, {}}});
    ImportGameThemes(fit, names, config);
    // Reads the list back with SplitCommaList, so the check is on the names recovered and not on
    // how each one was quoted.
    EXPECT_EQ(SplitCommaList(config.ThemesName), names);
    EXPECT_EQ(SplitCommaList(config.GameGenres[0].Themes), names);
    QStringList odd;
    for (qsizetype i = 1; i < names.size(); i += 2)
        odd.append(names[i]);
    EXPECT_EQ(SplitCommaList(config.GameGenres[1].Themes), odd);
}

TEST_F(TopicImportFromFilesTest, DuplicateCodesShareTheListOfTheLaterOne)
{
    // "SKI" and "ski" are one code once letter case is folded. The single token "<Ski>" must
    // therefore give "a" to both the first and the third genre, while ARC between them gets only
    // "b".
    TGameConfig config = TableOf({{u"SKI"_s, {}}, {u"ARC"_s, {}}, {u"ski"_s, {}}});
    ImportGameThemes(Write(u"fit.txt"_s, "<Ski>\n<ARC>"), Write(u"names.txt"_s, "a\nb"), config);
    EXPECT_EQ(ThemesOf(config), (QStringList{u"a"_s, u"b"_s, u"a"_s}));
}

TEST_F(TopicImportFromFilesTest, AFailedImportChangesNothing)
{
    const TGameConfig before = TableOf({{u"SKI"_s, u"kept"_s}});
    const QString fit = Write(u"fit.txt"_s, "<SKI>");
    // After the UTF-8 mark, C0 AF is not valid UTF-8, so this file opens but cannot be decoded.
    const QString corrupt = Write(u"corrupt.txt"_s, "\xEF\xBB\xBF\xC0\xAF");
    // The three pairs are a missing names file, a missing fit file and an undecodable names file.
    // In the first and last the fit file is readable and names SKI, so a table changed before both
    // files were read would lose "kept".
    for (const auto &[fitPath, namesPath] :
         {std::pair{fit, m_dir.filePath(u"missing.txt"_s)}, std::pair{m_dir.filePath(u"x"_s), fit},
          std::pair{fit, corrupt}}) {
        SCOPED_TRACE(namesPath.toStdString());
        TGameConfig config = before;
        EXPECT_THROW(ImportGameThemes(fitPath, namesPath, config), LudoError);
        EXPECT_EQ(config, before);
    }
}

} // namespace

namespace {

// Tokens name genres by the one rule for codes: letter case folded character by
// character, so that "ß" is not "SS", while the Kelvin sign is a "k".
TEST(TopicImport, TokensAreCodesByTheOneRule)
{
    const struct {
        const char *name;
        std::initializer_list<Genre> genres;
        QString fitLine;
        // One entry for each genre, in table order. With SS and ß in the table, "<ß>" must leave
        // the first empty and give "Zoo" to the second; the next case swaps the two, so the
        // position of a genre cannot explain the match.
        QStringList themes;
    } cases[] = {
        {"ß is no SS", {{u"SS"_s, {}}, {u"ß"_s, {}}}, u"<ß>"_s, {u""_s, u"Zoo"_s}},
        {"SS is no ß", {{u"ß"_s, {}}, {u"SS"_s, {}}}, u"<ss>"_s, {u""_s, u"Zoo"_s}},
        {"a Kelvin sign in the table",
         {{u"\u212A"_s, {}}, {u"ARC"_s, {}}},
         u"<k><arc>"_s,
         {u"Zoo"_s, u"Zoo"_s}},
        {"a long code in the table",
         {{u"ROLEPLAYING"_s, {}}, {u"ARC"_s, {}}},
         u"<roleplaying>"_s,
         {u"Zoo"_s, u""_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGameConfig config = TableOf(c.genres);
        ImportGameThemes(QStringList{c.fitLine}, QStringList{u"Zoo"_s}, config);
        EXPECT_EQ(ThemesOf(config), c.themes);
    }
}

} // namespace
