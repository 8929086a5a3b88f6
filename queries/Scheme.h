#pragma once

#include "DesignPanel.h"
#include "GenresList.h"
#include "GenreTable.h"

#include <QString>
#include <QStringList>

#include <array>

#include <optional>

// Reads an item of a scheme as a whole number: optional leading spaces, an
// optional sign, then decimal digits within the 32-bit signed range, or "$", "x",
// "X", "0x" or "0X" and at most eight significant hexadecimal digits read as a
// signed 32-bit pattern. Anything else, trailing characters included, is no
// number (which the design panel reads as 0).
std::optional<int> ParseSchemeNumber(QStringView item);

// A scheme as the design panel reads it: its items, and for each of the nine
// sliders the number its item stands for (none for a missing item or one that
// is no number, which the panel reads as 0).
struct TSchemeReading {
    QStringList items;
    std::array<std::optional<int>, IDesignPanel::kSliders> numbers;

    // Where slider k (from 1) stands for this scheme: its number, or 0, clamped
    // into the slider's range.
    int Position(int k) const;
};
TSchemeReading ReadScheme(const QString &scheme);

// Shows the recommended design of the genre with code `AType` on the panel: the
// nine sliders, the texts of their clamped positions, and the target market.
// A scheme of fewer than nine items stops at the first missing one with the error
// "List index out of bounds (n)", n being the number of items; what was set
// before stays. A code without an entry changes nothing.
void GetScheme(const QString &AType, const TGameConfig &RecArr, const TGenresList &genresList,
               IDesignPanel &panel);
