#pragma once

#include "GenreTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A fit-file token that names no genre of the table, and on how many lines of the
// fit file it stands: how a player sees that the table lacks a genre of the game.
struct TUnknownToken {
    QString token; // as first seen
    qsizetype lines = 0;

    friend bool operator==(const TUnknownToken &, const TUnknownToken &) = default;
};

// The fit file's tokens that name no genre, each with the number of lines that
// hold it; a token is the same token in any letter case. Told of each such token
// as the import meets it, line by line.
class TUnknownTally {
public:
    void Note(QStringView token, qsizetype line);
    QList<TUnknownToken> Take() { return std::move(m_unknown); }

private:
    QList<TUnknownToken> m_unknown;
    QHash<QString, qsizetype> m_indexOf; // CodeKey of a token -> its entry
    std::vector<qsizetype> m_lastLine;   // of each entry, so that a line counts once
};

// A block of the second game's Genres.txt that the import left out.
struct TSkippedBlock {
    qsizetype line = 0; // where it starts, from 1
    QString id;         // the ID it repeats; empty for a block without one

    friend bool operator==(const TSkippedBlock &, const TSkippedBlock &) = default;
};

// A key of a genre's section that an import gave another value.
struct TFieldChange {
    QString code;
    QString key;
    QString was = {}; // the table's value before the import
    QString now = {}; // the game's

    friend bool operator==(const TFieldChange &, const TFieldChange &) = default;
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
    qsizetype topics = 0;              // items of the new table-wide topic list
    QStringList added;                 // new in the table-wide list, in its order
    QStringList removed;               // gone from it, in the old list's order
    QList<TGenreChange> changed;       // in table order
    QList<TUnknownToken> unknown;      // in the order first seen
    QStringList genresAdded = {};      // codes new in the table, in its order
    QStringList genresRemoved = {};    // codes gone from it, in the old table's order
    QList<TFieldChange> fields = {};   // other than Themes, of genres in both, in table order
    QList<TSkippedBlock> skipped = {}; // blocks of Genres.txt left out, in file order
    // The second game's features and platforms new in the table or gone from it,
    // by ID in the order of their lists; their fields that changed are among
    // `fields`, after the genres', under the code of their section (Feature.ID).
    QStringList featuresAdded = {}, featuresRemoved = {};
    QStringList platformsAdded = {}, platformsRemoved = {};
    // The game's files that a table may do without and the import did not find,
    // as the paths tried: what the game's folder lacks, told by every import.
    QStringList missing = {};

    friend bool operator==(const TImportSummary &, const TImportSummary &) = default;
};

// Compares the table before and after an import, in time linear in the topics.
// Genres are matched by their codes (where both tables list the same codes, by
// their place); a field other than Themes that changed is one TFieldChange.
// Features and platforms are matched by their IDs.
TImportSummary SummariseImport(const TGameConfig &before, const TGameConfig &after,
                               QList<TUnknownToken> unknown);

// Gives every genre of `after` that `before` has too (matched as SummariseImport
// matches them) the value `before` holds in each field other than Themes: what a
// player typed stays, while topics, genres added or removed and the rest are the
// import's. The summary of the table that results lists no field.
void KeepTableFields(const TGameConfig &before, TGameConfig &after);

// A fit file's token may be of any length: a summary shows at most its first
// kShownTokenChars characters (code points, a surrogate pair never cut), then
// "…".
inline constexpr qsizetype kShownTokenChars = 64;
QString ShownToken(QStringView token);

// How each kind of line of a summary reads: %1 the count, the topic, the code or
// the token; %2 and %3 the numbers of a change, %2 the lines of a token.
// Of the second game's lines, %1 the code, %2 the key, %3 the table's value and
// %4 the game's; %1 the line and %2 the ID of a skipped block. A wording left
// empty leaves its lines out.
struct TSummaryWording {
    QString topics, added, removed, changed, unknown;
    QString genreAdded = {}, genreRemoved = {}, field = {}, noId = {}, repeatedId = {};
    QString featureAdded = {}, featureRemoved = {}, platformAdded = {}, platformRemoved = {};
    QString missing = {}; // %1 the path
};

// The summary, one line per item, in the command line's words: tab-separated
// "topics N", "added NAME", "removed NAME", "changed CODE +A -R", "unknown TOKEN
// LINES" (the token as ShownToken shows it), then "genre added CODE", "genre
// removed CODE", "feature added|removed ID", "platform added|removed ID", "field
// CODE KEY OLD NEW", "skipped LINE no-id", "skipped LINE repeated-id ID" and
// "missing PATH"; or in the words given. A value may hold a tab, which would
// make a field line one column longer than a reader splits it into: a value's
// tab (or line break, which no table holds) is shown as a blank.
QStringList ImportSummaryLines(const TImportSummary &summary);
QStringList ImportSummaryLines(const TImportSummary &summary, const TSummaryWording &wording);
