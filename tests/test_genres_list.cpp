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

TEST(GenresList, LookupUpperCasesAndFindsTheLastEntry)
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

TEST(GenresList, NameAndValueSplitAtTheFirstEquals)
{
    const TGenresList list = ListOf({{u"A=B"_s, u"x=y"_s}});
    EXPECT_EQ(list.Name(0), u"A"_s);
    EXPECT_EQ(list.Value(0), u"B=x=y"_s);
    EXPECT_EQ(list.IndexOfName(u"a"), 0);
}

TEST(GenresList, SetValueRewritesTheLastEntryInPlace)
{
    TGenresList list = ListOf({{u"SKI"_s, u"A"_s}, {u"ARC"_s, u"B"_s}, {u"SKI"_s, u"C"_s}});
    list.SetValue(u"ski"_s, u"滑雪"_s);
    EXPECT_EQ(list.Entry(0), u"SKI=A"_s);
    EXPECT_EQ(list.Entry(2), u"ski=滑雪"_s);
    EXPECT_EQ(list.Count(), 3);

    list.SetValue(u"ARC"_s, QString());
    EXPECT_EQ(list.Entry(1), u"ARC="_s);
    EXPECT_EQ(list.Count(), 3);

    list.SetValue(u"NEW"_s, u"n"_s);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Entry(3), u"NEW=n"_s);

    list.SetValueAt(0, u"v"_s);
    EXPECT_EQ(list.Entry(0), u"SKI=v"_s);
}

} // namespace
