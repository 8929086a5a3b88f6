/*
 * Fixes the rules by which comma lists are split, joined and searched, and by which names are
 * compared and hashed without regard to letter case. SplitCommaList is checked against written-out
 * results, then serves as the yardstick for the item views, the kept splits and the quoted join.
 * The tests share no state, but the rules lean on one another: names that compare alike must hash
 * alike, and the project's own compare must agree with Qt's.
 */
#include "CommaList.h"
#include "TestSupport.h"
#include "TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

struct SplitCase {
    const char *name;
    QString text;
    QStringList items;
};

TEST(CommaList, SplitsByTheListRules)
{
    // An empty item comes from a comma at either end of the text or from two commas with at most
    // blanks between them; blanks alone never make one. The _s literal keeps its full length, so
    // the split does receive the characters after \0 and must stop there itself. U+3000 counts as
    // item text, not as a blank.
    const SplitCase cases[] = {
        {"plain items", u"SKI,ARC"_s, {u"SKI"_s, u"ARC"_s}},
        {"blanks around items are skipped", u" SKI , ARC "_s, {u"SKI"_s, u"ARC"_s}},
        {"two commas make an empty item", u"a,,b"_s, {u"a"_s, u""_s, u"b"_s}},
        {"a final comma makes an empty item", u"a,"_s, {u"a"_s, u""_s}},
        {"empty text gives nothing", u""_s, {}},
        {"blanks only give nothing", u" \t\r\n"_s, {}},
        {"blank separates like a comma", u"a b,c"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {"blanks never make an empty item", u"a  b"_s, {u"a"_s, u"b"_s}},
        {"comma between blanks is one separator", u"a , b"_s, {u"a"_s, u"b"_s}},
        {"commas apart by blanks still make an empty item", u"a , , b"_s, {u"a"_s, u""_s, u"b"_s}},
        {"a leading comma makes an empty item", u",a"_s, {u""_s, u"a"_s}},
        {"a comma then blanks at the end makes none", u"a, "_s, {u"a"_s}},
        {"a lone comma is both a leading and a final comma", u","_s, {u""_s, u""_s}},
        {"a topic with a space splits in two",
         u"Space Pirates,Ninja"_s,
         {u"Space"_s, u"Pirates"_s, u"Ninja"_s}},
        {"quotes keep blanks and commas", u"\"a b,x\",c"_s, {u"a b,x"_s, u"c"_s}},
        {"doubled quotes stand for one", u"\"say \"\"hi\"\"\",z"_s, {u"say \"hi\""_s, u"z"_s}},
        {"text after a closing quote is the next item", u"\"a\"b"_s, {u"a"_s, u"b"_s}},
        {"an unclosed quote runs to the end", u"\"abc"_s, {u"abc"_s}},
        {"an unclosed quote keeps commas", u"x,\"a,b c"_s, {u"x"_s, u"a,b c"_s}},
        {"empty quotes make an empty item", u"\"\",a"_s, {u""_s, u"a"_s}},
        {"a quote inside an item is plain", u"a\"b,c"_s, {u"a\"b"_s, u"c"_s}},
        {"a NUL ends the text", u"a,b\0,c"_s, {u"a"_s, u"b"_s}},
        {"characters above ASCII are item text",
         u"滑雪,街机\u3000x"_s,
         {u"滑雪"_s, u"街机\u3000x"_s}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitCommaList(c.text), c.items);
    }
}

TEST(CommaList, ItemViewsAgreeWithTheSplit)
{
    // The first text's quote never closes, so its items are a and q,"x" b,,c, with the c inside
    // the second one. Both lookups for C must therefore say no.
    for (const QString &text : {u" a , \"q,\"\"x\"\" b,,c,"_s, u"\"abc"_s, QString()}) {
        SCOPED_TRACE(text.toStdString());
        const TListItems views(text);
        QStringList copied;
        // A QStringView owns no characters, so the items are copied while the text and the views
        // both live.
        for (const QStringView item : views.Items())
            copied.append(item.toString());
        EXPECT_EQ(copied, SplitCommaList(text));
        EXPECT_EQ(ListHolds(text, u"C"), HoldsItem(copied, u"C"));
    }
}

TEST(CommaList, KeptSplitsFollowTheirText)
{
    // The steps run in this order on one TSplitLists. The fourth gives SKI a longer text that
    // begins like the one kept, so an answer found by key alone would hold two items instead of
    // three.
    struct Step {
        const char *name;
        QString key;
        QString text;
    };
    const Step steps[] = {
        {"a first list", u"SKI"_s, u"Ninja,Space"_s},
        {"another key, its own list", u"ARC"_s, u"\"a b\",c"_s},
        {"the same text again", u"SKI"_s, u"Ninja,Space"_s},
        {"the text changed under the key", u"SKI"_s, u"Ninja,Space,Pirates"_s},
        {"a text that is split to nothing", u"ARC"_s, QString()},
        {"items again after nothing", u"ARC"_s, u"x"_s},
    };
    TSplitLists kept;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(kept.Split(step.key, step.text), SplitCommaList(step.text));
    }
    kept.Clear();
    EXPECT_EQ(kept.Split(u"SKI"_s, u"a"_s), QStringList{u"a"_s});
}

