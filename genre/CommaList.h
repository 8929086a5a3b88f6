#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Every list inside the genre table is stored as a comma list: items separated by
// commas or blanks (characters 1 to 32), optionally enclosed in double quotes.

// Removes leading and trailing characters with codes of 32 or less.
QStringView TrimBlanks(QStringView text);

// Splits a comma list. Blanks separate items as a comma does but never make an
// empty item; an empty item comes only from a comma where an item should begin,
// or from a comma that is the very last character. A NUL ends the text.
QStringList SplitCommaList(QStringView text);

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

// The form under which two items match: they are equal ignoring letter case.
inline QString FoldItem(QStringView item) { return item.toString().toCaseFolded(); }

inline bool SameItem(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Position of the first item that matches, or -1.
qsizetype IndexOfItem(const QStringList &items, QStringView item);
inline bool HoldsItem(const QStringList &items, QStringView item)
{
    return IndexOfItem(items, item) >= 0;
}

// A split list folded once, for many membership tests in constant time each.
class TItemSet {
public:
    explicit TItemSet(const QStringList &items);

    bool Holds(QStringView item) const { return m_folded.contains(FoldItem(item)); }
    bool HoldsFolded(const QString &foldedItem) const { return m_folded.contains(foldedItem); }

private:
    QSet<QString> m_folded;
};
