/*
 * Builds the pairs of a main genre and a sub-genre with the topics they share, then filters them
 * and writes them as text. The TCombos constructor makes the sorted rows once; FilterCombos picks
 * from them through ComboShown without changing them. Rows refer to genres by index, so filtering
 * needs the table the rows were built from, with its genres in the same order.
 */
#include "Combos.h"

#include "GenreCode.h"
#include "Language.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

// The row holds its topics as views; these copies own their text and may outlive what the views
// point into.
QStringList TComboRow::Topics() const
{
    QStringList copies;
    copies.reserve(topics.size());
    for (const QStringView topic : topics)
        copies.append(topic.toString());
    return copies;
}

TCombos::TCombos(const TGameConfig &RecArr, const TGenresList &genresList)
    : m_table(RecArr)
{
    const qsizetype genres = m_table.GameGenres.size();
    // The pointers are used after all lists have been read, so a reference that Read returns must
    // stay valid through later calls.
    std::vector<const TTopicLists::TList *> themes;
    themes.reserve(static_cast<std::size_t>(genres));
    for (const TGameGenresData &genre : m_table.GameGenres)
        themes.push_back(&m_lists.Read(genre.Themes));

    // The main genre that last paired with each genre: a sub-genre listed
    // twice gets one row.
    std::vector<qsizetype> pairedWith(static_cast<std::size_t>(genres), -1);
    // The index found in `genresList` is used directly on the table, so both must list the genres
    // in the same order. The marks need no reset between main genres, because each holds the
    // number of the main genre that set it: for main 2 with the list "A,B,A", the second A finds 2
    // and is skipped.
    for (qsizetype main = 0; main < genres; ++main) {
        const TGameGenresData &genre = m_table.GameGenres[main];
        for (TCommaItems codes(genre.MinorGenres); codes.Next();) {
            const qsizetype sub = genresList.IndexOfName(codes.Item());
            // Comparing the code as well as the index keeps a genre from pairing with itself when
            // its code stands in the table twice and the lookup finds the other entry.
            if (sub < 0 || sub >= genres || sub == main || SameCode(codes.Item(), genre.GenresName)
                || pairedWith[static_cast<std::size_t>(sub)] == main)
                continue;
            pairedWith[static_cast<std::size_t>(sub)] = main;
            m_rows.append({main, sub,
                           m_lists.Common(*themes[static_cast<std::size_t>(main)],
                                          *themes[static_cast<std::size_t>(sub)])});
        }
    }
    // Most shared topics first; ties go by table order, and since no pair occurs twice the order
    // is fully determined.
    std::sort(m_rows.begin(), m_rows.end(), [](const TComboRow &a, const TComboRow &b) {
        if (a.Count() != b.Count())
            return a.Count() > b.Count();
        return a.main != b.main ? a.main < b.main : a.sub < b.sub;
    });
}

namespace {

// By the name the window shows too: the full name in another language than Chinese.
bool GenreHolds(const TGameGenresData &genre, const QString &text, TGenreNaming naming)
{
    return genre.DisplayName.contains(text, Qt::CaseInsensitive)
           || ShownGenreName(genre, naming).contains(text, Qt::CaseInsensitive)
           || genre.GenresName.contains(text, Qt::CaseInsensitive);
}

} // namespace

// Takes the number before the first dash, or the whole text without one: "1985-3" and "1985" both
// give 1985. Empty text, or a dash at the start, leaves nothing to convert and gives no year.
std::optional<int> UnlockYear(const TGameGenresData &genre)
{
    const QStringView unlock = genre.Unlock;
    const qsizetype dash = unlock.indexOf(u'-');
    bool ok = false;
    const int year = (dash < 0 ? unlock : unlock.first(dash)).toInt(&ok);
    return ok ? std::optional<int>(year) : std::nullopt;
}

bool UnlockedBy(const TGameGenresData &genre, int year)
{
    const std::optional<int> unlock = UnlockYear(genre);
    // A genre without a readable year counts as unlocked from the start, so missing data never
    // hides a pair.
    return !unlock || *unlock <= year;
}

