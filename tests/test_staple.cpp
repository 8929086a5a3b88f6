/*
 * Feeds texts to GetEnclosedStrings with '<' and '>' as the marks and compares the whole list it
 * leaves, so the order of the pieces and the empty ones among them count too.
 */
#include "Staple.h"
#include "TestSupport.h"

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
    // One list serves every case and starts with an entry that belongs to none, so a call that
    // appended to the list instead of replacing it would fail.
    QStringList list{u"stale"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GetEnclosedStrings(c.text, u'<', u'>', list);
        EXPECT_EQ(list, c.pieces);
    }
}

} // namespace
