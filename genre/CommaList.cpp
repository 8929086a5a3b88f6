/*
 * Turns comma-list text into items and back, and looks items up ignoring letter case.
 * SplitCommaList walks the text with one position, which ReadQuotedItem advances past each quoted
 * item. Lookups either scan a list with SameItem or test a set of folded items.
 */
#include "CommaList.h"

namespace {

constexpr QChar kDelimiter = u',';
constexpr QChar kQuote = u'"';

bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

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
        // A doubled quote keeps the item open, so "a""b" in the text yields a"b.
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

QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

QStringList SplitCommaList(QStringView text)
{
    // The loop below relies on this cut: a NUL is neither blank, comma nor item text, so the
    // position would never move past it.
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text = text.left(nul);

    QStringList items;
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
    };

    skipBlanks();
    while (pos < text.size()) {
        if (text[pos] == kQuote) {
            items.append(ReadQuotedItem(text, pos));
        } else {
            const qsizetype start = pos;
            // A quote inside an unquoted item is kept as an ordinary character.
            while (pos < text.size() && text[pos].unicode() > 32 && text[pos] != kDelimiter)
                ++pos;
            items.append(text.mid(start, pos - start).toString());
        }
        skipBlanks();
        if (pos < text.size() && text[pos] == kDelimiter) {
            // So "a," gives a and an empty item, while "a, " gives just a, since the comma is not
            // last.
            if (pos == text.size() - 1)
                items.append(QString());
            ++pos;
            skipBlanks();
        }
    }
    return items;
}

QString JoinCommaList(const QStringList &items)
{
    // No quotes are added, so an item holding a blank or comma splits into several when read back.
    return items.join(kDelimiter);
}

qsizetype IndexOfItem(const QStringList &items, QStringView item)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (SameItem(items[i], item))
            return i;
    }
    return -1;
}

TItemSet::TItemSet(const QStringList &items)
{
    m_folded.reserve(items.size());
    for (const QString &item : items)
        m_folded.insert(FoldItem(item));
}
