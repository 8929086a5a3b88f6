#include "ImportSummary.h"

#include "CommaList.h"

using namespace Qt::StringLiterals;

namespace {

// The items of `list` that `other` does not hold, each once, in `list`'s order.
// An empty item (an empty line of the names file) is no topic and is left out.
QStringList Missing(const TListItems &list, const TItemSet &other)
{
    QStringList missing;
    QSet<TItemSet::Folded> seen;
    seen.reserve(list.Items().size());
    for (const QStringView item : list.Items()) {
        if (!item.isEmpty() && (other.IsEmpty() || !other.Holds(item))) {
            const qsizetype count = seen.size();
            seen.insert(TItemSet::Folded{item});
            if (seen.size() != count) // the first time this item is missed
                missing.append(item.toString());
        }
    }
    return missing;
}

} // namespace

TImportSummary SummariseImport(const TGameConfig &before, const TGameConfig &after,
                               QList<TUnknownToken> unknown)
{
    // A list that an import wrote exactly as it was changed nothing, and most
    // lists of a game update are such lists: only the others are compared.
    TImportSummary summary;
    const TListItems newTopics(after.ThemesName);
    summary.topics = newTopics.Items().size();
    if (before.ThemesName != after.ThemesName) {
        const TListItems oldTopics(before.ThemesName);
        summary.added = Missing(newTopics, TItemSet(oldTopics.Items()));
        summary.removed = Missing(oldTopics, TItemSet(newTopics.Items()));
    }

    const qsizetype genres = std::min(before.GameGenres.size(), after.GameGenres.size());
    for (qsizetype g = 0; g < genres; ++g) {
        if (before.GameGenres[g].Themes == after.GameGenres[g].Themes)
            continue;
        const TListItems oldFits(before.GameGenres[g].Themes);
        const TListItems newFits(after.GameGenres[g].Themes);
        const qsizetype gained = Missing(newFits, TItemSet(oldFits.Items())).size();
        const qsizetype lost = Missing(oldFits, TItemSet(newFits.Items())).size();
        if (gained > 0 || lost > 0)
            summary.changed.append({after.GameGenres[g].GenresName, gained, lost});
    }
    summary.unknown = std::move(unknown);
    return summary;
}

QString ShownToken(QStringView token)
{
    qsizetype at = 0;
    for (qsizetype shown = 0; at < token.size(); ++shown) {
        if (shown == kShownTokenChars)
            return token.first(at).toString() + u'…';
        const bool pair =
            token[at].isHighSurrogate() && at + 1 < token.size() && token[at + 1].isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return token.toString();
}

QStringList ImportSummaryLines(const TImportSummary &summary)
{
    return ImportSummaryLines(summary, {u"topics\t%1"_s, u"added\t%1"_s, u"removed\t%1"_s,
                                        u"changed\t%1\t+%2\t-%3"_s, u"unknown\t%1\t%2"_s});
}

QStringList ImportSummaryLines(const TImportSummary &summary, const TSummaryWording &wording)
{
    QStringList lines{wording.topics.arg(summary.topics)};
    for (const QString &topic : summary.added)
        lines.append(wording.added.arg(topic));
    for (const QString &topic : summary.removed)
        lines.append(wording.removed.arg(topic));
    for (const TGenreChange &change : summary.changed)
        lines.append(wording.changed.arg(change.code, QString::number(change.gained),
                                         QString::number(change.lost)));
    for (const TUnknownToken &token : summary.unknown)
        lines.append(wording.unknown.arg(ShownToken(token.token), QString::number(token.lines)));
    return lines;
}
