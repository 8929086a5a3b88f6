#include "CommonTopics.h"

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
    // Growing the table as it goes would hash, and so fold, the items again.
    if (numberNew)
        m_numbers.reserve(m_numbers.size() + items.size());
    for (const QStringView item : items) {
        auto found = m_numbers.constFind(TItemSet::Folded{item});
        if (found == m_numbers.cend() && !numberNew) {
            read.numbers.push_back(kNone);
            continue;
        }
        if (found == m_numbers.cend())
            found = m_numbers.insert(TItemSet::Folded{item}, static_cast<qint32>(m_numbers.size()));
        read.numbers.push_back(*found);
    }
    m_held.resize(static_cast<std::size_t>(m_numbers.size()));
    return read;
}

QList<QStringView> TTopicLists::Common(const TList &main, const TList &sub)
{
    for (const qint32 number : sub.numbers)
        m_held[static_cast<std::size_t>(number)] = 1;
    QList<QStringView> common;
    const QList<QStringView> &items = main.items.Items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const qint32 number = main.numbers[static_cast<std::size_t>(i)];
        if (number != kNone && m_held[static_cast<std::size_t>(number)])
            common.append(items[i]);
    }
    for (const qint32 number : sub.numbers)
        m_held[static_cast<std::size_t>(number)] = 0;
    return common;
}
