#pragma once

#include "GenreTable.h"
#include "TableCheck.h"

#include <QList>

class QWidget;

// Shows the table's problems in a dialog, one row per problem with the genre's
// display name and code, or says that there is none.
void ShowTableProblems(QWidget *parent, const QList<TTableProblem> &problems,
                       const TGameConfig &config);
