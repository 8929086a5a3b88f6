// The table in a settings document: its keys, and how the table is read from a
// document and laid over one (declared in SettingsFile.h).
#include "SettingsFile.h"

#include "CommaList.h"
#include "GenreCode.h"

#include <QHash>
#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TConfigKey {
    QStringView key;
    QString TGameConfig::*field;
    QStringView fallback; // when the key is missing
    // Added to a file only once it holds a value, so that a table which never
    // used it keeps the bytes it had before the key existed.
    bool whenSet = false;
};

const std::array<TConfigKey, 10> kConfigKeys{{
    {kGameFileKey, &TGameConfig::GameFile, {}},
    {kGenresNameKey, &TGameConfig::GenresName, kDefaultGenresName},
    {kThemesNameKey, &TGameConfig::ThemesName, {}},
    {kThemesLanguageKey, &TGameConfig::ThemesLanguage, {}, true},
    {u"Game", &TGameConfig::Game, {}, true},
    {u"ThemesRating", &TGameConfig::ThemesRating, {}, true},
    {u"ThemesFullName", &TGameConfig::ThemesFullName, {}, true},
    {TItemKind<TGameFeature>::kListKey, &TGameConfig::FeaturesName, {}, true},
    {TItemKind<TGamePlatform>::kListKey, &TGameConfig::PlatformsName, {}, true},
    {u"GameDate", &TGameConfig::GameDate, {}, true},
}};

// The items of a kind that `list` names, each read from its section.
template <typename Item>
QList<Item> ReadItems(const TIniDocument &doc, const QString &list)
{
    QList<Item> items;
    const QStringList codes = SplitCommaList(list);
    items.reserve(codes.size());
    for (const QString &code : codes) {
        Item &item = items.emplace_back();
        item.Code = code;
        const QString section = ItemSection(item);
        for (const TItemKey<Item> &k : TItemKind<Item>::Keys())
            item.*k.field = doc.Value(section, k.key).value_or(QString());
    }
    return items;
}

} // namespace

bool ReadGenreSection(const TIniDocument &doc, TGameGenresData &genre)
{
    if (!doc.SectionHasKeys(genre.GenresName))
        return false;
    for (const TGenreKey &k : GenreKeys())
        genre.*k.field = doc.Value(genre.GenresName, k.key).value_or(QString());
    return true;
}

TIniDocument NewSettingsDocument()
{
    TIniDocument created;
    for (const TConfigKey &k : kConfigKeys) {
        if (!k.whenSet)
            created.SetValue(kConfigSection.toString(), k.key.toString(), k.fallback.toString());
    }
    return created;
}

void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList)
{
    for (const TConfigKey &k : kConfigKeys)
        config.*k.field = doc.Value(kConfigSection, k.key).value_or(k.fallback.toString());

    const QStringList codes = SplitCommaList(config.GenresName);
    config.GameGenres.resize(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        TGameGenresData &genre = config.GameGenres[i];
        genre.GenresName = codes[i];
        ReadGenreSection(doc, genre);
    }
    config.Features = ReadItems<TGameFeature>(doc, config.FeaturesName);
    config.Platforms = ReadItems<TGamePlatform>(doc, config.PlatformsName);
    // The list is made from the table, never beside it, so that the two cannot drift apart.
    ListGenres(config, genresList);
}

