/*
 * Checks the queries that match game genres with topics, the notice for a topic the table does not
 * know, and the numbering of items that speeds no expectation here but must treat letter case the
 * same way. The matching tests build a small table in memory, ask one query and compare the lines
 * it gives, so no window or file takes part. Results depend on the order of the main genre's
 * topics and of the table's rows, and on the naming and separator in use, so the tables are
 * written to make a wrong order or a lost item visible.
 */
#include "ItemNumbers.h"
#include "Matching.h"
#include "TestSupport.h"
#include "TopicsText.h"
#include "UnknownTopic.h"

using namespace Qt::StringLiterals;

namespace {

using Genre = TTestGenre;

// A test table that asks the matching queries.
struct Table : TTestTable {
    using TTestTable::TTestTable;

    QStringList MateT(const QString &topic) const
    {
        QStringList lines;
        GetGenresMateT(topic, config, lines);
        return lines;
    }
    // The naming is fixed by default, so a test that does not ask for another gets display names.
    QStringList MateG(const QString &topic, const QString &main,
                      TGenreNaming naming = TGenreNaming::DisplayName) const
    {
        QStringList lines;
        GetGenresMateG(topic, main, config, list, lines, naming);
        return lines;
    }
};

TEST(Matching, CommonThemesFollowTheMainGenre)
{
    // Each row gives a genre's code, its display name, its sub-genre codes and its topics. The
    // cases below name the main genre by row number and the sub-genre by code.
    const Table t{
        {u"SKI"_s, u"滑雪"_s, u"ARC"_s, u"Ninja,Pirates,Space"_s},
        {u"ARC"_s, u"街机"_s, {}, u"pirates,Space"_s},
        {u"EMP"_s, u"空"_s, {}, {}},
        {u"DUP"_s, u"重"_s, {}, u"a,,b,a"_s},
        {u"HAS"_s, u"有"_s, {}, u"x,,A"_s},
    };
    // In the last case DUP's a, empty, b, a are looked up in HAS's x, empty, A. Both a's and the
    // empty item match and b does not, which gives "a", nothing and "a", each followed by a blank:
    // "a  a ".
    const struct {
        const char *name;
        qsizetype main;
        QString sub;
        QString line;
    } cases[] = {
        {"main genre's writing and order", 0, u"arc"_s, u"Pirates Space "_s},
        {"no topics in the main genre", 2, u"SKI"_s, QString()},
        {"no topics in the sub-genre", 0, u"EMP"_s, QString()},
        {"a genre with itself", 0, u"SKI"_s, u"Ninja Pirates Space "_s},
        {"repeated and empty items each count", 3, u"HAS"_s, u"a  a "_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetCommonThemes(c.main, c.sub, t.config, t.list, TGenreNaming::DisplayName),
                  c.line);
    }
}

TEST(Matching, TopicsAreToldApartInEveryLanguage)
{
    // Blanks alone cannot part topics once a name such as "Wild West" contains one. The line then
    // uses the language's separator, which stands only between topics, so the blank at the end
    // goes too. A name that holds the separator itself is put in quotes.
    const struct {
        const char *name;
        QString language;
        QString themes; // of both genres
        QString common;
        QString subTopics; // of the block for the topic "t"
    } cases[] = {
        {"Chinese without a spaced name keeps its blanks", u"zh_CN"_s, u"t,忍者,海盗,太空"_s,
         u"t 忍者 海盗 太空 "_s, u"忍者 海盗 太空 "_s},
        {"a spaced name anywhere in the table brings the separator", u"zh_CN"_s,
         u"t,\"Wild West\",僵尸"_s, u"t、Wild West、僵尸"_s, u"Wild West、僵尸"_s},
        {"English always separates", u"en"_s, u"t,Ninja,Space"_s, u"t, Ninja, Space"_s,
         u"Ninja, Space"_s},
        {"a name holding the separator is quoted", u"en"_s,
         u"t,\"Cops, Robbers\",\"Wild West\",Zombies"_s,
         u"t, \"Cops, Robbers\", Wild West, Zombies"_s, u"\"Cops, Robbers\", Wild West, Zombies"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Held for one pass of the loop, so the language of one case does not reach the next.
        const TLanguageInUse language(c.language);
        const Table t{
            {u"M"_s, u"主"_s, u"S"_s, c.themes},
            {u"S"_s, u"子"_s, {}, c.themes},
        };
        EXPECT_EQ(GetCommonThemes(0, u"S"_s, t.config, t.list, language.held.Naming()), c.common);
        // The topics are the third line of a block. value() gives an empty string if there is no
        // block, so the test fails on the comparison instead of reading past the end.
        EXPECT_EQ(t.MateG(u"t"_s, u"M"_s, language.held.Naming()).value(2), c.subTopics);
    }
}

TEST(Matching, ASpacedNameOfTheTableWideListCounts)
{
    Table t{
        {u"M"_s, u"主"_s, u"S"_s, u"a,b"_s},
        {u"S"_s, u"子"_s, {}, u"a,b"_s},
    };
    // Neither genre lists "a b"; it stands only in the table-wide list, and that is enough to
    // change the separator.
    t.config.ThemesName = u"a,b,\"a b\""_s;
    EXPECT_TRUE(TopicsHoldBlanks(t.config));
    EXPECT_EQ(GetCommonThemes(0, u"S"_s, t.config, t.list, TGenreNaming::DisplayName), u"a、b"_s)
        << "\"a b \" would read as the table's topic \"a b\" too";
}

TEST(Matching, GenresForATopicInTableOrder)
{
    const Table t{
        {u"SKI"_s, u"滑雪"_s, {}, u"Ninja,Space,space"_s},
        {u"ARC"_s, u"街机"_s, {}, u"a,,b"_s},
        {u"RPG"_s, u"角色扮演"_s, {}, u"SPACE"_s},
    };
    // SKI lists the topic twice, as Space and space, but is named once.
    EXPECT_EQ(t.MateT(u"space"_s), (QStringList{u"滑雪"_s, u"角色扮演"_s}));
    EXPECT_EQ(t.MateT(u"Pirates"_s), QStringList());
    EXPECT_EQ(t.MateT(u"Space "_s), QStringList()) << "the topic is not trimmed";
    EXPECT_EQ(t.MateT(QString()), QStringList{u"街机"_s}) << "only a list with an empty item";
}

// A topic in no list of the table is named with the table's nearest names; one
// the table knows, in any list and any letter case, is not.
TEST(UnknownTopic, NamesTheNearestTopicsOfTheTable)
{
    Table t{
        {u"SKI"_s, u"滑雪"_s, {}, u"Ninja,Space,Zombies"_s},
        {u"ARC"_s, u"街机"_s, {}, u"Pirates,Robots"_s},
    };
    // Ninja and Nina are both one letter away from "Nija", so their order in this list decides;
    // Ninjas is two letters away and comes last. Moving names here can change the expected order.
    t.config.ThemesName = u"Ninja,Space,Pirates,Zombies,Robots,Ninjas,Nina,\"Ninja Cats\""_s;
    const struct Case {
        const char *name;
        QString topic;
        QStringList nearest;
    } cases[] = {
        {"nearest first, the table's order among names as near",
         u"Nija"_s,
         {u"Ninja"_s, u"Nina"_s, u"Ninjas"_s}},
        {"three at most", u"Ninjaz"_s, {u"Ninja"_s, u"Ninjas"_s, u"Nina"_s}},
        {"letter case does not count, and a name mostly different is not near",
         u"SPAC"_s,
         {u"Space"_s}},
        {"nothing near at all", u"qqq"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Confirms that the topic really is unknown, since a known one gets no notice, as the loop
        // further down checks.
        EXPECT_FALSE(TableKnowsTopic(t.config, c.topic));
        EXPECT_EQ(NearestTopics(t.config, c.topic), c.nearest);
        const QString notice = UnknownTopicNotice(t.config, c.topic);
        EXPECT_TRUE(notice.startsWith(u"主题“"_s + c.topic + u"”不在类型表中"_s))
            << notice.toStdString();
        for (const QString &name : c.nearest)
            EXPECT_TRUE(notice.contains(name)) << notice.toStdString();
    }
    for (const QString &known : {u"ninja"_s, u"Robots"_s, u"ninja cats"_s}) {
        EXPECT_TRUE(TableKnowsTopic(t.config, known));
        EXPECT_EQ(UnknownTopicNotice(t.config, known), QString());
    }
    // Without a table-wide list, the genres' topics are the names.
    t.config.ThemesName.clear();
    EXPECT_TRUE(TableKnowsTopic(t.config, u"Robots"_s));
    EXPECT_EQ(NearestTopics(t.config, u"Robot"_s, 1), QStringList{u"Robots"_s});
    EXPECT_EQ(UnknownTopicNotice(t.config, QString()), QString()) << "an empty text names no topic";
}

TEST(Matching, PairingBlocksPerFittingSubGenre)
{
    const Table t{
        {u"SKI"_s, u"滑雪"_s, u"ARC,NONE,RPG,STR,ARC"_s, u"Ninja,Pirates,Space,Zoo"_s},
        {u"ARC"_s, u"街机"_s, {}, u"pirates,Space,Ninja"_s},
        {u"RPG"_s, u"角色扮演"_s, {}, u"Pirates"_s}, // fits, but shares nothing more
        {u"STR"_s, u"策略"_s, {}, u"Space,Zoo"_s},   // shares topics, but not the topic
        {u"SOLO"_s, u"单"_s, {}, u"Ninja"_s},
    };
    const QStringList arcBlock{u"子类型：街机"_s, u"副主题："_s, u"Ninja Space "_s, QString()};
    // ARC shares Ninja, Pirates and Space with SKI, and without the topic "Ninja Space " remains,
    // in SKI's order. RPG has only Pirates in common and would leave an empty line, so it gets no
    // block. Both the topic and the main genre's code match in any letter case.
    EXPECT_EQ(t.MateG(u"PIRATES"_s, u"ski"_s), arcBlock + arcBlock)
        << "the topic is left out, unknown codes skipped, a repeated code repeats its block";
    EXPECT_EQ(t.MateG(u"Pirates"_s, u"SOLO"_s), QStringList()) << "no sub-genres";

    // A topic that the main genre does not list takes nothing out of the candidates.
    const Table other{
        {u"M"_s, u"主"_s, u"S"_s, u"a,b"_s},
        {u"S"_s, u"子"_s, {}, u"a,b,t"_s},
    };
    // M does not list t, but S does, and S is the one that has to. The shared topics are a and b,
    // with no t among them to remove.
    EXPECT_EQ(other.MateG(u"t"_s, u"M"_s),
              (QStringList{u"子类型：子"_s, u"副主题："_s, u"a b "_s, QString()}));
}

TEST(Matching, GenresAreNamedAsTheCallerAsksWhateverLanguageIsInUse)
{
    Table t{
        {u"SKI"_s, u"滑雪"_s, u"ARC"_s, u"Ninja,Space"_s},
        {u"ARC"_s, u"街机"_s, {}, u"Ninja,Space"_s},
    };
    // Only row 1 gets a full name, so row 0 shows the fallback to the display name.
    t.config.GameGenres[1].FullName = u"Arcade"_s;
    QStringList found;
    GetGenresMateT(u"Ninja"_s, t.config, found, TGenreNaming::FullName);
    EXPECT_EQ(found, (QStringList{u"滑雪"_s, u"Arcade"_s})) << "a genre without one keeps its name";
    QStringList blocks;
    GetGenresMateG(u"Ninja"_s, u"SKI"_s, t.config, t.list, blocks, TGenreNaming::FullName);
    EXPECT_EQ(blocks.value(0), u"子类型：Arcade"_s);
    EXPECT_EQ(t.MateT(u"Ninja"_s), (QStringList{u"滑雪"_s, u"街机"_s}));
}

TEST(Matching, PairingIgnoresABlockOfBlanksOnly)
{
    const Table t{
        {u"M"_s, u"主"_s, u"S"_s, u"t,a,,b"_s},
        {u"S"_s, u"子"_s, {}, u"t,,x"_s},
    };
    // The shared items are t and the empty one. Once t is taken out only the empty item is left,
    // and a line made of nothing but blanks is not worth a block.
    EXPECT_EQ(t.MateG(u"t"_s, u"M"_s), QStringList());

    // A topic listed twice by the main genre stays once among the candidates.
    const Table twice{
        {u"M"_s, u"主"_s, u"S"_s, u"t,t,a"_s},
        {u"S"_s, u"子"_s, {}, u"T"_s},
    };
    // Both t's of M match S's T, and one of them is taken out as the topic, so the other is left
    // on the line.
    EXPECT_EQ(twice.MateG(u"t"_s, u"M"_s),
              (QStringList{u"子类型：子"_s, u"副主题："_s, u"t "_s, QString()}));
}

TEST(ItemNumbers, MatchingItemsShareTheNumberOfTheFirstMet)
{
    TItemNumbers numbers;
    const QString items[] = {u"Ninja"_s, u"Ärger"_s, u"nINJA"_s, u"忍者"_s, u"äRGER"_s, u""_s};
    std::vector<std::int32_t> given;
    for (const QString &item : items)
        given.push_back(numbers.Number(item));
    // A new item gets the next free number and a repeated one uses none up: 忍者 is 2 although it
    // comes fourth. Case is ignored beyond plain Latin letters, as Ärger and äRGER show, and the
    // empty string is an item with a number of its own.
    EXPECT_EQ(given, (std::vector<std::int32_t>{0, 1, 0, 2, 1, 3}));
    EXPECT_EQ(numbers.Count(), 4);
    EXPECT_EQ(numbers.Find(u"NINJA"), 0);
    EXPECT_EQ(numbers.Find(u"忍者"), 2);
    // Find matches whole items only: neither a blank too many nor a missing last letter is
    // accepted.
    EXPECT_EQ(numbers.Find(u"Ninja "), TItemNumbers::kNone);
    EXPECT_EQ(numbers.Find(u"Ninj"), TItemNumbers::kNone);
}

TEST(ItemNumbers, NumbersStayAsTheTableGrows)
{
    QStringList items;
    for (int i = 0; i < 20000; ++i)
        items.append((i % 2 ? u"Topic"_s : u"主题"_s) + QString::number(i));
    // The same checks run with room reserved beforehand and with the table growing as it fills,
    // since both ways must give the same numbers.
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "reserved" : "grown");
        TItemNumbers numbers;
        if (reserved)
            numbers.Reserve(static_cast<std::size_t>(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            ASSERT_EQ(numbers.Number(items[i]), i);
        // A second pass, begun only after the last item is in, so that numbers given early are
        // checked after all the growth. Asking for a known item again must return its old number,
        // and the count below shows that nothing was added.
        for (qsizetype i = 0; i < items.size(); ++i) {
            ASSERT_EQ(numbers.Find(items[i].toUpper()), i);
            ASSERT_EQ(numbers.Number(items[i]), i);
        }
        EXPECT_EQ(numbers.Count(), items.size());
        // Odd numbers go with "Topic", and the highest one stored is Topic19999, so this name has
        // the right form but was never added.
        EXPECT_EQ(numbers.Find(u"Topic20001"), TItemNumbers::kNone);
    }
}

} // namespace
