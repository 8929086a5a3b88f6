#include "CommaList.h"

#include <cstdint>

namespace {

constexpr QChar kDelimiter = u',';
constexpr QChar kQuote = u'"';

// Reads a quoted item starting at the opening quote at `pos`; two quotes in a row
// stand for one. Without a closing quote the item runs to the end of the text.
QString ReadQuotedItem(QStringView text, qsizetype &pos)
{
    QString item;
    ++pos;
    while (pos < text.size()) {
        const qsizetype quote = text.indexOf(kQuote, pos);
        if (quote < 0) {
            item += text.mid(pos);
            pos = text.size();
            break;
        }
        item += text.mid(pos, quote - pos);
        pos = quote + 1;
        if (pos < text.size() && text[pos] == kQuote) {
            item += kQuote;
            ++pos;
        } else {
            break;
        }
    }
    return item;
}

} // namespace

TCommaItems::TCommaItems(QStringView text)
    : m_text(text)
{
    if (const qsizetype nul = m_text.indexOf(QChar(0)); nul >= 0)
        m_text = m_text.left(nul);
    SkipBlanks();
}

void TCommaItems::SkipBlanks()
{
    while (m_pos < m_text.size() && IsItemSeparatorBlank(m_text[m_pos]))
        ++m_pos;
}

bool TCommaItems::Next()
{
    if (m_finalEmptyItem) {
        m_finalEmptyItem = false;
        m_item = QStringView();
        return true;
    }
    if (m_pos >= m_text.size())
        return false;

    if (m_text[m_pos] == kQuote) {
        m_quoted = ReadQuotedItem(m_text, m_pos);
        m_item = m_quoted;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !IsBlank(m_text[m_pos]) && m_text[m_pos] != kDelimiter)
            ++m_pos;
        m_item = m_text.sliced(start, m_pos - start);
    }
    SkipBlanks();
    if (m_pos < m_text.size() && m_text[m_pos] == kDelimiter) {
        // A comma that ends the text stands before an empty item.
        m_finalEmptyItem = m_pos == m_text.size() - 1;
        ++m_pos;
        SkipBlanks();
    }
    return true;
}

QStringList SplitCommaList(QStringView text)
{
    QStringList items;
    TCommaItems reader(text);
    while (reader.Next())
        items.append(reader.Item().toString());
    return items;
}

const QStringList &TSplitLists::Split(const QString &key, const QString &text)
{
    TSplit &split = m_lists[key];
    if (split.text != text) {
        split.text = text;
        split.items = SplitCommaList(text);
    }
    return split.items;
}

bool ListHolds(QStringView list, QStringView item)
{
    TCommaItems reader(list);
    while (reader.Next()) {
        if (SameItem(reader.Item(), item))
            return true;
    }
    return false;
}

QString JoinCommaList(const QStringList &items)
{
    return items.join(kDelimiter);
}

bool NeedsQuotes(QStringView item)
{
    return item.startsWith(kQuote) || std::any_of(item.cbegin(), item.cend(), [](QChar c) {
               return IsBlank(c) || c == kDelimiter;
           });
}

QString QuotedItem(QStringView item)
{
    // Written in one piece: a list of many names quotes many of them.
    QString quoted(item.size() + 2 + item.count(kQuote), Qt::Uninitialized);
    QChar *out = quoted.data();
    *out++ = kQuote;
    for (const QChar c : item) {
        *out++ = c;
        if (c == kQuote)
            *out++ = kQuote;
    }
    *out = kQuote;
    return quoted;
}

QString WrittenItem(const QString &item, TQuoting quoting)
{
    const bool quoted = NeedsQuotes(item) || (quoting != TQuoting::Needed && item.isEmpty())
                        || (quoting == TQuoting::AnyQuote && item.contains(kQuote));
    return quoted ? QuotedItem(item) : item;
}

QString JoinQuotedCommaList(const QStringList &items, TQuoting quoting)
{
    QStringList written;
    written.reserve(items.size());
    for (const QString &item : items)
        written.append(WrittenItem(item, quoting));
    return written.join(kDelimiter);
}

qsizetype IndexOfItem(const QStringList &items, QStringView item)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (SameItem(items[i], item))
            return i;
    }
    return -1;
}

TListItems::TListItems(QStringView list)
{
    TCommaItems reader(list);
    while (reader.Next()) {
        QStringView item = reader.Item();
        // A quoted item lives in the reader only until the next one.
        if (!item.isEmpty()
            && (item.data() < list.data() || item.data() >= list.data() + list.size()))
            item = m_quoted.emplace_back(item.toString());
        m_items.append(item);
    }
}

namespace {

// A bijective mix of the bits of a hash, so that each bit of the input changes
// about half of the bits of the output (the finaliser of MurmurHash3).
constexpr std::size_t SpreadBits(std::size_t hash) noexcept
{
    if constexpr (sizeof(std::size_t) == 8) {
        std::uint64_t x = hash;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x);
    } else {
        std::uint32_t x = static_cast<std::uint32_t>(hash);
        x ^= x >> 16;
        x *= 0x85ebca6bU;
        x ^= x >> 13;
        x *= 0xc2b2ae35U;
        x ^= x >> 16;
        return x;
    }
}

} // namespace

std::size_t qHash(TItemSet::Folded key, std::size_t seed) noexcept
{
    // The folded code points go through Qt's keyed hash, a chunk at a time, so
    // that names from a file cannot be made to collide without knowing the seed
    // (random per process): an unkeyed hash let a crafted file turn every table
    // of its names into a list. Each chunk's hash keys the next; no chunk needs
    // memory of its own, whatever the item's length.
    constexpr qsizetype kChunk = 64;
    char32_t folded[kChunk];
    const QStringView item = key.item;
    std::size_t hash = seed;
    qsizetype filled = 0;
    for (qsizetype i = 0; i < item.size(); ++i) {
        char32_t code = item[i].unicode();
        if (code < 0x80) {
            if (code >= u'A' && code <= u'Z')
                code += 32;
        } else {
            if (item[i].isHighSurrogate() && i + 1 < item.size() && item[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(item[i], item[i + 1]);
                ++i;
            }
            code = QChar::toCaseFolded(code);
        }
        folded[filled++] = code;
        if (filled == kChunk) {
            hash = qHashBits(folded, sizeof folded, hash);
            filled = 0;
        }
    }
    hash = qHashBits(folded, static_cast<std::size_t>(filled) * sizeof(char32_t), hash);
    // Tables pick a bucket by the low bits alone, and for some seeds Qt's hash
    // leaves those bits alike for names that differ only in a few high bits of
    // their characters, though the whole results differ. A final mix makes every
    // bit of the result decide the bucket.
    return SpreadBits(hash);
}
