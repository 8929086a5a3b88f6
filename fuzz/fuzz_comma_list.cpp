/*
 * Splits arbitrary text into items, then holds them against the lookups and both ways of joining
 * them back.
 */
#include "CommaList.h"
#include "FuzzSupport.h"

#include <algorithm>

// A list of plain items (no blanks, commas or leading quote) survives a join and
// a split unchanged.
static bool NeedsNoQuoting(const QString &item)
{
    return !item.isEmpty() && item.front() != u'"'
           && std::none_of(item.cbegin(), item.cend(),
                           [](QChar c) { return c.unicode() <= 32 || c == u','; });
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Utf8Text(data, size);
    const QStringList items = SplitCommaList(text);
    const TItemSet set(items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        FUZZ_CHECK(set.Holds(items[i]));
        // Equal items share the first match: for a,b,a the last lookup may give 0, hence <= and
        // not ==.
        FUZZ_CHECK(IndexOfItem(items, items[i]) <= i);
        FUZZ_CHECK(!items[i].contains(QChar(0)));
    }
    // An empty list counts as plain too, so its join must split back to nothing.
    if (std::all_of(items.cbegin(), items.cend(), NeedsNoQuoting))
        FUZZ_CHECK(SplitCommaList(JoinCommaList(items)) == items);
    FUZZ_CHECK(SplitCommaList(JoinQuotedCommaList(items)) == items);
    return 0;
}
