#pragma once

#include "GenreTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// A fit-file token that names no genre of the table, and on how many lines of the
// fit file it stands: how a player sees that the table lacks a genre of the game.
struct TUnknownToken {
    QString token; // as first seen
    qsizetype lines = 0;

    friend bool operator==(const TUnknownToken &, const TUnknownToken &) = default;
};

// A genre whose topic list gained or lost topics.
struct TGenreChange {
    QString code;
    qsizetype gained = 0;
    qsizetype lost = 0;

    friend bool operator==(const TGenreChange &, const TGenreChange &) = default;
};

// What an import changed, compared with the table before it. Topic names are
// compared as the lists compare them, letter case ignored.
struct TImportSummary {
    qsizetype topics = 0;         // items of the new table-wide topic list
    QStringList added;            // new in the table-wide list, in its order
    QStringList removed;          // gone from it, in the old list's order
    QList<TGenreChange> changed;  // in table order
    QList<TUnknownToken> unknown; // in the order first seen

    friend bool operator==(const TImportSummary &, const TImportSummary &) = default;
};

// Compares the table before and after an import, in time linear in the topics.
// `before` and `after` hold the same genres in the same order, as an import
// leaves them.
TImportSummary SummariseImport(const TGameConfig &before, const TGameConfig &after,
                               QList<TUnknownToken> unknown);

// A fit file's token may be of any length: a summary shows at most its first
// kShownTokenChars characters (code points, a surrogate pair never cut), then
// "…".
inline constexpr qsizetype kShownTokenChars = 64;
QString ShownToken(QStringView token);

// How each kind of line of a summary reads: %1 the count, the topic, the code or
// the token; %2 and %3 the numbers of a change, %2 the lines of a token.
struct TSummaryWording {
    QString topics, added, removed, changed, unknown;
};

// The summary, one line per item, in the command line's words: tab-separated
// "topics N", "added NAME", "removed NAME", "changed CODE +A -R" and
// "unknown TOKEN LINES" (the token as ShownToken shows it); or in the words given.
QStringList ImportSummaryLines(const TImportSummary &summary);
QStringList ImportSummaryLines(const TImportSummary &summary, const TSummaryWording &wording);
