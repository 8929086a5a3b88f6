/*
 * Checks the list of genre pairings: how TCombos builds and sorts it, how FilterCombos narrows it,
 * and how topics and CSV fields are written. Rows refer to genres by position in the table, so a
 * row has meaning only together with the config it was built from. The expected filter results are
 * in turn positions in the built rows, which makes them depend on the sort order that the first
 * test pins down.
 */
#include "Combos.h"
#include "CommaList.h"
#include "Matching.h"
#include "TestSupport.h"
#include "TopicsText.h"

using namespace Qt::StringLiterals;

// GoogleTest finds this through the namespace of its argument, so it stands outside the unnamed
// namespace below. The trace of a failing row is printed with it.
inline void PrintTo(const TComboRow &row, std::ostream *os)
{
    *os << '{' << row.main << ' ' << row.sub << ' ';
    PrintTo(row.Topics(), os);
    *os << '}';
}

namespace {

using Genre = TTestGenre;

using CombosTable = TTestTable;

// SKI lists a code the table lacks, itself, ARC twice (in two writings) and a
// genre it shares nothing with; it lists SIM before ARC.
const CombosTable kCombosTable{
    {u"SKI"_s, u"滑雪"_s, u"SIM,XYZ,ski,ARC,EMP,arc"_s, u"Ninja,Pirates,Space"_s},
    {u"ARC"_s, u"街机"_s, u"SKI"_s, u"pirates,Space,Zoo"_s},
    {u"EMP"_s, u"空"_s, {}, {}},
    {u"RPG"_s, u"角色扮演"_s, u"SKI"_s, u"Space,ninja,Pirates,\"Space Opera\""_s},
    {u"SIM"_s, u"模拟"_s, {}, u"space,PIRATES"_s},
};

// A row as main, sub and its topics, to compare in one go.
struct Pair {
    // Positions in the table's genre list, counted from 0: in kCombosTable 0 is SKI and 3 is RPG.
    qsizetype main, sub;
    QStringList topics;
    friend bool operator==(const Pair &, const Pair &) = default;
    friend void PrintTo(const Pair &p, std::ostream *os)
    {
        *os << '{' << p.main << ' ' << p.sub << ' ';
        PrintTo(p.topics, os);
        *os << '}';
    }
};

QList<Pair> Pairs(const QList<TComboRow> &rows)
{
    QList<Pair> pairs;
    for (const TComboRow &row : rows)
        pairs.append({row.main, row.sub, row.Topics()});
    return pairs;
}

// A pairing has a direction: SKI with ARC and ARC with SKI are two rows, each with the topics in
// its main genre's order and spelling. Of the six codes SKI lists, XYZ and ski itself give no row
// and arc repeats ARC, which leaves three. Equal counts fall back to table order, so ARC (1)
// precedes SIM (4) although SKI lists SIM first. EMP shares nothing yet keeps its row, at the end.
TEST(Combos, OneRowPerListedPairSortedByCountThenTableOrder)
{
    const QList<Pair> expected{
        {3, 0, {u"Space"_s, u"ninja"_s, u"Pirates"_s}},
        {0, 1, {u"Pirates"_s, u"Space"_s}},
        {0, 4, {u"Pirates"_s, u"Space"_s}},
        {1, 0, {u"pirates"_s, u"Space"_s}},
        {0, 2, {}},
    };
    const TCombos combos(kCombosTable.config, kCombosTable.list);
    EXPECT_EQ(Pairs(combos.Rows()), expected);
}

// Every genre lists every genre, itself too, over topic lists with repeated,
// empty, quoted and differently cased items.
TEST(Combos, EveryRowHoldsWhatTheCommonTopicsAnswerGives)
{
    const QString all = u"A,B,C,D,E"_s;
    // Some spellings, such as Straße and STRASSE, differ by more than simple letter case. No
    // result is stated for them; the row and the single answer only have to agree.
    const CombosTable t{
        {u"A"_s, u"甲"_s, all, u"x,X,,\"Space Opera\",Straße,ΣΑΣ"_s},
        {u"B"_s, u"乙"_s, all, u"\"space opera\",x,,σας,STRASSE"_s},
        {u"C"_s, u"丙"_s, all, {}},
        {u"D"_s, u"丁"_s, all, u"straße,x,y,x"_s},
        {u"E"_s, u"戊"_s, all, u"Y,\"a,b\",X"_s},
    };
    const TCombos combos(t.config, t.list);
    EXPECT_EQ(combos.Rows().size(), 5 * 4) << "all pairs but the genres with themselves";
    for (const TComboRow &row : combos.Rows()) {
        SCOPED_TRACE(testing::PrintToString(row));
        // The same pairing is asked for in two forms: the row already holds its topics, while
        // GetCommonThemes works them out from the main genre's position and the sub genre's code.
        EXPECT_EQ(
            AnswerTopicsLine(row.topics, TopicsHoldBlanks(t.config), TGenreNaming::DisplayName),
            GetCommonThemes(row.main, t.config.GameGenres[row.sub].GenresName, t.config, t.list,
                            TGenreNaming::DisplayName));
    }
}

TEST(Combos, FiltersActOnTheBuiltRows)
{
    const TCombos combos(kCombosTable.config, kCombosTable.list);
    const QList<TComboRow> &rows = combos.Rows();
    const struct {
        const char *name;
        // Filled in the order text, main genre, least number of common topics, whole topic. A main
        // genre of -1 stands for any, so {{}, -1, 2} sets only the count.
        TComboFilter filter;
        QList<qsizetype> shown; // positions in the built rows
    } cases[] = {
        {"no filter", {}, {0, 1, 2, 3, 4}},
        {"text in a common topic, letter case ignored", {u"PIRA"_s}, {0, 1, 2, 3}},
        {"text in a display name", {u"街"_s}, {1, 3}},
        {"text in a code, letter case ignored", {u"emp"_s}, {4}},
        {"text found nowhere", {u"Opera"_s}, {}},
        {"one main genre", {{}, 0}, {1, 2, 4}},
        {"at least N common topics", {{}, -1, 2}, {0, 1, 2, 3}},
        {"a whole topic, letter case ignored", {{}, -1, 0, u"NINJA"_s}, {0}},
        {"a part of a topic is no topic", {{}, -1, 0, u"Pira"_s}, {}},
        {"all together", {u"space"_s, 0, 1, u"pirates"_s}, {1, 2}},
    };
    // The built rows are RPG-SKI, SKI-ARC, SKI-SIM, ARC-SKI and SKI-EMP. The text 街 therefore
    // finds 1 and 3, where ARC is sub and then main, and "Opera" finds none because only RPG has
    // that topic.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Pair> expected;
        for (const qsizetype i : c.shown)
            expected.append(Pairs({rows[i]}));
        EXPECT_EQ(Pairs(FilterCombos(rows, c.filter, kCombosTable.config)), expected);
    }
}

