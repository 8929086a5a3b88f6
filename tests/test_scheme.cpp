/*
 * Checks how the text of a scheme becomes nine numbers, and what GetScheme shows of them on a
 * panel. The number tests call ParseSchemeNumber alone, while the panel tests run the whole path
 * from a code through the table to a TMemoryPanel, which StateOf turns into a value that can be
 * compared. Each scheme is applied to a panel that already shows another genre, because a scheme
 * with too few items stops with an error part of the way and leaves a mix of new and old values.
 * That mix is part of what the tests pin down.
 */
#include "LudoError.h"
#include "Scheme.h"
#include "TestSupport.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(SchemeNumber, ReadsDecimalAndHexadecimalOrGivesZero)
{
    // A hexadecimal number may have up to eight significant digits and is taken as a 32-bit
    // pattern, so $FFFFFFFF is -1, while $100000000 has nine and is unreadable. Negating $80000000
    // gives the same pattern again, the smallest int. That value is spelled -2147483647 - 1
    // because 2147483648 does not fit an int literal.
    const struct {
        const char *name;
        QString item;
        int value;
    } cases[] = {
        {"decimal", u"42"_s, 42},
        {"leading zeros", u"04"_s, 4},
        {"plus sign", u"+4"_s, 4},
        {"minus sign", u"-2"_s, -2},
        {"leading spaces", u"  7"_s, 7},
        {"largest", u"2147483647"_s, 2147483647},
        {"smallest", u"-2147483648"_s, -2147483647 - 1},
        {"above the range", u"2147483648"_s, 0},
        {"far above the range", u"99999999999999999999"_s, 0},
        {"dollar prefix", u"$A"_s, 10},
        {"x prefix", u"x1f"_s, 31},
        {"X prefix", u"XfF"_s, 255},
        {"0x prefix", u"0x1f"_s, 31},
        {"0X prefix", u"0X10"_s, 16},
        {"negated hex", u"-$10"_s, -16},
        {"eight hex digits as a signed pattern", u"$FFFFFFFF"_s, -1},
        {"leading zeros are not significant", u"$000000001"_s, 1},
        {"nine significant hex digits", u"$100000000"_s, 0},
        {"smallest negated wraps", u"-$80000000"_s, -2147483647 - 1},
        {"trailing characters", u"4x"_s, 0},
        {"trailing space", u"4 "_s, 0},
        {"lone minus", u"-"_s, 0},
        {"lone prefix", u"$"_s, 0},
        {"lone 0x", u"0x"_s, 0},
        {"sign after prefix", u"$-5"_s, 0},
        {"two signs", u"--5"_s, 0},
        {"empty", QString(), 0},
        {"not a number", u"x"_s, 0},
        {"full-width digits", u"５"_s, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An unreadable item comes back without a value. It is compared as 0 here, so the table
        // does not tell it from a written 0.
        EXPECT_EQ(ParseSchemeNumber(c.item).value_or(0), c.value);
    }
}

TPanelState StateOf(const TMemoryPanel &panel)
{
    TPanelState state;
    // The panel counts its sliders and texts from 1, the arrays from 0.
    for (int k = 1; k <= 9; ++k) {
        state.sliders[k - 1] = panel.Slider(k);
        state.texts[k - 1] = panel.ValueText(k);
    }
    state.market = panel.Market();
    return state;
}

TEST(Scheme, AppliesTheSchemeOrStopsAtItsFirstMissingItem)
{
    // G has no Scheme of its own here, since each case below sets one. The two customers differ,
    // so the market text shows which genre was applied last.
    TTableFromText table("[Config]\nGenresName=PREV,G\n"
                         "[PREV]\nScheme=1,1,1,1,1,7,7,7,7\nCustomer=市场PREV\n"
                         "[G]\nCustomer=市场G\n");
    TGameConfig &config = table.config;
    const TGenresList &list = table.list;

    // Every case starts from the panel that showed PREV.
    const TPanelState prev =
        PanelState({1, 1, 1, 1, 1, 7, 7, 7, 7}, u"1/1/1/1/1/7/7/7/7"_s, u"市场PREV"_s);
    // The first five values are clamped to -5..5 and the last four to 0..50, so $A, which is 10,
    // shows as 5, and 70 as 50. The short schemes show the order of the steps: three sliders move
    // first, the five balance labels follow once the fifth item is read, and the last four boxes
    // and the market change only with a full scheme.
    const struct {
        const char *name;
        QString scheme;
        TPanelState after;
        // Index of the first missing item, counted from 0, and so equal to the number of items:
        // 3,-2,4 has the indexes 0 to 2 and fails at 3.
        std::optional<int> outOfBounds;
    } cases[] = {
        {"a full scheme",
         u"3,-2,0,5,1,40,30,20,10"_s,
         PanelState({3, -2, 0, 5, 1, 40, 30, 20, 10}, u"3/-2/0/5/1/40/30/20/10"_s, u"市场G"_s),
         {}},
        {"values are clamped, unreadable ones are 0",
         u"9,-9,x,0,0,70,-5,0,0"_s,
         PanelState({5, -5, 0, 0, 0, 50, 0, 0, 0}, u"5/-5/0/0/0/50/0/0/0"_s, u"市场G"_s),
         {}},
        {"signs and prefixes",
         u"+4,04,4x,$A,0x1f,1,2,3,4"_s,
         PanelState({4, 4, 0, 5, 5, 1, 2, 3, 4}, u"4/4/0/5/5/1/2/3/4"_s, u"市场G"_s),
         {}},
        {"blanks separate items",
         u"3 -2 0 5 1 40 30 20 10"_s,
         PanelState({3, -2, 0, 5, 1, 40, 30, 20, 10}, u"3/-2/0/5/1/40/30/20/10"_s, u"市场G"_s),
         {}},
        {"items beyond the ninth are ignored",
         u"1,2,3,4,5,6,7,8,9,10,junk"_s,
         PanelState({1, 2, 3, 4, 5, 6, 7, 8, 9}, u"1/2/3/4/5/6/7/8/9"_s, u"市场G"_s),
         {}},
        {"no items change nothing", QString(), prev, 0},
        {"three items move three sliders, labels stay", u"3,-2,4"_s,
         PanelState({3, -2, 4, 1, 1, 7, 7, 7, 7}, u"1/1/1/1/1/7/7/7/7"_s, u"市场PREV"_s), 3},
        {"five items set the balance group", u"3,-2,0,5,1"_s,
         PanelState({3, -2, 0, 5, 1, 7, 7, 7, 7}, u"3/-2/0/5/1/7/7/7/7"_s, u"市场PREV"_s), 5},
        {"eight items move the focus sliders, boxes stay", u"3,-2,0,5,1,40,30,20"_s,
         PanelState({3, -2, 0, 5, 1, 40, 30, 20, 7}, u"3/-2/0/5/1/7/7/7/7"_s, u"市场PREV"_s), 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // G is the last code in GenresName, so its record is the last one.
        config.GameGenres.last().Scheme = c.scheme;
        TMemoryPanel panel;
        GetScheme(u"prev"_s, config, list, panel);
        // If the panel did not show PREV first, a value left unchanged could not be told from one
        // that was set, so the test ends here.
        ASSERT_EQ(StateOf(panel), prev);

        std::optional<QString> error;
        try {
            GetScheme(u"g"_s, config, list, panel);
        } catch (const LudoError &e) {
            // The text is kept and compared after the catch, so that a case with no error expected
            // fails if one is raised.
            error = e.text();
            EXPECT_EQ(e.failure().code, u"G"_s) << "the table's code, for the advice";
        }
        // Compared after an error too: what was set before the missing item stays set.
        EXPECT_EQ(StateOf(panel), c.after);
        if (c.outOfBounds)
            EXPECT_EQ(error, u"List index out of bounds (%1)"_s.arg(*c.outOfBounds));
        else
            EXPECT_EQ(error, std::nullopt);
    }

    TMemoryPanel untouched;
    GetScheme(u"NONE"_s, config, list, untouched);
    // An unknown code raises nothing and leaves the panel as it was built: five labels reading 0
    // and four empty boxes. The four slashes at the end of the text separate those empty items.
    EXPECT_EQ(StateOf(untouched), PanelState({}, u"0/0/0/0/0////"_s, QString()));
}

} // namespace
