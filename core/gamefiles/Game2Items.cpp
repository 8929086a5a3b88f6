/*
 * Turns the text of the second game's features or platforms file into a list of items. The two
 * readers at the end differ only in the function they pass to the shared block loop, which checks
 * each block's ID, has that function build the item from the block's tag lines, and then stamps
 * the code on it. Values stay views into the text while a block is read and become strings of
 * their own in the finished item.
 */
#include "Game2Items.h"

#include "CommaList.h"
#include "Game2Import.h"
#include "TaggedText.h"
#include "TextHelpers.h"

#include <QSet>

#include <array>
#include <optional>

namespace {

// A value given in several languages, "[NAME EN]", "[NAME CH]": the one in the
// language asked for, else the English one.
class TInLanguage {
public:
    // Whether `tag` is `prefix` followed by a language; takes its value if so.
    bool Take(const TTagLine &t, QStringView prefix, QStringView lang)
    {
        // Told apart by the blank after the prefix first: most tags have none there.
        if (t.tag.size() <= prefix.size() + 1 || t.tag[prefix.size()] != u' '
            || !StartsIgnoringCase(t.tag, prefix))
            return false;
        const QStringView language = TrimBlanks(t.tag.sliced(prefix.size() + 1));
        // Two separate tests, not an either-or: when the language asked for is EN, one line has to
        // fill both values.
        if (SameIgnoringCase(language, u"EN"))
            m_english = t.value;
        if (SameIgnoringCase(language, lang))
            m_named = t.value;
        return true;
    }
    QString English() const { return m_english.value_or(QStringView()).toString(); }
    // English stands in only where the language has no line at all; a line with an empty value
    // counts as found and gives an empty name.
    QString Named() const { return m_named.value_or(m_english.value_or(QStringView())).toString(); }

private:
    // Views into the text being read, so they must not outlive it. Unset means no such line was
    // seen; a later line of the same language replaces an earlier one.
    std::optional<QStringView> m_english, m_named;
};

QString Codes(QStringView value)
{
    return JoinQuotedCommaList(EnclosedItems(value));
}

TGameFeature FeatureOf(const TTagBlock &block, QStringView lang)
{
    TGameFeature feature;
    TInLanguage name;
    std::array<QString, 4> points; // gameplay, graphics, sound, tech
    for (const TTagLine &t : block.tags) {
        if (name.Take(t, u"NAME", lang))
            continue;
        if (IsTag(t.tag, u"TYP"))
            feature.Kind = t.value.toString();
        else if (IsTag(t.tag, u"DATE"))
            feature.Unlock = UnlockMonth(t.value);
        else if (IsTag(t.tag, u"GOOD"))
            feature.Good = Codes(t.value);
        else if (IsTag(t.tag, u"BAD"))
            feature.Bad = Codes(t.value);
        else if (IsTag(t.tag, u"GAMEPLAY"))
            points[0] = t.value.toString();
        else if (IsTag(t.tag, u"GRAPHIC"))
            points[1] = t.value.toString();
        else if (IsTag(t.tag, u"SOUND"))
            points[2] = t.value.toString();
        else if (IsTag(t.tag, u"TECH"))
            points[3] = t.value.toString();
    }
    feature.FullName = name.English();
    feature.DisplayName = name.Named();
    // Places are kept so that each number can be told by its position: gameplay 5 and sound 3
    // alone give "5,,3,". With no points at all the field stays empty instead of becoming ",,,".
    if (std::any_of(points.cbegin(), points.cend(), [](const QString &p) { return !p.isEmpty(); }))
        feature.Points = QStringList(points.cbegin(), points.cend()).join(u',');
    return feature;
}

TGamePlatform PlatformOf(const TTagBlock &block, QStringView lang)
{
    TGamePlatform platform;
    TInLanguage name, maker;
    for (const TTagLine &t : block.tags) {
        // A line taken as a name is never offered to the maker, and neither kind reaches the tests
        // below.
        if (name.Take(t, u"NAME", lang) || maker.Take(t, u"MANUFACTURER", lang))
            continue;
        if (IsTag(t.tag, u"TYP"))
            platform.Kind = t.value.toString();
        else if (IsTag(t.tag, u"DATE"))
            platform.Released = UnlockMonth(t.value);
        else if (IsTag(t.tag, u"DATE END"))
            platform.Ended = UnlockMonth(t.value);
        else if (IsTag(t.tag, u"UNITS"))
            platform.Units = t.value.toString();
        else if (IsTag(t.tag, u"TECHLEVEL"))
            platform.TechLevel = t.value.toString();
    }
    platform.FullName = name.English();
    platform.DisplayName = name.Named();
    platform.Maker = maker.Named();
    return platform;
}

// Every block with an ID not read before, made an item by `itemOf`.
template <typename Item, typename ItemOf>
QList<Item> ReadItemBlocks(QStringView text, ItemOf itemOf)
{
    QList<Item> items;
    QSet<qint64> seen;
    ForEachTagBlock(text, [&](const TTagBlock &block) {
        const std::optional<qint64> id = block.id ? ReadId(*block.id) : std::nullopt;
        // Leaves this block only; the walk goes on. Of two blocks with one ID the first is kept.
        if (!id || seen.contains(*id))
            return;
        seen.insert(*id);
        Item item = itemOf(block);
        // Written from the number read, not the block's text, so the code matches the key that
        // duplicates are checked by.
        item.Code = QString::number(*id);
        items.append(std::move(item));
    });
    return items;
}

} // namespace

QList<TGameFeature> ReadFeatures(QStringView text, QStringView lang)
{
    return ReadItemBlocks<TGameFeature>(
        text, [&](const TTagBlock &block) { return FeatureOf(block, lang); });
}

QList<TGamePlatform> ReadPlatforms(QStringView text, QStringView lang)
{
    return ReadItemBlocks<TGamePlatform>(
        text, [&](const TTagBlock &block) { return PlatformOf(block, lang); });
}
