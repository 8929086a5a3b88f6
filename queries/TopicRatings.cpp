/*
 * Pairs the table's topics with their age ratings by position in two parallel lists. TopicRows
 * does so for the whole table and gathers each topic's genres through a hash from folded name to
 * row; TopicWithRating searches the list for a single topic.
 */
#include "TopicRatings.h"

#include "CommaList.h"
#include "GenreEdit.h"

#include <QHash>

using namespace Qt::StringLiterals;

QList<TTopicRow> TopicRows(const TGameConfig &config)
{
    const TListItems topics(config.ThemesName);
    const QStringList ratings = SplitCommaList(config.ThemesRating);
    const bool rated = !config.ThemesRating.isEmpty();
    QList<TTopicRow> rows;
    rows.reserve(topics.Items().size());
    QHash<TItemSet::Folded, qsizetype> topicAt; // a name listed twice: its first place
    for (qsizetype t = 0; t < topics.Items().size(); ++t) {
        const QStringView name = topics.Items()[t];
        // With ratings "3,5" and three topics, the third row gets "0"; the text stays empty only
        // where the table has no ratings.
        rows.append({name.toString(),
                     !rated               ? QString()
                     : t < ratings.size() ? ratings[t]
                                          : u"0"_s,
                     {}});
    }
    // Runs backwards because insert replaces: for a name at 0 and 2, place 0 goes in last and
    // stays.
    for (qsizetype t = topics.Items().size() - 1; t >= 0; --t)
        topicAt.insert(TItemSet::Folded{topics.Items()[t]}, t);
    // A code named twice is one genre, with the later entry's topics.
    for (const QString &code : TableCodes(config)) {
        const TListItems themes(config.GameGenres[GenreIndexOf(config, code)].Themes);
        for (const QStringView topic : themes.Items()) {
            const auto at = topicAt.constFind(TItemSet::Folded{topic});
            if (at == topicAt.cend())
                continue;
            QStringList &codes = rows[*at].codes;
            // One code's topics come in one run, so comparing with the last code is enough to skip
            // a topic its list repeats.
            if (codes.isEmpty() || codes.last() != code)
                codes.append(code);
        }
    }
    return rows;
}

QString TopicWithRating(const TGameConfig &config, const QString &topic)
{
    if (config.ThemesRating.isEmpty())
        return topic;
    const qsizetype at = IndexOfItem(SplitCommaList(config.ThemesName), topic);
    // value() gives an empty text for -1 or a place past the end, so the lookup may precede the
    // test of `at`.
    const QString rating = SplitCommaList(config.ThemesRating).value(at);
    if (at < 0 || rating.isEmpty() || rating == u"0")
        return topic;
    return topic + u" (M"_s + rating + u')';
}
