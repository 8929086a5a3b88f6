#pragma once

#include "CommonTopics.h"
#include "GenresList.h"
#include "GenreTable.h"
#include "Language.h"
#include "Month.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The overview of every pairing of a main genre with a sub-genre that it lists:
// the topics the two have in common, for planning a game at a glance.

// One pairing. The genres are given by their index in the table.
struct TComboRow {
    qsizetype main = -1;
    qsizetype sub = -1;
    // The common topics, exactly as the common-topics answer gives them for the
    // pair: the main genre's items that the sub-genre holds, in its writing and
    // order. Views into the TCombos that built the row.
    QList<QStringView> topics;

    qsizetype Count() const { return topics.size(); }
    QStringList Topics() const;
};

// One row for each main genre and each sub-genre that it lists in MinorGenres
// and the table has, once however often it is listed; a genre that names itself
// is passed over, as a code the table lacks is. A pair with no common topic has
// a row too. Sorted by the number of common topics, highest first, then by the
// table order of the main genre, then of the sub-genre. Built in one pass over
// the table: each genre's topics are read and folded once, whatever its
// pairings, and no topic is copied.
class TCombos {
public:
    TCombos(const TGameConfig &RecArr, const TGenresList &genresList);
    TCombos(const TCombos &) = delete;
    TCombos &operator=(const TCombos &) = delete;

    // The table the rows were built from: a copy that shares its texts.
    const TGameConfig &Table() const { return m_table; }
    const QList<TComboRow> &Rows() const { return m_rows; }

private:
    const TGameConfig m_table; // the topics' views point into its texts
    TTopicLists m_lists;       // and into the quoted items kept here
    QList<TComboRow> m_rows;
};

// Which of the built rows to show; every part left at its default keeps all.
struct TComboFilter {
    // Held, letter case ignored, by the display name or the code of either
    // genre or by one of the common topics.
    QString text = {};
    qsizetype main = -1; // the main genre's index in the table
    qsizetype minCount = 0;
    // A common topic, whole, letter case ignored.
    std::optional<QString> topic = {};
    // The names the genres are held by besides their display names and codes.
    TGenreNaming naming = TGenreNaming::DisplayName;
    // Both genres unlocked by this month (UnlockedBy).
    std::optional<TMonth> month = {};
    // Both genres made for this target group, as the table writes it.
    std::optional<QString> market = {};
    // Of each row only the topics rated this or lower (0, unrated, always kept);
    // a row left without a topic is not shown.
    std::optional<int> rating = {};
};

// The year of a genre's Unlock (YYYY-MM); nothing where it holds none.
std::optional<int> UnlockYear(const TGameGenresData &genre);
// Whether a genre is unlocked in or before `year`: one without an unlock year is.
bool UnlockedBy(const TGameGenresData &genre, int year);
// Whether a genre is unlocked by `month`: one without an unlock month is, and one
// whose Unlock holds a year alone counts from that year's first month.
bool UnlockedBy(const TGameGenresData &genre, TMonth month);

bool ComboShown(const TComboRow &row, const TComboFilter &filter, const TGameConfig &table);
// The rows that the filter shows, in their order; where it asks for a highest
// rating, each with only the topics it keeps.
QList<TComboRow> FilterCombos(const QList<TComboRow> &rows, const TComboFilter &filter,
                              const TGameConfig &table);

// The topics as one text: joined by ",", an item that is empty or holds a
// comma, a double quote or a blank in double quotes (its quotes doubled), as
// the settings file writes them, so that splitting the text gives them back.
QString ComboTopicsText(const QStringList &topics);

// One CSV field (RFC 4180): in double quotes, its quotes doubled, where it holds
// a comma, a double quote or a blank (line breaks included), which a spreadsheet
// would otherwise split or trim.
QString CsvField(const QString &field);
// One CSV record of such fields, without its line end.
QString CsvRecord(const QStringList &fields);
