/*
 * Gives matching items one shared number through a hash table with open addressing. Find and
 * Number hash the folded item with the seed taken at construction, and SlotOf walks the slots to a
 * match or a free slot, which Number then fills. Reserve and Grow enlarge the table, placing the
 * entries again from the stored hashes.
 */
#include "ItemNumbers.h"

#include "CommaList.h"

#include <QHashFunctions>

namespace {

constexpr std::size_t kFirstSlots = 16;

// The part of a hash kept in a slot: the high half, which picks no slot in any
// table of fewer than 2^32 slots; where a hash has only 32 bits, all of it.
std::uint32_t TagOf(std::size_t hash)
{
    if constexpr (sizeof(std::size_t) == 8)
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
    else
        return static_cast<std::uint32_t>(hash);
}

} // namespace

TItemNumbers::TItemNumbers()
    : m_seed(static_cast<std::size_t>(QHashSeed::globalSeed()))
    , m_slots(kFirstSlots)
{
}

std::size_t TItemNumbers::SlotOf(QStringView item, std::size_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    // The walk ends because Number keeps at least half of the slots free. With 16 slots the mask
    // is 15, so a walk that passes slot 15 goes on at 0.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const TSlot &slot = m_slots[at];
        if (slot.number == kNone
            || (slot.tag == tag && SameItem(m_items[static_cast<std::size_t>(slot.number)], item)))
            return at;
    }
}

std::int32_t TItemNumbers::Find(QStringView item) const
{
    return m_slots[SlotOf(item, qHash(TItemSet::Folded{item}, m_seed))].number;
}

std::int32_t TItemNumbers::Number(QStringView item)
{
    const std::size_t hash = qHash(TItemSet::Folded{item}, m_seed);
    std::size_t at = SlotOf(item, hash);
    if (m_slots[at].number != kNone)
        return m_slots[at].number;
    // Counts the item about to be added: with 16 slots the ninth gives 18 > 16 and doubles them.
    // Growing moves entries, so the free slot found before no longer holds.
    if (2 * (m_hashes.size() + 1) > m_slots.size()) {
        Grow(2 * m_slots.size());
        at = SlotOf(item, hash);
    }
    const auto number = Count();
    m_slots[at] = {TagOf(hash), number};
    m_items.push_back(item);
    m_hashes.push_back(hash);
    return number;
}

void TItemNumbers::Reserve(std::size_t count)
{
    m_items.reserve(count);
    m_hashes.reserve(count);
    std::size_t slots = m_slots.size();
    while (slots < 2 * count)
        slots *= 2;
    if (slots > m_slots.size())
        Grow(slots);
}

void TItemNumbers::Grow(std::size_t slots)
{
    m_slots.assign(slots, TSlot{});
    const std::size_t mask = slots - 1;
    for (std::size_t number = 0; number < m_hashes.size(); ++number) {
        std::size_t at = m_hashes[number] & mask;
        while (m_slots[at].number != kNone)
            at = (at + 1) & mask;
        m_slots[at] = {TagOf(m_hashes[number]), static_cast<std::int32_t>(number)};
    }
}
