#pragma once

#include "GenreTable.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

// The problems of a genre table that would make the window show nothing, an
// error box or a misleading value.
enum class TProblemKind {
    DuplicateCode,  // the code list names a code again; reported on the later entry
    NoSection,      // no section with any key for a listed code
    EmptyName,      // an empty display name: a blank item in every selector
    SchemeItems,    // a scheme without exactly nine items
    SchemeNumber,   // a scheme item the panel reads as 0 though it is no number
    SchemeRange,    // a scheme number that the panel clamps into its slider's range
    FullwidthComma, // "，" in a list value, where the lists do not split
    UnknownMinor,   // a sub-genre that is not in the table
    SelfMinor,      // the genre named as its own sub-genre
    UnknownTopic,   // a topic that the table-wide topic list lacks
    UnknownMarket,  // a target market that is none of the game's five (IsGameMarket)
    OddCode,        // a listed code that is not of the valid form (IsValidCode)
    // Of a table of the second game, which has these instead of a scheme:
    FocusItems,    // a focus without exactly eight items
    FocusRange,    // a focus item that is no number from 0 to 10
    AlignItems,    // an alignment without exactly three items
    AlignRange,    // an alignment item that is no number from 0 to 10
    PrioritiesSum, // priorities that are not four percents adding up to 100
    UnlockDate,    // an unlock month that is not YYYY-MM
    Count
};

struct TTableProblem {
    QString code; // empty for a problem of the table as a whole
    TProblemKind kind;
    QString subject;  // the key, code, topic or item concerned, or a count
    int position = 0; // of a scheme item, from 1

    friend bool operator==(const TTableProblem &, const TTableProblem &) = default;
};

// The kind's name on the command line: "duplicate-code", "no-section", ...
QString ProblemKindName(TProblemKind kind);

// Every problem: those of the table as a whole first, then genre by genre in
// table order. `hasSection` tells whether the settings file holds a section with
// a key for a code.
QList<TTableProblem> CheckTable(const TGameConfig &config,
                                const std::function<bool(const QString &code)> &hasSection);

// The problem in a sentence, in the language in use (translation context "Problem").
QString ProblemDetail(const TTableProblem &problem);