TEST(CommaList, JoinPutsOneCommaBetweenItems)
{
    EXPECT_EQ(JoinCommaList({u"Ninja"_s, u"Pirates"_s}), u"Ninja,Pirates"_s);
    EXPECT_EQ(JoinCommaList({u"a"_s, u""_s}), u"a,"_s);
    EXPECT_EQ(JoinCommaList({}), QString());

    // Quoted where an item would not read back as itself.
    const QStringList odd{u"A B"_s, QString(), u"x,y"_s, u"\"q"_s, u"plain"_s, u"a\"b"_s};
    // An item needs quotes when it is empty, holds a blank or a comma, or starts with a quote: "q
    // becomes """q", its own quote doubled. A quote further inside, as in a"b, is plain to the
    // split and needs none.
    EXPECT_EQ(JoinQuotedCommaList(odd), u"\"A B\",\"\",\"x,y\",\"\"\"q\",plain,a\"b"_s);
    EXPECT_EQ(SplitCommaList(JoinQuotedCommaList(odd)), odd);
}

TEST(CommaList, MembershipIgnoresLetterCaseAndFindsTheFirst)
{
    const QStringList items = SplitCommaList(u"SKI,ARC,ski,Ärger"_s);
    // With letter case ignored, ski stands at 0 and at 2; the first counts.
    EXPECT_EQ(IndexOfItem(items, u"ski"), 0);
    EXPECT_EQ(IndexOfItem(items, u"arc"), 1);
    EXPECT_EQ(IndexOfItem(items, u"ärger"), 3);
    EXPECT_EQ(IndexOfItem(items, u"SK"), -1);
    // An empty name is looked up like another: missing here, found in a,,b below, which holds an
    // empty item.
    EXPECT_EQ(IndexOfItem(items, u""), -1);
    EXPECT_TRUE(HoldsItem(SplitCommaList(u"a,,b"), u""));

    const TItemSet set(items);
    EXPECT_TRUE(set.Holds(u"Ski"));
    EXPECT_TRUE(TItemSet(QStringList{u"𐐀x"_s}).Holds(u"𐐨X")) << "letters beyond the BMP fold too";
    EXPECT_TRUE(set.Holds(u"ÄRGER"));
    // Nothing is trimmed from the name asked for, so the final blank makes it a different name.
    EXPECT_FALSE(set.Holds(u"SKI "));
    EXPECT_FALSE(set.Holds(u""));
}

