/*
 * Gives topics numbers and finds what two lists share by marking the sub list's numbers in m_held
 * and looking up the main list's. Both lists must come from the same object, and the marks are
 * zero again between calls.
 */
#include "CommonTopics.h"

#include <algorithm>

const TTopicLists::TList &TTopicLists::Read(QStringView list)
{
    return ReadList(list, true);
}

const TTopicLists::TList &TTopicLists::ReadMain(QStringView list)
{
    return ReadList(list, false);
}

const TTopicLists::TList &TTopicLists::ReadList(QStringView list, bool numberNew)
{
    TList &read = m_lists.emplace_back(list);
    const QList<QStringView> &items = read.items.Items();
    read.numbers.reserve(static_cast<std::size_t>(items.size()));
    // The table holds at least as many topics as the list once it is read.
    if (numberNew)
        m_numbers.Reserve(static_cast<std::size_t>(items.size()));
    for (const QStringView item : items)
        read.numbers.push_back(numberNew ? m_numbers.Number(item) : m_numbers.Find(item));
    // Grown to cover each number given so far, so that Common can index by any of them.
    m_held.resize(static_cast<std::size_t>(m_numbers.Count()));
    return read;
}

QList<QStringView> TTopicLists::Common(const TList &main, const TList &sub)
{
    // The sub list must come from Read: ReadMain can leave kNone among the numbers, which is no
    // index here.
    for (const qint32 number : sub.numbers)
        m_held[static_cast<std::size_t>(number)] = 1;
    const auto held = [&](qint32 number) {
        return number != TItemNumbers::kNone && m_held[static_cast<std::size_t>(number)];
    };
    // Counted first, so that a long answer is not moved as it grows.
    QList<QStringView> common;
    common.reserve(std::count_if(main.numbers.cbegin(), main.numbers.cend(), held));
    const QList<QStringView> &items = main.items.Items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (held(main.numbers[static_cast<std::size_t>(i)]))
            common.append(items[i]);
    }
    // Only the marks set above are cleared, which costs no more than the sub list's length.
    for (const qint32 number : sub.numbers)
        m_held[static_cast<std::size_t>(number)] = 0;
    return common;
}
