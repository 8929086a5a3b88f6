#pragma once

#include <QString>

// For an error that a player can mend, one line in Chinese on what to do; empty
// for any other. The error's own text is shown as it is, this line beside it.
QString AdviceFor(const QString &errorText);

// What to do when a topic file of the game is missing.
QString MissingGameFileAdvice();