namespace {

// The keys of `codes` that `keep` holds, in their order, each once.
QStringList KeysIn(const QStringList &codes, const QSet<QString> &keep)
{
    QStringList keys;
    QSet<QString> seen;
    for (const QString &code : codes) {
        const QString key = CodeKey(code);
        if (keep.contains(key) && !seen.contains(key)) {
            keys.append(key);
            seen.insert(key);
        }
    }
    return keys;
}

QSet<QString> KeySet(const QStringList &codes)
{
    QSet<QString> keys;
    for (const QString &code : codes)
        keys.insert(CodeKey(code));
    return keys;
}

// The code list of both sides, its membership and its order merged apart: the
// genres that either added, less those that either removed, in the order of the
// side that reordered the genres that all three share (the other program's
// where neither did), with the codes that only the other side has each after
// the code it follows there. `bothReordered` says when both sides did, where
// this program's order stands.
QString MergeCodeLists(const QString &base, const QString &ours, const QString &theirs,
                       bool &bothReordered)
{
    const QStringList baseCodes = SplitCommaList(base);
    const QStringList ourCodes = SplitCommaList(ours);
    const QStringList theirCodes = SplitCommaList(theirs);
    const QSet<QString> inBase = KeySet(baseCodes), inOurs = KeySet(ourCodes),
                        inTheirs = KeySet(theirCodes);
    const QSet<QString> shared = QSet<QString>(inBase).intersect(inOurs).intersect(inTheirs);
    const QStringList baseOrder = KeysIn(baseCodes, shared);
    const bool weReordered = KeysIn(ourCodes, shared) != baseOrder;
    const bool theyReordered = KeysIn(theirCodes, shared) != baseOrder;
    bothReordered = weReordered && theyReordered;
    const bool oursFirst = weReordered;
    const QStringList &first = oursFirst ? ourCodes : theirCodes;
    const QStringList &second = oursFirst ? theirCodes : ourCodes;

    // A genre stays unless one side removed it: it was there before and that side
    // has it no more.
    const auto stays = [&](const QString &key) {
        return !inBase.contains(key) || (inOurs.contains(key) && inTheirs.contains(key));
    };
    QStringList merged;
    QSet<QString> inMerged;
    for (const QString &code : first) {
        const QString key = CodeKey(code);
        if (stays(key)) { // duplicates kept as the side wrote them
            merged.append(code);
            inMerged.insert(key);
        }
    }
    for (qsizetype i = 0; i < second.size(); ++i) {
        const QString key = CodeKey(second[i]);
        if (inMerged.contains(key) || !stays(key))
            continue;
        qsizetype at = 0; // after the nearest code before it that the list has
        for (qsizetype before = i - 1; before >= 0 && at == 0; --before) {
            for (qsizetype m = merged.size() - 1; m >= 0; --m) {
                if (SameCode(merged[m], second[before])) {
                    at = m + 1;
                    break;
                }
            }
        }
        merged.insert(at, second[i]);
        inMerged.insert(key);
    }

    return JoinQuotedCommaList(merged);
}

// Lays a table over a document key by key, each key read from both sides before
// it is written, once. Where no one else wrote since the table was read, the
// document is its own base, and a key that the table holds once is written as
// the table holds it, without being read first (the two reads, each a copy of
// the value, cost a save that changes nothing as much again as writing the
// table).
class TTableMerge {
public:
    // Where no one else wrote: `doc` is the file the table was read from.
    static void WriteOver(TIniDocument &doc, TGameConfig &ours)
    {
        TTableMerge(doc, nullptr, ours).Run();
    }
    // `now` is the file as another program may have left it, `base` the file
    // the table was read from.
    static QList<TSaveConflict> MergeOver(TIniDocument &now, const TIniDocument &base,
                                          TGameConfig &ours)
    {
        return TTableMerge(now, &base, ours).Run();
    }

private:
    TTableMerge(TIniDocument &now, const TIniDocument *base, TGameConfig &ours)
        : m_now(now)
        , m_base(base)
        , m_ours(ours)
    {
        const QStringList codes = SplitCommaList(ours.GenresName);
        ours.GameGenres.resize(codes.size());
        for (qsizetype i = 0; i < codes.size(); ++i)
            ours.GameGenres[i].GenresName = codes[i];
    }

    QList<TSaveConflict> Run()
    {
        for (const TConfigKey &k : kConfigKeys)
            Put(kConfigSection.toString(), k.key.toString(), ConfigValue(k), k.whenSet);
        WriteGenres();
        WriteItems(m_ours.Features);
        WriteItems(m_ours.Platforms);
        if (m_base)
            TellLostEdits();
        return m_conflicts;
    }

    const TIniDocument &Base() const { return m_base ? *m_base : m_now; }

    void Put(const QString &section, const QString &key, const QString &value, bool whenSet)
    {
        if (whenSet && value.isEmpty() && !m_now.HasKey(section, key))
            return;
        m_now.SetValue(section, key, value);
    }

    // The value to write: this program's where it changed the key, else the file's.
    QString Pick(const QString &code, const QString &key, const QString &baseValue,
                 const QString &theirs, const std::optional<QString> &mine)
    {
        if (!mine || *mine == baseValue)
            return theirs;
        if (theirs != baseValue && theirs != *mine)
            m_conflicts.append({code, key});
        return *mine;
    }

    QString ConfigValue(const TConfigKey &k)
    {
        const QString &mine = m_ours.*k.field;
        if (!m_base)
            return mine;
        const QString config = kConfigSection.toString();
        const QString key = k.key.toString();
        const QString baseValue = m_base->Value(config, key).value_or(k.fallback.toString());
        const QString theirs = m_now.Value(config, key).value_or(k.fallback.toString());
        if (k.field != &TGameConfig::GenresName || mine == baseValue || theirs == baseValue
            || mine == theirs)
            return Pick({}, key, baseValue, theirs, mine);
        bool bothReordered = false;
        QString value = MergeCodeLists(baseValue, mine, theirs, bothReordered);
        if (bothReordered)
            m_conflicts.append({{}, key});
        return value;
    }

