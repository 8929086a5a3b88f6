#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// Numbers items in the order they are first met, items that match (letter case
// ignored) sharing one number. Made for tables of many thousand topics that are
// looked up many times: each slot keeps part of its item's hash beside the
// number, so that a look-up reads the text of another item only when the two
// hashes agree, and slots are small enough for large tables to stay in the
// processor's caches. The hash is Qt's keyed one, so that no file can make its
// items collide. Holds views: the items given must outlive it.
class TItemNumbers {
public:
    static constexpr std::int32_t kNone = -1;

    TItemNumbers();

    // The item's number, or kNone when no item given so far matches it.
    std::int32_t Find(QStringView item) const;
    // The item's number, a new one when no item given so far matches it.
    std::int32_t Number(QStringView item);

    // How many numbers were given.
    std::int32_t Count() const { return static_cast<std::int32_t>(m_hashes.size()); }
    // Makes room for `count` numbers in all, so that giving them moves nothing.
    void Reserve(std::size_t count);

private:
    struct TSlot {
        std::uint32_t tag = 0;       // part of the hash (TagOf)
        std::int32_t number = kNone; // kNone: the slot is free
    };

    // The slot that holds the item's number, else the free slot where it belongs.
    std::size_t SlotOf(QStringView item, std::size_t hash) const;
    void Grow(std::size_t slots);

    std::size_t m_seed;
    std::vector<TSlot> m_slots;        // a power of two of them, at most half used
    std::vector<QStringView> m_items;  // by number: the item first met
    std::vector<std::size_t> m_hashes; // by number, to place the slots again as they grow
};
