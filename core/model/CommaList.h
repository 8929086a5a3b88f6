#pragma once

#include "TextHelpers.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>

// Every list inside the genre table is stored as a comma list: items separated by
// commas or blanks (characters 1 to 32), optionally enclosed in double quotes.

// Splits a comma list. Blanks separate items as a comma does but never make an
// empty item; an empty item comes only from a comma where an item should begin,
// or from a comma that is the very last character. A NUL ends the text.
QStringList SplitCommaList(QStringView text);

// Comma lists split once and kept, each under a key (a genre's code) with the
// text it was split from: asked for again with the same text, the list is not
// split again. A list of a game's topics holds thousands of items, each a string
// of its own to make; a selector filled from it again takes the kept list.
class TSplitLists {
public:
    // The items of `text` (SplitCommaList), kept under `key`.
    const QStringList &Split(const QString &key, const QString &text);
    void Clear() { m_lists.clear(); }

private:
    struct TSplit {
        QString text; // the caller's, shared: a string compared with itself is equal at once
        QStringList items;
    };
    QHash<QString, TSplit> m_lists;
};

// Reads the items of a comma list one at a time, without a list of them.
class TCommaItems {
public:
    explicit TCommaItems(QStringView text);

    // Moves to the next item; false when there is none.
    bool Next();
    // The current item, valid until the next call of Next().
    QStringView Item() const { return m_item; }

private:
    void SkipBlanks();

    QStringView m_text;
    qsizetype m_pos = 0;
    QStringView m_item;
    QString m_quoted; // the current item when it was quoted
    bool m_finalEmptyItem = false;
};

// Whether the comma list `list` holds `item`, without splitting it first.
bool ListHolds(QStringView list, QStringView item);

// Writes items one after another, separated by single commas.
QString JoinCommaList(const QStringList &items);
// Whether an item that is not empty must be quoted to read back as itself: it
// holds a blank or a comma, or begins with a quote. (An empty item reads back
// from an empty place between commas, except as the only item of a list.)
bool NeedsQuotes(QStringView item);
// The item in double quotes, each quote in it doubled.
QString QuotedItem(QStringView item);
// Which items a list writes in quotes.
enum class TQuoting {
    Needed,        // those that need them (NeedsQuotes)
    NeededOrEmpty, // those, and an empty item, which alone would read back as no item
    AnyQuote,      // those, an empty item, and one with a quote anywhere: easier to read
};
// The item as a list writes it: quoted as `quoting` says, else as it is.
QString WrittenItem(const QString &item, TQuoting quoting = TQuoting::Needed);
// The items joined by ",", each written as `quoting` says, so that splitting the
// text gives the items back. Items must not hold a NUL.
QString JoinQuotedCommaList(const QStringList &items, TQuoting quoting = TQuoting::NeededOrEmpty);

// Two items match when they are equal ignoring letter case. Items that match are
// nearly always spelt alike, which is settled at the cost of a memory compare,
// before each character is folded.
inline bool SameItem(QStringView a, QStringView b)
{
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

// Position of the first item that matches, or -1.
qsizetype IndexOfItem(const QStringList &items, QStringView item);
inline bool HoldsItem(const QStringList &items, QStringView item)
{
    return IndexOfItem(items, item) >= 0;
}

// The items of a comma list as views into its text, which must outlive them;
// quoted items, which had to be unescaped, are kept here. Not copyable, since
// views point into it.
class TListItems {
public:
    explicit TListItems(QStringView list);
    TListItems(const TListItems &) = delete;
    TListItems &operator=(const TListItems &) = delete;

    const QList<QStringView> &Items() const { return m_items; }

private:
    std::deque<QString> m_quoted;
    QList<QStringView> m_items;
};

// Items for many membership tests in constant time each, ignoring letter case.
// It holds views: the items it is made from must outlive it.
class TItemSet {
public:
    template <typename Items>
    explicit TItemSet(const Items &items)
    {
        m_items.reserve(items.size());
        for (const auto &item : items)
            m_items.insert(Folded{QStringView(item)});
    }

    bool Holds(QStringView item) const { return m_items.contains(Folded{item}); }
    bool IsEmpty() const { return m_items.isEmpty(); }

    // An item compared and hashed by its case-folded characters.
    struct Folded {
        QStringView item;
        friend bool operator==(Folded a, Folded b) noexcept { return SameItem(a.item, b.item); }
        friend std::size_t qHash(Folded key, std::size_t seed) noexcept;
    };

private:
    QSet<Folded> m_items;
};
