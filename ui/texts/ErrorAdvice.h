#pragma once

#include "GenreTable.h"
#include "LudoError.h"

#include <QString>

// For an error that a player can mend, one line on what to do, chosen by the
// error's kind and naming the file or number it concerns; empty for any other.
// The error's own text is shown as it is, this line beside it.
QString AdviceFor(const TFailure &failure);

// What to do when a file of the game is missing.
QString MissingGameFileAdvice(TGame game = TGame::First);
