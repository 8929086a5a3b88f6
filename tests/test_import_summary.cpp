/*
 * Tests the report of what a theme import did to a genre table, and the step that keeps the
 * table's own fields. A configuration is parsed from text, an import or the field-keeping step
 * works on a copy, and the untouched original is then compared with that copy to give a summary.
 * The line formatter is tested on summaries built by hand. Expected summaries are brace lists, so
 * their values depend on the order of the summary's members.
 */
#include "ImportSummary.h"
#include "TestSupport.h"
#include "TopicImport.h"

using namespace Qt::StringLiterals;

namespace {

// A table after an import of these fit and name lines into `before`, with the
// import's summary.
struct Imported {
    TGameConfig config;
    TImportSummary summary;
};

Imported Import(const TGameConfig &before, const QStringList &fit, const QStringList &names)
{
    // The import writes into this copy, so `before` keeps its old state and SummariseImport has
    // two tables to compare. Tokens that match no genre come back through `unknown`.
    Imported after{before, {}};
    QList<TUnknownToken> unknown;
    ImportGameThemes(fit, names, after.config, &unknown);
    after.summary = SummariseImport(before, after.config, unknown);
    return after;
}

TEST(ImportSummary, SaysWhatAnImportChanged)
{
    const TGameConfig empty = TTableFromText("[Config]\nGenresName=SKI,ARC\n").config;
    // Fit line i belongs to name i: Ninja fits SKI and ARC, Pirates fits ARC, Space fits SKI. That
    // is why a first import gives each genre two topics.
    const QStringList fit{u"<SKI><ARC>"_s, u"<ARC>"_s, u"<SKI>"_s};
    const QStringList names{u"Ninja"_s, u"Pirates"_s, u"Space"_s};
    // This result is the starting table of the cases after the first one, so they measure a second
    // import.
    const TGameConfig first = Import(empty, fit, names).config;

    const struct {
        const char *name;
        TGameConfig before;
        QStringList fit, names;
        TImportSummary summary;
    } cases[] = {
        {"a first import adds every topic",
         empty,
         fit,
         names,
         {3, names, {}, {{u"SKI"_s, 2, 0}, {u"ARC"_s, 2, 0}}, {}}},
        {"the same import again changes nothing", first, fit, names, {3, {}, {}, {}, {}}},
        {"letter case is no change",
         first,
         fit,
         {u"NINJA"_s, u"pirates"_s, u"Space"_s},
         {3, {}, {}, {}, {}}},
        {"a renamed topic is removed and added",
         first,
         fit,
         {u"Ninja"_s, u"Buccaneers"_s, u"Space"_s},
         {3, {u"Buccaneers"_s}, {u"Pirates"_s}, {{u"ARC"_s, 1, 1}}, {}}},
        {"moved fits change both genres",
         first,
         {u"<SKI>"_s, u"<ARC>"_s, u"<SKI><ARC>"_s},
         names,
         {3, {}, {}, {{u"ARC"_s, 1, 1}}, {}}},
        {"an empty name is no topic",
         first,
         fit,
         {u"Ninja"_s, QString(), u"Space"_s},
         {3, {}, {u"Pirates"_s}, {{u"ARC"_s, 0, 1}}, {}}},
        {"tokens of genres the table lacks, by the lines that hold them",
         first,
         {u"<SKI><ARC><sim>"_s, u"<ARC><SIM><SIM>"_s, u"<SKI><><XYZ>"_s},
         names,
         {3, {}, {}, {}, {{u"sim"_s, 2}, {u"XYZ"_s, 1}}}},
    };
    // With the moved fits, ARC goes from Ninja and Pirates to Pirates and Space, hence one added
    // and one removed, while SKI keeps Ninja and Space and is not listed. Among the unknown
    // tokens, sim on one line and SIM twice on the next make two lines under the first spelling,
    // and the empty token is not reported.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Import(c.before, c.fit, c.names).summary, c.summary);
    }
}

TEST(ImportSummary, PrintsOneLinePerItem)
{
    const TImportSummary summary{
        2, {u"新题材"_s}, {u"Old"_s}, {{u"SKI"_s, 1, 2}}, {{u"SIM"_s, 40}}};
    EXPECT_EQ(ImportSummaryLines(summary),
              QStringList({u"topics\t2"_s, u"added\t新题材"_s, u"removed\tOld"_s,
                           u"changed\tSKI\t+1\t-2"_s, u"unknown\tSIM\t40"_s}));
}

