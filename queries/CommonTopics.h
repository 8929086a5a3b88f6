#pragma once

#include "CommaList.h"
#include "ItemNumbers.h"

#include <QList>
#include <QStringView>

#include <deque>
#include <vector>

// Topic lists read once each, every distinct topic (letter case ignored)
// numbered on the way, so that what two lists have in common is found with
// numbers alone: an item is folded once however many pairs it takes part in.
// The common-topics answer and the overview of all pairings both go through
// Common, so that they cannot differ.
class TTopicLists {
public:
    // A list as read: its items, as views into its text or kept here, and the
    // number of each.
    struct TList {
        explicit TList(QStringView text)
            : items(text)
        {
        }
        TListItems items;
        std::vector<qint32> numbers; // a topic file of 64 MiB holds far fewer topics
    };

    TTopicLists() = default;
    TTopicLists(const TTopicLists &) = delete;
    TTopicLists &operator=(const TTopicLists &) = delete;

    // Reads a comma list, whose text must outlive this object; the list read
    // lives as long as this object.
    const TList &Read(QStringView list);
    // The same for a list that is only ever a main list, compared with lists
    // read before it: its items that none of those holds are not numbered,
    // which spares a table entry for each.
    const TList &ReadMain(QStringView list);

    // The items of `main` that `sub` holds, in main's writing and order; an item
    // that main lists twice comes twice.
    QList<QStringView> Common(const TList &main, const TList &sub);

private:
    std::deque<TList> m_lists;
    TItemNumbers m_numbers;   // views into m_lists' items
    std::vector<char> m_held; // by number: held by the sub list being compared

    const TList &ReadList(QStringView list, bool numberNew);
};
