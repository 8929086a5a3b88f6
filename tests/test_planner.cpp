/*
 * Checks the planning functions on one small table built in memory, without a window or a settings
 * file. Each test makes its own copy of the table, calls the functions for dates, features, plans,
 * topic names or genre pairs on it, and mostly turns the results into strings so that a mismatch
 * prints readably. Genres are chosen by their position in the table but named by their code in the
 * results, and the two differ here on purpose of the table's order: position 1 is code 5 and
 * position 2 is code 3.
 */
#include "Combos.h"
#include "Planner.h"
#include "TopicNames.h"

#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// A second game's table: Skill (0) lists Action (5) as a sub-genre; Adventure
// (3) unlocks in October 1980; three features, two platforms.
TGameConfig PlannerTable()
{
    TGameConfig table;
    table.Game = u"2"_s;
    table.GenresName = u"0,5,3"_s;
    // The three topic lists run in parallel: 海盗 is Pirates with rating 2, and 太空 is Space with
    // rating 0.
    table.ThemesName = u"忍者,海盗,太空"_s;
    table.ThemesFullName = u"Ninja,Pirates,Space"_s;
    table.ThemesRating = u"3,2,0"_s;
    const auto genre = [](const char *code, const char *display, const char *full,
                          const char *market, const char *minor, const char *themes,
                          const char *unlock) {
        TGameGenresData g;
        g.GenresName = QString::fromUtf8(code);
        g.DisplayName = QString::fromUtf8(display);
        g.FullName = QString::fromUtf8(full);
        g.Customer = QString::fromUtf8(market);
        g.MinorGenres = QString::fromUtf8(minor);
        g.Themes = QString::fromUtf8(themes);
        g.Unlock = QString::fromUtf8(unlock);
        // The same for each genre, so the focus, align and priorities lines of a plan read alike
        // whichever genres are chosen.
        g.Focus = u"1,2,3,4,5,6,7,8"_s;
        g.Align = u"8,0,8"_s;
        g.Priorities = u"40,30,20,10"_s;
        return g;
    };
    table.GameGenres = {
        genre("0", "技巧", "Skill", "儿童,青少年", "5", "忍者,太空", "1976-01"),
        genre("5", "动作", "Action", "青少年,成人", "0", "忍者,海盗,太空", "1979-08"),
        genre("3", "冒险", "Adventure", "青少年", "0,5", "海盗,太空", "1980-10")};
    table.FeaturesName = u"0,1,2"_s;
    // The sixth value lists the genres a feature is good for and the seventh those it is bad for.
    // Split Screen is good for 5 and bad for 0, which makes it mixed for that pair, and Pixel Art
    // has no month.
    table.Features = {
        {u"0"_s, u"Save Game"_s, u"存档"_s, u"4"_s, u"1976-01"_s, u"0,5"_s, {}, {}},
        {u"1"_s, u"Split Screen"_s, u"分屏"_s, u"6"_s, u"1980-10"_s, u"5"_s, u"0"_s, {}},
        {u"2"_s, u"Pixel Art"_s, u"像素画"_s, u"0"_s, {}, {}, u"5"_s, {}}};
    table.PlatformsName = u"0,7,9"_s;
    // The last two values are the first and last month on sale. An empty last month means the
    // platform stays on sale.
    table.Platforms = {
        {u"0"_s, u"PC"_s, u"PC"_s, u"多家"_s, u"0"_s, u"1000"_s, u"1"_s, u"1976-01"_s, {}},
        {u"7"_s, u"Console X"_s, u"主机X"_s, u"Maker"_s, u"1"_s, u"5000"_s, u"2"_s, u"1977-03"_s,
         u"1980-06"_s},
        {u"9"_s, u"Future"_s, u"Future"_s, u"Mod"_s, u"1"_s, u"5"_s, {}, u"2500-11"_s, {}}};
    return table;
}