TEST(ImportSummary, AFieldLineCarriesTheTablesValueThenTheGamesInAColumnEach)
{
    const struct {
        const char *name;
        QString was, now, line;
    } cases[] = {
        {"two values", u"1979-08"_s, u"1980-02"_s, u"field\t5\tUnlock\t1979-08\t1980-02"_s},
        {"an empty value keeps its column", QString(), u"动作"_s, u"field\t5\tUnlock\t\t动作"_s},
        {"a tab in a value is a blank", u"Mod\tGenre"_s, u"a\t\tb"_s,
         u"field\t5\tUnlock\tMod Genre\ta  b"_s},
        {"a line break in a value is a blank", u"a\r\nb"_s, u"c\nd"_s,
         u"field\t5\tUnlock\ta  b\tc d"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TImportSummary summary;
        summary.fields = {{u"5"_s, u"Unlock"_s, c.was, c.now}};
        // The topics line comes first in the output, so the field line has to be taken from the
        // end.
        const QString line = ImportSummaryLines(summary).last();
        EXPECT_EQ(line, c.line);
        // A tab left inside a value would push the count above five, and a dropped empty value
        // would bring it to four.
        EXPECT_EQ(line.split(u'\t').size(), 5);
    }
}

TEST(ImportSummary, KeepingTheTablesFieldsLeavesTopicsAndGenresToTheImport)
{
    const TGameConfig before = TTableFromText("[Config]\nGame=2\nGenresName=0,5\n"
                                              "[0]\nDisplayName=滑雪\nThemes=Ninja\n"
                                              "[5]\nDisplayName=我的动作\nUnlock=1980-02\n")
                                   .config;
    const TGameConfig game = TTableFromText("[Config]\nGame=2\nGenresName=5,9\n"
                                            "[5]\nDisplayName=动作\nUnlock=1979-08\n"
                                            "Themes=Ninja\nFocus=1,2,3,4,5,6,7,8\n"
                                            "[9]\nDisplayName=新\nUnlock=1990-01\n")
                                 .config;
    TGameConfig kept = game;
    KeepTableFields(before, kept);
    ASSERT_EQ(kept.GameGenres.size(), 2);
    // Genre 5 is second in the table but first in the game, so the fields must be matched by genre
    // code, not by position. Focus is expected as the table has it, unset, although the game gives
    // eight numbers.
    TGameGenresData expected = before.GameGenres[1];
    expected.Themes = u"Ninja"_s;
    EXPECT_EQ(kept.GameGenres[0], expected) << "every field the table's, but its topics";
    EXPECT_EQ(kept.GameGenres[1], game.GameGenres[1]) << "a genre new to the table is the game's";
    EXPECT_EQ(kept.GenresName, game.GenresName);

    const TImportSummary summary = SummariseImport(before, kept, {});
    EXPECT_TRUE(summary.fields.isEmpty());
    EXPECT_EQ(summary.genresAdded, QStringList{u"9"_s});
    EXPECT_EQ(summary.genresRemoved, QStringList{u"0"_s});
    // Genre 9 is new and genre 0 is gone, so neither yields field lines. Themes of genre 5 differ
    // too, but topics are reported elsewhere and do not count here.
    EXPECT_EQ(SummariseImport(before, game, {}).fields.size(), 3)
        << "DisplayName, Focus and Unlock of 5 without keeping";
}

TEST(ImportSummary, ShowsAtMostTheFirst64CharactersOfAToken)
{
    // One short of the limit, so each case decides what falls on the 64th place. A surrogate pair
    // counts as one character: 64 emoji take 128 UTF-16 units and are still shown whole. The
    // ellipsis comes on top of the 64 characters kept.
    const QString a63(63, u'a');
    const struct {
        const char *name;
        QString token, shown;
    } cases[] = {
        {"63 characters", a63, a63},
        {"64 characters", a63 + u'b', a63 + u'b'},
        {"65 characters", a63 + u"bc"_s, a63 + u"b…"_s},
        {"a pair ending at the cut is one character", a63 + u"😀"_s, a63 + u"😀"_s},
        {"a pair at the cut is kept whole", a63 + u"😀c"_s, a63 + u"😀…"_s},
        {"64 pairs", QString(u"😀"_s).repeated(64), QString(u"😀"_s).repeated(64)},
        {"a pair just past the cut is left out", a63 + u"b😀"_s, a63 + u"b…"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TImportSummary summary;
        summary.unknown = {{c.token, 3}};
        EXPECT_EQ(ImportSummaryLines(summary).last(), u"unknown\t"_s + c.shown + u"\t3"_s);
    }
}

} // namespace