// The game's tags are told apart by a compare that folds ASCII letters itself:
// it must say what Qt's own compare says, beyond ASCII too.
TEST(TextRules, TagNamesCompareAsQtFoldsThem)
{
    const struct {
        QStringView a, b;
        bool same;
    } cases[] = {
        {u"NAME EN", u"name en", true},
        {u"Date", u"DATE", true},
        {u"DATE", u"DATA", false},
        {u"GOOD", u"GOO", false},
        {u"@", u"`", false},
        {u"[", u"{", false}, // one bit apart, not letters
        {u"ÄRGER", u"ärger", true},
        {u"ſOUND", u"SOUND", true}, // Qt folds ſ to s
        {u"\u212Aey", u"KEY", true},
        {u"𐐀x", u"𐐨X", true},
        {u"", u"", true},
        {u"É", u"E", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.a.toString() + u" / "_s + c.b.toString()).toStdString());
        EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same);
        // Both the written answer and Qt's are checked, so a wrong entry in the cases shows up
        // too. GOOD and GOO differ, yet the first starts with the second, which the next check
        // covers.
        EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.a.compare(c.b, Qt::CaseInsensitive) == 0);
        EXPECT_EQ(StartsIgnoringCase(c.a, c.b), c.a.startsWith(c.b, Qt::CaseInsensitive));
    }
    EXPECT_TRUE(StartsIgnoringCase(u"name ch", u"NAME "));
    // The prefix is longer than the text: its blank has no partner in NAM.
    EXPECT_FALSE(StartsIgnoringCase(u"NAM", u"NAME "));
}

TEST(CommaList, ItemsThatMatchHashAlike)
{
    const struct {
        const char *name;
        QString a, b;
    } cases[] = {
        {"ASCII letters", u"Ninja"_s, u"nINJA"_s},
        {"letters beyond ASCII", u"Ärger"_s, u"äRGER"_s},
        {"letters beyond the BMP", u"𐐀x"_s, u"𐐨X"_s},
        {"capital sharp s folds to sharp s", u"ẞ"_s, u"ß"_s},
        {"longer than the hash takes at a time", QString(130, u'A') + u"Ö"_s,
         QString(130, u'a') + u"ö"_s},
        {"empty", QString(), u""_s},
    };
    const auto seed = static_cast<std::size_t>(QHashSeed::globalSeed());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TItemSet::Folded a{c.a}, b{c.b};
        // A hash container goes to the bucket of the hash first, so names that match but hash
        // apart would miss each other. Hashes must agree only for equal names, hence this check
        // comes first.
        ASSERT_TRUE(a == b);
        EXPECT_EQ(qHash(a, seed), qHash(b, seed));
    }
}

// Names that differ only in pairs of characters with bit 15 flipped share the low
// 16 bits of an unkeyed FNV-1a, whatever its basis; a keyed hash spreads them. For
// a few seeds in a hundred, Qt's own hash leaves their low bits alike, so the
// spread is checked under many seeds.
TEST(CommaList, NamesMadeToCollideSpreadUnderTheKeyedHash)
{
    QList<QString> names;
    for (int i = 0; i < 256; ++i) {
        QString name;
        for (int pair = 0; pair < 8; ++pair) {
            // Each bit of i flips both characters of one pair: i = 1 turns a and q into U+8061 and
            // U+8071 and leaves the other seven pairs alone. The 256 values of i thus give 256
            // different names of 16 characters.
            const char16_t flip = (i >> pair) & 1 ? 0x8000 : 0;
            name += QChar(static_cast<char16_t>((u'a' + pair) ^ flip));
            name += QChar(static_cast<char16_t>((u'q' + pair) ^ flip));
        }
        names.append(name);
    }
    auto seed = static_cast<std::size_t>(QHashSeed::globalSeed());
    for (int round = 0; round < 300; ++round) {
        // Unsigned arithmetic wraps, so this steps a linear congruential generator from one start
        // through 300 seeds.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        QSet<std::size_t> lowBits;
        for (const QString &name : names)
            lowBits.insert(qHash(TItemSet::Folded{name}, seed) & 0xFFFF);
        // An even spread makes few meet: 256 * 255 / 2 pairs over 65,536 values is about half a
        // pair. Asking for more than 240 leaves room for chance, not for names that lump together.
        ASSERT_GT(lowBits.size(), 240) << "256 names in 65,536 buckets, seed " << seed;
    }
    // A hash that ignored its seed would give the same value twice.
    EXPECT_NE(qHash(TItemSet::Folded{names[0]}, seed), qHash(TItemSet::Folded{names[0]}, ~seed));
    EXPECT_TRUE(TItemSet(names).Holds(names[255].toUpper()));
}

} // namespace
