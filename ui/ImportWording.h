#pragma once

#include "ImportSummary.h"

#include <QString>

// What an import changed, in the window's words: a sentence or two for the
// message box, and the whole summary, one line per item, for its details.
QString SummaryText(const TImportSummary &summary);
QString SummaryDetails(const TImportSummary &summary);