bool UnlockedBy(const TGameGenresData &genre, TMonth month)
{
    // A full month decides when there is one; otherwise the year alone does, which unlocks the
    // genre for every month of that year.
    if (const std::optional<TMonth> unlock = ReadMonth(genre.Unlock))
        return *unlock <= month;
    const std::optional<int> year = UnlockYear(genre);
    return !year || *year <= month.year;
}

// Each condition that is set must hold, and a negative `main` accepts any main genre. Month and
// market must suit both genres, whereas the search text may match either genre or a single topic.
bool ComboShown(const TComboRow &row, const TComboFilter &filter, const TGameConfig &table)
{
    if (row.Count() < filter.minCount || (filter.main >= 0 && row.main != filter.main))
        return false;
    if (filter.month
        && (!UnlockedBy(table.GameGenres[row.main], *filter.month)
            || !UnlockedBy(table.GameGenres[row.sub], *filter.month)))
        return false;
    if (filter.market
        && (!ListHolds(table.GameGenres[row.main].Customer, *filter.market)
            || !ListHolds(table.GameGenres[row.sub].Customer, *filter.market)))
        return false;
    if (filter.topic
        && std::none_of(row.topics.cbegin(), row.topics.cend(),
                        [&](QStringView topic) { return SameItem(topic, *filter.topic); }))
        return false;
    if (filter.text.isEmpty() || GenreHolds(table.GameGenres[row.main], filter.text, filter.naming)
        || GenreHolds(table.GameGenres[row.sub], filter.text, filter.naming))
        return true;
    return std::any_of(row.topics.cbegin(), row.topics.cend(), [&](QStringView topic) {
        return topic.contains(filter.text, Qt::CaseInsensitive);
    });
}

namespace {

// The rating of each topic, by its name folded.
QHash<QString, int> RatingsOf(const TGameConfig &table)
{
    QHash<QString, int> ratings;
    const QStringList names = SplitCommaList(table.ThemesName);
    const QStringList items = SplitCommaList(table.ThemesRating);
    // Names and ratings pair up by position, up to the end of the shorter list. A rating that is
    // not a number becomes 0, and a repeated name keeps its last rating.
    for (qsizetype i = 0; i < names.size() && i < items.size(); ++i)
        ratings.insert(names[i].toCaseFolded(), items[i].toInt());
    return ratings;
}

} // namespace

QList<TComboRow> FilterCombos(const QList<TComboRow> &rows, const TComboFilter &filter,
                              const TGameConfig &table)
{
    QList<TComboRow> shown;
    if (!filter.rating) {
        for (const TComboRow &row : rows) {
            if (ComboShown(row, filter, table))
                shown.append(row);
        }
        return shown;
    }
    const QHash<QString, int> ratings = RatingsOf(table);
    // Topics rated above the limit go before ComboShown runs, so the minimum count, the topic and
    // the search text are tested against what is left. A topic without a rating counts as 0. A row
    // left without topics is dropped here, even if the minimum count is 0.
    for (const TComboRow &row : rows) {
        TComboRow kept = row;
        kept.topics.removeIf([&](QStringView topic) {
            return ratings.value(topic.toString().toCaseFolded(), 0) > *filter.rating;
        });
        if (!kept.topics.isEmpty() && ComboShown(kept, filter, table))
            shown.append(kept);
    }
    // In the order the rows are built in, by the topics each row keeps.
    std::sort(shown.begin(), shown.end(), [](const TComboRow &a, const TComboRow &b) {
        // The counts are swapped between the two sides to sort them downwards, while the genre
        // indexes still sort upwards.
        return std::tuple(b.Count(), a.main, a.sub) < std::tuple(a.Count(), b.main, b.sub);
    });
    return shown;
}

QString ComboTopicsText(const QStringList &topics)
{
    return JoinQuotedCommaList(topics, TQuoting::AnyQuote);
}

QString CsvField(const QString &field)
{
    const bool quoted = std::any_of(field.cbegin(), field.cend(),
                                    [](QChar c) { return c == u',' || c == u'"' || IsBlank(c); });
    return quoted ? QuotedItem(field) : field;
}

QString CsvRecord(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(CsvField(field));
    // Fields are quoted before joining, so a comma inside one cannot be taken for a separator. No
    // line end is added; the caller supplies it.
    return written.join(u',');
}
