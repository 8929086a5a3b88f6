/*
 * Compares the table before and after an import and puts what changed into lines of text.
 * TUnknownTally gathers the tokens that were not recognised, and SummariseImport takes such a list
 * together with the two tables and fills a TImportSummary. ImportSummaryLines then turns that
 * summary into lines, either in a caller's wording or in a fixed tab-separated form.
 * KeepTableFields pairs genres through the same MatchGenres as the summary does, so both agree on
 * which old genre a new one is. The tables being compared are only read; KeepTableFields alone
 * writes, into the table it is given as `after`.
 */
#include "ImportSummary.h"

#include "CommaList.h"
#include "GenreCode.h"
#include "SettingsFile.h"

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
            // Whether the set grew tells a new item from a repeat with a single lookup. The first
            // spelling met is the one reported; later items that fold to the same are dropped.
            const qsizetype count = seen.size();
            seen.insert(TItemSet::Folded{item});
            if (seen.size() != count) // the first time this item is missed
                missing.append(item.toString());
        }
    }
    return missing;
}

// The items of `after` that `before` lacks and those of `before` that `after`
// lacks, by code, and each field of an item in both that changed.
template <typename Item>
void SummariseItems(const QList<Item> &before, const QList<Item> &after, QStringList &added,
                    QStringList &removed, QList<TFieldChange> &fields)
{
    // The pointers lead into `before`, which must stay unchanged while they are used. Of two items
    // with the same code the later one is compared. Codes must match exactly here, whereas genres
    // are matched through CodeKey.
    QHash<QString, const Item *> old;
    for (const Item &item : before)
        old.insert(item.Code, &item);
    QSet<QString> kept;
    for (const Item &now : after) {
        const Item *was = old.value(now.Code);
        if (!was) {
            added.append(now.Code);
            continue;
        }
        kept.insert(now.Code);
        for (const TItemKey<Item> &k : TItemKind<Item>::Keys()) {
            if (was->*k.field != now.*k.field)
                fields.append({ItemSection(now), k.key.toString(), was->*k.field, now.*k.field});
        }
    }
    // Walking the list instead of the hash keeps the removed codes in the table's own order.
    for (const Item &item : before) {
        if (!kept.contains(item.Code))
            removed.append(item.Code);
    }
}

} // namespace

void TUnknownTally::Note(QStringView token, qsizetype line)
{
    if (token.isEmpty())
        return;
    const QString key = CodeKey(token);
    auto found = m_indexOf.constFind(key);
    if (found == m_indexOf.cend()) {
        // The index is the size before the append, so m_unknown and m_lastLine must grow together.
        // The token keeps its first spelling, and -1 equals no real line number, so the count
        // rises from 0 to 1 just below.
        found = m_indexOf.insert(key, m_unknown.size());
        m_unknown.append({token.toString(), 0});
        m_lastLine.push_back(-1);
    }
    if (m_lastLine[static_cast<std::size_t>(*found)] != line) {
        m_lastLine[static_cast<std::size_t>(*found)] = line;
        ++m_unknown[*found].lines;
    }
}

