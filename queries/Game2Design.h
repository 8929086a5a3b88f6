#pragma once

#include "GenreTable.h"

#include <QString>
#include <QStringList>

#include <array>

// The second game's recommended design of a genre as its panel shows it: each
// value a whole number in its range (Focus and Align 0 to 10, Priorities 0 to
// 100); an item that is missing or no number shows as 0 and one out of range at
// its end, as a slider would hold it. `check` names such values.
struct TGame2Design {
    std::array<int, 8> focus{};
    std::array<int, 3> align{};
    std::array<int, 4> priorities{};
    QStringList groups; // the target groups, as the table writes them
    QString unlock;     // YYYY-MM, or as the table holds it

    friend bool operator==(const TGame2Design &, const TGame2Design &) = default;
};

TGame2Design ReadGame2Design(const TGameGenresData &genre);