TEST(Combos, TopicsAndCsvFieldsAreQuotedToReadBack)
{
    const QStringList topics{u"Ninja"_s,      u"Space Opera"_s, u"a,b"_s,  u"say \"hi\""_s,
                             u"\"quoted\""_s, QString(),        u"x\"y"_s, u"忍者"_s};
    const QString text = ComboTopicsText(topics);
    // Quotes inside a topic are doubled, and a topic with a blank, comma or quote is wrapped. The
    // empty topic becomes two quotes, which keeps its place when the text is split again.
    EXPECT_EQ(text, u"Ninja,\"Space Opera\",\"a,b\",\"say \"\"hi\"\"\",\"\"\"quoted\"\"\",\"\","
                    "\"x\"\"y\",忍者"_s);
    EXPECT_EQ(SplitCommaList(text), topics);
    EXPECT_EQ(ComboTopicsText({}), QString());

    // Here an empty field stays bare between its commas, unlike an empty topic above.
    EXPECT_EQ(
        CsvRecord({u"SKI"_s, u"a b"_s, u"c,d"_s, u"e\"f"_s, u"tab\there"_s, QString(), u"滑雪"_s}),
        u"SKI,\"a b\",\"c,d\",\"e\"\"f\",\"tab\there\",,滑雪"_s);
}

} // namespace

namespace {

TEST(Combos, TheYearKeepsThePairingsWhoseGenresAreBothUnlocked)
{
    const struct {
        const char *name;
        QString unlock;
        int year;
        bool unlocked;
    } cases[] = {
        {"unlocked before the year", u"1976-01"_s, 1980, true},
        {"unlocked in the year", u"1980-12"_s, 1980, true},
        {"unlocked after it", u"1981-01"_s, 1980, false},
        {"no unlock month", {}, 1900, true},
        {"a month that is no date counts as unlocked", u"soon"_s, 1900, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGameGenresData genre;
        genre.Unlock = c.unlock;
        // A year counts as a whole, so December 1980 is unlocked by 1980. A missing or unreadable
        // month never hides a genre.
        EXPECT_EQ(UnlockedBy(genre, c.year), c.unlocked);
    }

    // A copy, because the other tests share kCombosTable.
    CombosTable table = kCombosTable;
    table.config.GameGenres[1].Unlock = u"1980-05"_s; // ARC
    table.config.GameGenres[4].Unlock = u"1990-12"_s; // SIM
    const TCombos combos(table.config, table.list);
    TComboFilter filter;
    // December 1979 lies before ARC's month and SIM's, so each row with either of them as main or
    // sub has to go. RPG-SKI and SKI-EMP remain.
    filter.month = TMonth{1979, 12};
    QList<TComboRow> expected;
    for (const TComboRow &row : combos.Rows()) {
        if (row.main != 1 && row.main != 4 && row.sub != 1 && row.sub != 4)
            expected.append(row);
    }
    // Makes sure there is something to filter out; otherwise a filter that ignored the month would
    // pass the comparison below.
    ASSERT_LT(expected.size(), combos.Rows().size());
    EXPECT_EQ(Pairs(FilterCombos(combos.Rows(), filter, table.config)), Pairs(expected));
}

} // namespace