    // The genres of the merged list, one section each, in the order of first
    // mention.
    void WriteGenres()
    {
        const QStringList codes = SplitCommaList(
            m_now.Value(kConfigSection.toString(), kGenresNameKey.toString()).value_or(QString()));
        QHash<QString, QList<const TGameGenresData *>> entries;
        for (const TGameGenresData &genre : std::as_const(m_ours.GameGenres))
            entries[SectionKey(genre.GenresName)].append(&genre);
        for (const QString &code : codes) {
            const QString section = SectionKey(code);
            if (m_written.contains(section))
                continue;
            m_written.insert(section);
            const QList<const TGameGenresData *> mine = entries.value(section);
            for (const TGenreKey &k : GenreKeys())
                Put(code, k.key.toString(), GenreValue(code, k, mine), k.whenSet);
        }
    }

    // The features or platforms of the merged list, a section each. Only an
    // import writes them, each item whole: a key takes this program's value
    // where it changed it, else the file's.
    template <typename Item>
    void WriteItems(const QList<Item> &ours)
    {
        using Kind = TItemKind<Item>;
        const QString config = kConfigSection.toString();
        const QStringList codes =
            SplitCommaList(m_now.Value(config, Kind::kListKey).value_or(QString()));
        if (codes.isEmpty())
            return;
        QHash<QString, const Item *> mine;
        for (const Item &item : ours)
            mine.insert(item.Code, &item);
        QSet<QString> written;
        for (const QString &code : codes) {
            if (written.contains(code))
                continue;
            written.insert(code);
            Item item;
            item.Code = code;
            const QString section = ItemSection(item);
            const Item *own = mine.value(code);
            for (const TItemKey<Item> &k : Kind::Keys()) {
                const QString key = k.key.toString();
                if (!m_base && own) {
                    Put(section, key, own->*k.field, true);
                    continue;
                }
                const QString baseValue = Base().Value(section, key).value_or(QString());
                const QString theirs = m_now.Value(section, key).value_or(QString());
                Put(section, key,
                    Pick(section, key, baseValue, theirs,
                         own ? std::optional<QString>(own->*k.field) : std::nullopt),
                    true);
            }
        }
    }

    // This program's value for a key of a genre is that of the last of its
    // entries that changed it.
    QString GenreValue(const QString &code, const TGenreKey &k,
                       const QList<const TGameGenresData *> &mine)
    {
        if (!m_base && mine.size() == 1)
            return mine.front()->*k.field;
        const QString key = k.key.toString();
        const QString baseValue = Base().Value(code, key).value_or(QString());
        std::optional<QString> changed;
        for (const TGameGenresData *genre : mine) {
            if (!changed || genre->*k.field != baseValue)
                changed = genre->*k.field;
        }
        return Pick(code, key, baseValue, m_now.Value(code, key).value_or(QString()), changed);
    }

    // A genre that the other program removed goes, and each field that this one
    // changed of it is told: the edit is lost, and must not be lost silently.
    void TellLostEdits()
    {
        const QSet<QString> baseCodes =
            KeySet(SplitCommaList(m_base->Value(kConfigSection.toString(), u"GenresName"_s)
                                      .value_or(kDefaultGenresName.toString())));
        for (const TGameGenresData &genre : std::as_const(m_ours.GameGenres)) {
            const QString section = SectionKey(genre.GenresName);
            if (m_written.contains(section) || !baseCodes.contains(CodeKey(genre.GenresName)))
                continue;
            for (const TGenreKey &k : GenreKeys()) {
                const QString key = k.key.toString();
                const TSaveConflict lost{genre.GenresName, key};
                if (genre.*k.field != m_base->Value(genre.GenresName, key).value_or(QString())
                    && !m_conflicts.contains(lost))
                    m_conflicts.append(lost);
            }
        }
    }

    TIniDocument &m_now;
    const TIniDocument *m_base; // null where no one else wrote: `m_now` is the base
    TGameConfig &m_ours;
    QList<TSaveConflict> m_conflicts;
    QSet<QString> m_written; // the genres' sections written, by SectionKey
};

} // namespace

void WriteGameConfig(TIniDocument &doc, TGameConfig &config)
{
    TTableMerge::WriteOver(doc, config);
}

QList<TSaveConflict> MergeGameConfig(TIniDocument &now, const TIniDocument &base, TGameConfig &ours)
{
    return TTableMerge::MergeOver(now, base, ours);
}

void ListGenres(const TGameConfig &config, TGenresList &genresList)
{
    for (const TGameGenresData &genre : config.GameGenres)
        genresList.Append(genre.GenresName, genre.DisplayName);
}
