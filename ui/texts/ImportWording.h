#pragma once

#include "GenreTable.h"
#include "ImportSummary.h"

#include <QString>

// What an import changed, in the window's words: a sentence or two for the
// message box, and the whole summary, one line per item, for its details.
QString SummaryText(const TImportSummary &summary);
QString SummaryDetails(const TImportSummary &summary);

// What an import would change in a table that differs from the game, as the
// notice at start-up says it: only the counts that are not zero.
QString DifferenceText(const TImportSummary &summary);

// The fields of `table` to which an import would give the game's values, one
// line each (the genre's name, the field, the table's value → the game's), at
// most kShownFieldChanges of them and then how many more: what the question
// before such an import lists.
inline constexpr qsizetype kShownFieldChanges = 10;
QString FieldChangesText(const TImportSummary &summary, const TGameConfig &table);
// That question, and its answers.
QString FieldChangesQuestion();
QString TakeGameValuesCaption();
QString KeepTableValuesCaption();