namespace {

// The genre of `before` that each genre of `after` is, or -1 for a new one; by
// place where both list the same codes, as a first game's import leaves them.
QList<qsizetype> MatchGenres(const TGameConfig &before, const TGameConfig &after)
{
    QList<qsizetype> match(after.GameGenres.size(), -1);
    // Going by place also keeps a repeated code apart: with the codes A, A on both sides the match
    // is 0, 1, where the hash below would give 1, 1.
    if (before.GenresName == after.GenresName
        && before.GameGenres.size() == after.GameGenres.size()) {
        for (qsizetype g = 0; g < match.size(); ++g)
            match[g] = g;
        return match;
    }
    QHash<QString, qsizetype> old; // the later entry of a code named twice
    for (qsizetype g = 0; g < before.GameGenres.size(); ++g)
        old.insert(CodeKey(before.GameGenres[g].GenresName), g);
    for (qsizetype g = 0; g < after.GameGenres.size(); ++g)
        match[g] = old.value(CodeKey(after.GameGenres[g].GenresName), -1);
    return match;
}

void SummariseGenres(const TGameConfig &before, const TGameConfig &after, TImportSummary &summary)
{
    const QList<qsizetype> match = MatchGenres(before, after);
    QList<bool> kept(before.GameGenres.size(), false);
    for (qsizetype g = 0; g < after.GameGenres.size(); ++g) {
        const TGameGenresData &now = after.GameGenres[g];
        if (match[g] < 0) {
            summary.genresAdded.append(now.GenresName);
            continue;
        }
        kept[match[g]] = true;
        const TGameGenresData &was = before.GameGenres[match[g]];
        // Texts that differ need not mean a change: a list that was only reordered gains 0 and
        // loses 0, and is not reported. A list of A and B that becomes B and C gains 1 and loses
        // 1.
        if (was.Themes != now.Themes) {
            const TListItems oldFits(was.Themes);
            const TListItems newFits(now.Themes);
            const qsizetype gained = Missing(newFits, TItemSet(oldFits.Items())).size();
            const qsizetype lost = Missing(oldFits, TItemSet(newFits.Items())).size();
            if (gained > 0 || lost > 0)
                summary.changed.append({now.GenresName, gained, lost});
        }
        // Themes is left out because its difference is already told as topics gained and lost.
        for (const TGenreKey &k : GenreKeys()) {
            if (k.field != &TGameGenresData::Themes && was.*k.field != now.*k.field)
                summary.fields.append(
                    {now.GenresName, k.key.toString(), was.*k.field, now.*k.field});
        }
    }
    for (qsizetype g = 0; g < before.GameGenres.size(); ++g) {
        if (!kept[g])
            summary.genresRemoved.append(before.GameGenres[g].GenresName);
    }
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
    // The three calls append to the same summary.fields, so field changes come out as genres, then
    // features, then platforms.
    SummariseGenres(before, after, summary);
    SummariseItems(before.Features, after.Features, summary.featuresAdded, summary.featuresRemoved,
                   summary.fields);
    SummariseItems(before.Platforms, after.Platforms, summary.platformsAdded,
                   summary.platformsRemoved, summary.fields);
    summary.unknown = std::move(unknown);
    return summary;
}

// Genres new to the table keep the game's values, and so do the Themes of every genre. Features
// and platforms are not touched.
void KeepTableFields(const TGameConfig &before, TGameConfig &after)
{
    const QList<qsizetype> match = MatchGenres(before, after);
    for (qsizetype g = 0; g < after.GameGenres.size(); ++g) {
        if (match[g] < 0)
            continue;
        const TGameGenresData &was = before.GameGenres[match[g]];
        for (const TGenreKey &k : GenreKeys()) {
            if (k.field != &TGameGenresData::Themes)
                after.GameGenres[g].*k.field = was.*k.field;
        }
    }
}

QString ShownToken(QStringView token)
{
    qsizetype at = 0;
    for (qsizetype shown = 0; at < token.size(); ++shown) {
        // The limit is tested only while characters remain, so a token of exactly kShownTokenChars
        // is shown whole. With a limit of 3, "abc" stays and "abcd" becomes "abc…".
        if (shown == kShownTokenChars)
            return token.first(at).toString() + u'…';
        // A surrogate pair counts as one character and is stepped over whole, so the cut can't
        // split it.
        const bool pair =
            token[at].isHighSurrogate() && at + 1 < token.size() && token[at + 1].isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return token.toString();
}

namespace {

// A value as one column of a tab-separated line.
QString OneColumn(QString value)
{
    // A tab left in a value would shift the columns after it, and a line break would split the
    // line in two.
    for (QChar &c : value) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return value;
}

} // namespace

QStringList ImportSummaryLines(const TImportSummary &summary)
{
    // The texts are matched to the wording's members by position and all have the same type, so a
    // swapped pair would still compile.
    return ImportSummaryLines(summary, {u"topics\t%1"_s, u"added\t%1"_s, u"removed\t%1"_s,
                                        u"changed\t%1\t+%2\t-%3"_s, u"unknown\t%1\t%2"_s,
                                        u"genre\tadded\t%1"_s, u"genre\tremoved\t%1"_s,
                                        u"field\t%1\t%2\t%3\t%4"_s, u"skipped\t%1\tno-id"_s,
                                        u"skipped\t%1\trepeated-id\t%2"_s, u"feature\tadded\t%1"_s,
                                        u"feature\tremoved\t%1"_s, u"platform\tadded\t%1"_s,
                                        u"platform\tremoved\t%1"_s, u"missing\t%1"_s});
}

QStringList ImportSummaryLines(const TImportSummary &summary, const TSummaryWording &wording)
{
    QStringList lines{wording.topics.arg(summary.topics)};
    for (const QString &topic : summary.added)
        lines.append(wording.added.arg(topic));
    for (const QString &topic : summary.removed)
        lines.append(wording.removed.arg(topic));
    // One arg call with all the values fills the places at once, so a code that itself contains
    // "%2" is not filled in again.
    for (const TGenreChange &change : summary.changed)
        lines.append(wording.changed.arg(change.code, QString::number(change.gained),
                                         QString::number(change.lost)));
    for (const TUnknownToken &token : summary.unknown)
        lines.append(wording.unknown.arg(ShownToken(token.token), QString::number(token.lines)));
    // The second game's lines, where the wording has them.
    if (!wording.genreAdded.isEmpty()) {
        for (const QString &code : summary.genresAdded)
            lines.append(wording.genreAdded.arg(code));
    }
    if (!wording.genreRemoved.isEmpty()) {
        for (const QString &code : summary.genresRemoved)
            lines.append(wording.genreRemoved.arg(code));
    }
    // Empty words mean that the wording leaves this kind out, so its items give no lines at all.
    const auto each = [&](const QString &words, const QStringList &items) {
        if (!words.isEmpty()) {
            for (const QString &item : items)
                lines.append(words.arg(item));
        }
    };
    each(wording.featureAdded, summary.featuresAdded);
    each(wording.featureRemoved, summary.featuresRemoved);
    each(wording.platformAdded, summary.platformsAdded);
    each(wording.platformRemoved, summary.platformsRemoved);
    if (!wording.field.isEmpty()) {
        for (const TFieldChange &field : summary.fields)
            lines.append(wording.field.arg(field.code, field.key, OneColumn(field.was),
                                           OneColumn(field.now)));
    }
    for (const TSkippedBlock &block : summary.skipped) {
        if (block.id.isEmpty() && !wording.noId.isEmpty())
            lines.append(wording.noId.arg(block.line));
        else if (!block.id.isEmpty() && !wording.repeatedId.isEmpty())
            lines.append(wording.repeatedId.arg(QString::number(block.line), block.id));
    }
    each(wording.missing, summary.missing);
    return lines;
}
