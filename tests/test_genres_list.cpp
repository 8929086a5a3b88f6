#include "GenresList.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace {

TGenresList ListOf(std::initializer_list<std::pair<QString, QString>> entries)
{
    TGenresList list;
    for (const auto &[name, value] : entries)
        list.Append(name, value);
    return list;
}

TEST(GenresList, LookupIgnoresLetterCaseAndFindsTheLastEntry)
{
    const TGenresList list = ListOf({{u"SKI"_s, u"A"_s}, {u"ARC"_s, u"B"_s}, {u"SKI"_s, u"C"_s}});
    EXPECT_EQ(list.IndexOfName(u"ski"), 2);
    EXPECT_EQ(list.IndexOfName(u"Arc"), 1);
    EXPECT_EQ(list.IndexOfName(u"SK"), -1);
    EXPECT_EQ(list.IndexOfName(u""), -1);
    EXPECT_EQ(list.Name(2), u"SKI"_s);
    EXPECT_EQ(list.Value(2), u"C"_s);
    EXPECT_EQ(list.Entry(1), u"ARC=B"_s);
}

// A code that holds "=" is its own code, never another's: "A=B" is not "A".
TEST(GenresList, AnEntryIsNamedByItsWholeCode)
{
    const TGenresList list = ListOf({{u"A"_s, u"a"_s}, {u"A=B"_s, u"x=y"_s}});
    EXPECT_EQ(list.Name(1), u"A=B"_s);
    EXPECT_EQ(list.Value(1), u"x=y"_s);
    EXPECT_EQ(list.Entry(1), u"A=B=x=y"_s);
    EXPECT_EQ(list.IndexOfName(u"a"), 0);
    EXPECT_EQ(list.IndexOfName(u"a=b"), 1);
}

// Letter case is folded character by character: "ß" and "SS" are two codes,
// as are the dotless and the dotted I, while the Greek final sigma is a sigma.
TEST(GenresList, CodesCompareBySimpleCaseFolding)
{
    const TGenresList list =
        ListOf({{u"SS"_s, u"1"_s}, {u"ß"_s, u"2"_s}, {u"ı"_s, u"3"_s}, {u"Σ"_s, u"4"_s}});
    EXPECT_EQ(list.IndexOfName(u"ss"), 0);
    EXPECT_EQ(list.IndexOfName(u"ß"), 1);
    EXPECT_EQ(list.IndexOfName(u"ẞ"), 1);
    EXPECT_EQ(list.IndexOfName(u"I"), -1);
    EXPECT_EQ(list.IndexOfName(u"ς"), 3);
}

TEST(GenresList, SetValueAtRewritesOneEntryInPlace)
{
    TGenresList list = ListOf({{u"SKI"_s, u"A"_s}, {u"ARC"_s, u"B"_s}, {u"SKI"_s, u"C"_s}});
    list.SetValueAt(2, u"滑雪"_s);
    list.SetValueAt(1, QString());
    EXPECT_EQ(list.Entry(0), u"SKI=A"_s);
    EXPECT_EQ(list.Entry(1), u"ARC="_s);
    EXPECT_EQ(list.Entry(2), u"SKI=滑雪"_s);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOfName(u"ski"), 2);
}

} // namespace
