#pragma once

#include "GenreTable.h"
#include "TableCheck.h"

#include <QList>

#include <optional>

class QWidget;

// Shows the table's problems in a dialog, one row per problem with the genre's
// display name and code, or says that there is none. A problem the player
// double-clicks (or chooses with Return) is the one to mend: the dialog closes
// and returns it.
std::optional<TTableProblem>
ShowTableProblems(QWidget *parent, const QList<TTableProblem> &problems, const TGameConfig &config);
