#pragma once

#include "DesignPanel.h"
#include "GenresList.h"
#include "GenreTable.h"

#include <QString>

#include <optional>

// Reads an item of a scheme as a whole number: optional leading spaces, an
// optional sign, then decimal digits within the 32-bit signed range, or "$", "x",
// "X", "0x" or "0X" and at most eight significant hexadecimal digits read as a
// signed 32-bit pattern. Anything else, trailing characters included, is 0.
int ReadSchemeNumber(QStringView item);
// The same reading, with no value for an item that is no number.
std::optional<int> ParseSchemeNumber(QStringView item);

// Shows the recommended design of the genre with code `AType` on the panel: the
// nine sliders, the texts of their clamped positions, and the target market.
// A scheme of fewer than nine items stops at the first missing one with the error
// "List index out of bounds (n)", n being the number of items; what was set
// before stays. A code without an entry changes nothing.
void GetScheme(const QString &AType, const TGameConfig &RecArr, const TGenresList &genresList,
               IDesignPanel &panel);
