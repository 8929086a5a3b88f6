/*
 * Reads a genre's stored design texts into numbers without refusing anything, where
 * CheckDesignValue would.
 */
#include "Game2Design.h"

#include "CommaList.h"
#include "GenreEdit.h"

#include <algorithm>

namespace {

template <std::size_t N>
void ReadItems(const QString &value, TDesignField field, std::array<int, N> &into)
{
    const TDesignItems range = DesignItems(field);
    const QStringList items = ListValueItems(value);
    // Ends with the shorter of the two: missing items keep the struct's 0, surplus ones are
    // dropped.
    for (std::size_t k = 0; k < N && static_cast<qsizetype>(k) < items.size(); ++k) {
        const std::optional<int> number = FieldNumber(items[static_cast<qsizetype>(k)]);
        // For Focus, 0 to 10, "12" becomes 10 and "x" becomes 0.
        into[k] = number ? std::clamp(*number, range.min, range.max) : 0;
    }
}

} // namespace

TGame2Design ReadGame2Design(const TGameGenresData &genre)
{
    TGame2Design design;
    ReadItems(genre.Focus, TDesignField::Focus, design.focus);
    ReadItems(genre.Align, TDesignField::Align, design.align);
    ReadItems(genre.Priorities, TDesignField::Priorities, design.priorities);
    design.groups = ListValueItems(genre.Customer);
    design.unlock = genre.Unlock;
    return design;
}