TEST(Planner, DatesCountTheirOwnMonthIn)
{
    const TGameConfig table = PlannerTable();
    const struct {
        const char *name;
        TMonth month;
        QStringList onSale;     // platform codes
        qsizetype researchable; // features
        bool adventureUnlocked;
    } cases[] = {
        {"before the first platform", {1975, 12}, {}, 0, false},
        {"the month a platform ends", {1980, 6}, {u"0"_s, u"7"_s}, 1, false},
        {"the month after it", {1980, 7}, {u"0"_s}, 1, false},
        {"the month a genre and a feature unlock", {1980, 10}, {u"0"_s}, 2, true},
        {"a date far ahead still leaves out an entry dated 2500", {2499, 12}, {u"0"_s}, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList onSale;
        for (const TGamePlatform *platform : PlatformsOnSale(table, c.month))
            onSale.append(platform->Code);
        EXPECT_EQ(onSale, c.onSale);
        EXPECT_EQ(std::count_if(table.Features.cbegin(), table.Features.cend(),
                                [&](const TGameFeature &f) {
                                    // FeatureOutBy also accepts a feature without a month, so
                                    // Pixel Art is left out here to count only those that a date
                                    // unlocks.
                                    return !f.Unlock.isEmpty() && FeatureOutBy(f, c.month);
                                }),
                  c.researchable);
        EXPECT_EQ(UnlockedBy(table.GameGenres[2], c.month), c.adventureUnlocked);
    }
    // A bare year stands for its December, so whatever appears during that year counts as out.
    EXPECT_EQ(ReadGivenMonth(u"1980"), (TMonth{1980, 12}));
    for (const QStringView wrong : {u"1980-13", u"80-06", u"1980-6", u"June"})
        EXPECT_FALSE(ReadGivenMonth(wrong)) << wrong.toString().toStdString();
}

TEST(Planner, AFeatureGoodForOneGenreAndBadForTheOtherIsMixed)
{
    const TGameConfig table = PlannerTable();
    // Gives each feature as code=fit, in the order returned; a feature that names neither genre is
    // absent.
    const auto fits = [&](const QString &main, const QString &sub, std::optional<TMonth> month) {
        QStringList words;
        for (const TFittingFeature &f : FittingFeatures(table, main, sub, month))
            words.append(f.feature->Code + u'='
                         + QString::number(static_cast<int>(f.fit))); // Good 0, Bad 1, Mixed 2
        return words;
    };
    EXPECT_EQ(fits(u"5"_s, {}, {}), (QStringList{u"0=0"_s, u"1=0"_s, u"2=1"_s}));
    // Pixel Art says nothing about genre 0, so it is not listed at all.
    EXPECT_EQ(fits(u"0"_s, {}, {}), (QStringList{u"0=0"_s, u"1=1"_s}));
    // Split Screen is bad for 0 and good for 5, hence mixed. Pixel Art is bad for 5 and silent on
    // 0, and that alone makes it bad.
    EXPECT_EQ(fits(u"0"_s, u"5"_s, {}), (QStringList{u"0=0"_s, u"1=2"_s, u"2=1"_s}));
    // Split Screen unlocks in October 1980, a month too late, and drops out.
    EXPECT_EQ(fits(u"0"_s, u"5"_s, TMonth{1980, 9}), (QStringList{u"0=0"_s, u"2=1"_s}))
        << "a feature without a month is always researchable";
}

TEST(Planner, ThePlanTellsEveryPartInItsOrder)
{
    const TGameConfig table = PlannerTable();
    // Adventure with Skill, a topic given by its English name, in June 1980. Pirates suits only
    // Adventure and Ninja only Skill, hence yes/no and no/yes. Teenagers are the one market both
    // share, and Adventure is locked until October.
    TPlanChoice choice{2, 0, u"Pirates"_s, u"忍者"_s, TMonth{1980, 6}};
    EXPECT_EQ(PlanLines(table, MakePlan(table, choice), TGenreNaming::DisplayName),
              (QStringList{u"main\t3\t冒险\t1980-10"_s, u"sub\t0\t技巧\t1976-01\tgood"_s,
                           u"topic\t海盗\t2\tyes\tno"_s, u"subtopic\t忍者\t3\tno\tyes"_s,
                           u"market\t青少年"_s, u"focus\t1\t2\t3\t4\t5\t6\t7\t8"_s,
                           u"align\t8\t0\t8"_s, u"priorities\t40\t30\t20\t10"_s, u"good\t0\t存档"_s,
                           u"locked\t3"_s, u"platform\t7\t主机X"_s, u"platform\t0\tPC"_s}));
    // Action with Adventure and no month. Action lists only genre 0 as a sub-genre, so the pair is
    // unlisted. Without a month there are no locked or platform lines, and no feature is held back
    // by its date.
    choice = {1, 2, u"space"_s, {}, std::nullopt};
    EXPECT_EQ(PlanLines(table, MakePlan(table, choice), TGenreNaming::FullName),
              (QStringList{u"main\t5\tAction\t1979-08"_s, u"sub\t3\tAdventure\t1980-10\tunlisted"_s,
                           u"topic\tSpace\t0\tyes\tyes"_s, u"market\t青少年"_s,
                           u"focus\t1\t2\t3\t4\t5\t6\t7\t8"_s, u"align\t8\t0\t8"_s,
                           u"priorities\t40\t30\t20\t10"_s, u"good\t0\tSave Game"_s,
                           u"good\t1\tSplit Screen"_s, u"bad\t2\tPixel Art"_s}))
        << "no catalogue is loaded here: the market stays in the table's words";
    const QString card = PlanCardText(table, MakePlan(table, {1, 0, u"忍者"_s}), {});
    EXPECT_TRUE(card.contains(u"主题：忍者（年龄分级 M3）：主类型适合，子类型适合"_s))
        << card.toStdString();
    EXPECT_TRUE(card.contains(u"有好有坏的玩法特性：分屏"_s)) << card.toStdString();
}

TEST(Planner, ATopicIsFoundByEitherNameAndShownInTheLanguageAsked)
{
    const TGameConfig table = PlannerTable();
    const TTopicNames names(table);
    const struct {
        QString typed;
        // An empty value means that no topic matches. Letter case and surrounding spaces do not
        // count.
        std::optional<QString> found;
    } cases[] = {{u"海盗"_s, u"海盗"_s},
                 {u"pirates"_s, u"海盗"_s},
                 {u" Space "_s, u"太空"_s},
                 {u"Zombies"_s, {}}};
    for (const auto &c : cases)
        EXPECT_EQ(names.Find(c.typed), c.found) << c.typed.toStdString();
    const QList<QStringView> topics{u"忍者", u"不在表中"};
    // A topic the table does not know keeps its own text instead of being dropped.
    EXPECT_EQ(ShownTopics(topics, names, TGenreNaming::FullName),
              (QList<QStringView>{u"Ninja", u"不在表中"}));
    EXPECT_EQ(ShownTopics(topics, names, TGenreNaming::DisplayName), topics);
}

TEST(Planner, TheOverviewFiltersByMarketAndHighestRating)
{
    const TGameConfig table = PlannerTable();
    TGenresList list;
    // Fills `list` from the table; the combos are then built from both, so this has to come first.
    ListGenres(table, list);
    const TCombos combos(table, list);
    const auto shown = [&](const TComboFilter &filter) {
        QStringList rows;
        for (const TComboRow &row : FilterCombos(combos.Rows(), filter, table))
            rows.append(table.GameGenres[row.main].GenresName + u'/'
                        + table.GameGenres[row.sub].GenresName + u'=' + row.Topics().join(u','));
        return rows;
    };
    TComboFilter filter;
    filter.market = u"儿童"_s;
    // A market has to be served by both genres of a pair, so no pair passes.
    EXPECT_EQ(shown(filter), QStringList()) << "only Skill is for children";
    filter.market = u"青少年"_s;
    EXPECT_EQ(shown(filter).size(), combos.Rows().size());
    filter = {};
    filter.rating = 2; // sorted again by the topics kept
    // The limit drops Ninja, rated 3. Adventure/Action keeps two topics and moves to the top, and
    // the others keep only Space.
    EXPECT_EQ(shown(filter),
              (QStringList{u"3/5=海盗,太空"_s, u"0/5=太空"_s, u"5/0=太空"_s, u"3/0=太空"_s}));
    filter.rating = 0;
    filter.minCount = 2;
    // With rating 0 just Space is left, one topic a row. Counted before the rating filter, 0/5
    // with Ninja and Space would have passed.
    EXPECT_EQ(shown(filter), QStringList()) << "the count is that of the topics kept";
}

} // namespace
