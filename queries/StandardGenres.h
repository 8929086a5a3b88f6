#pragma once

#include <QStringView>

// What the game's community pages give for one of its sixteen standard genres:
// a starting point for an empty table, never more. The focus amounts of every
// scheme (items 6 to 9) are an even split, not a recommendation.
struct TStandardGenre {
    QStringView code;
    QStringView fullName;
    QStringView displayName;
    QStringView customer;
    QStringView minorGenres;
    QStringView scheme;
};

// The standard genre with `code` (SameCode), or null.
const TStandardGenre *FindStandardGenre(QStringView code);
