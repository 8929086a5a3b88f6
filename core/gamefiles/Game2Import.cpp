#include "Game2Import.h"

#include "CommaList.h"
#include "LudoError.h"
#include "Markets.h"
#include "TaggedText.h"
#include "TextFile.h"
#include "TextHelpers.h"

#include <QHash>

#include <array>
#include <deque>
#include <numeric>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 12> kMonths{u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                              u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

constexpr std::array<QStringView, 4> kPriorityTags{u"GAMEPLAY", u"GRAPHIC", u"SOUND", u"CONTROL"};
constexpr int kFocusValues = 8;
constexpr int kAlignValues = 3;

// The number n of a tag "<prefix>n" with n from 0 to count - 1.
std::optional<int> NumberedTag(QStringView tag, QStringView prefix, int count)
{
    if (tag.size() != prefix.size() + 1)
        return std::nullopt;
    const int n = tag.back().unicode() - u'0';
    if (n < 0 || n >= count || !StartsIgnoringCase(tag, prefix))
        return std::nullopt;
    return n;
}

// The age rating of a topic's tag <M1>…<M5>.
std::optional<int> RatingTag(QStringView tag)
{
    if (tag.size() != 2 || (tag[0] != u'M' && tag[0] != u'm'))
        return std::nullopt;
    const int rating = tag[1].unicode() - u'0';
    return rating >= 1 && rating <= 5 ? std::optional<int>(rating) : std::nullopt;
}

// Values found item by item, written as one list: an item the file lacks is empty,
// and a list that the file has no item of is empty.
template <std::size_t N>
QString ItemList(const std::array<std::optional<QStringView>, N> &items)
{
    if (std::none_of(items.cbegin(), items.cend(), [](const auto &item) { return item; }))
        return {};
    QString written;
    for (const std::optional<QStringView> &item : items) {
        if (!written.isEmpty() || &item != &items.front())
            written += u',';
        if (item)
            written += *item;
    }
    return written;
}

QString Markets(QStringView value)
{
    QStringList markets;
    for (const QString &group : EnclosedItems(value)) {
        const auto known =
            std::find_if(kMarketTags.cbegin(), kMarketTags.cend(),
                         [&](QStringView tag) { return SameIgnoringCase(group, tag); });
        markets.append(known == kMarketTags.cend()
                           ? group
                           : QString::fromUtf8(kMarketTexts[known - kMarketTags.cbegin()]));
    }
    return JoinQuotedCommaList(markets);
}

constexpr QStringView kFirstLetters = u"NDTGFASC";

// The genre of each ID. The game numbers its genres from 0 and mods go on from
// there: small IDs are looked up by place, any other in a hash.
class TGenreOfId {
public:
    qsizetype Find(qint64 id) const
    {
        if (id >= 0 && id < kDirect)
            return static_cast<std::size_t>(id) < m_direct.size()
                       ? m_direct[static_cast<std::size_t>(id)]
                       : -1;
        return m_other.value(id, -1);
    }
    void Insert(qint64 id, qsizetype genre)
    {
        if (id >= 0 && id < kDirect) {
            if (static_cast<std::size_t>(id) >= m_direct.size())
                m_direct.resize(static_cast<std::size_t>(id) + 1, -1);
            m_direct[static_cast<std::size_t>(id)] = genre;
        } else {
            m_other.insert(id, genre);
        }
    }

private:
    static constexpr qint64 kDirect = 1 << 16;
    std::vector<qsizetype> m_direct;
    QHash<qint64, qsizetype> m_other;
};

// One genre from its block.
TGameGenresData GenreOf(const TTagBlock &block, const QString &code, QStringView lang)
{
    TGameGenresData genre;
    genre.GenresName = code;
    std::optional<QStringView> english, named;
    std::array<std::optional<QStringView>, kFocusValues> focus;
    std::array<std::optional<QStringView>, kAlignValues> align;
    std::array<std::optional<QStringView>, kPriorityTags.size()> priorities;
    for (const TTagLine &t : block.tags) {
        // Most of a block is descriptions and pictures: a tag whose first letter
        // begins none of ours is passed over at once.
        if (t.tag.size() < 4 || !kFirstLetters.contains(t.tag.front().toUpper()))
            continue;
        if (t.tag.size() > 5 && StartsIgnoringCase(t.tag, u"NAME ")) {
            const QStringView language = TrimBlanks(t.tag.sliced(5));
            if (SameIgnoringCase(language, u"EN"))
                english = t.value;
            if (SameIgnoringCase(language, lang))
                named = t.value;
        } else if (IsTag(t.tag, u"DATE")) {
            genre.Unlock = UnlockMonth(t.value);
        } else if (IsTag(t.tag, u"TGROUP")) {
            genre.Customer = Markets(t.value);
        } else if (IsTag(t.tag, u"GENRE COMB")) {
            genre.MinorGenres = JoinQuotedCommaList(EnclosedItems(t.value));
        } else if (const std::optional<int> f = NumberedTag(t.tag, u"FOCUS", kFocusValues)) {
            focus[static_cast<std::size_t>(*f)] = t.value;
        } else if (const std::optional<int> a = NumberedTag(t.tag, u"ALIGN", kAlignValues)) {
            align[static_cast<std::size_t>(*a)] = t.value;
        } else {
            for (std::size_t p = 0; p < kPriorityTags.size(); ++p) {
                if (IsTag(t.tag, kPriorityTags[p]))
                    priorities[p] = t.value;
            }
        }
    }
    genre.FullName = english.value_or(QStringView()).toString();
    genre.DisplayName = named.value_or(english.value_or(QStringView())).toString();
    genre.Focus = ItemList(focus);
    genre.Align = ItemList(align);
    genre.Priorities = ItemList(priorities);
    return genre;
}

// The lines of a topics file up to its end or a line [EOF].
QList<QStringView> TopicLines(QStringView text)
{
    QList<QStringView> lines = SplitLineViews(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (TrimBlanks(lines[i]) == u"[EOF]") {
            lines.resize(i);
            break;
        }
    }
    return lines;
}

// The names of the given topics joined by ",", written in one piece.
QString JoinNames(const std::vector<QStringView> &names, const std::vector<std::size_t> &topics)
{
    if (topics.empty())
        return {};
    qsizetype length = static_cast<qsizetype>(topics.size()) - 1;
    for (const std::size_t topic : topics)
        length += names[topic].size();
    QString joined(length, Qt::Uninitialized);
    QChar *out = joined.data();
    for (std::size_t k = 0; k < topics.size(); ++k) {
        if (k > 0)
            *out++ = u',';
        const QStringView name = names[topics[k]];
        std::copy(name.begin(), name.end(), out);
        out += name.size();
    }
    return joined;
}

// The genres of the genres file into `table`, each ID once, with the blocks
// that name none or one already read; the genre of each ID.
TGenreOfId ReadGenres(QStringView genresText, QStringView lang, TGame2Table &table)
{
    TGenreOfId genreOfId;
    QStringList codes;
    const QList<TTagBlock> blocks = ReadTagBlocks(genresText);
    table.genres.reserve(blocks.size());
    for (const TTagBlock &block : blocks) {
        const std::optional<qint64> id = block.id ? ReadId(*block.id) : std::nullopt;
        if (!id) {
            table.skipped.append(TSkippedBlock{block.line, {}});
            continue;
        }
        const QString code = QString::number(*id);
        if (genreOfId.Find(*id) >= 0) {
            table.skipped.append(TSkippedBlock{block.line, code});
            continue;
        }
        genreOfId.Insert(*id, table.genres.size());
        codes.append(code);
        table.genres.append(GenreOf(block, code, lang));
    }
    table.genresName = codes.join(u',');
    return genreOfId;
}

} // namespace

QString UnlockMonth(QStringView date)
{
    // Every feature and platform has one or two: written without a format string.
    const QStringView value = TrimBlanks(date);
    const qsizetype blank = value.indexOf(u' ');
    if (blank == 3) {
        const QStringView year = TrimBlanks(value.sliced(blank));
        const auto upper1 = [](QChar c) {
            const char16_t u = c.unicode();
            return u >= u'a' && u <= u'z' ? char16_t(u - u'a' + u'A') : u;
        };
        const char16_t upper[] = {upper1(value[0]), upper1(value[1]), upper1(value[2])};
        const QStringView month(upper, 3);
        const auto known = std::find(kMonths.cbegin(), kMonths.cend(), month);
        if (known != kMonths.cend() && year.size() == 4 && ReadId(year)) {
            const int number = static_cast<int>(known - kMonths.cbegin()) + 1;
            QString written(7, Qt::Uninitialized);
            std::copy(year.begin(), year.end(), written.begin());
            written[4] = u'-';
            written[5] = QChar(u'0' + number / 10);
            written[6] = QChar(u'0' + number % 10);
            return written;
        }
    }
    return value.toString();
}

TGame2Table ReadGame2(QStringView genresText, QStringView fitText, QStringView namesText,
                      QStringView lang, QStringView englishText)
{
    TGame2Table table;
    const TGenreOfId genreOfId = ReadGenres(genresText, lang, table);

    // Line i is topic i in every language; the fit lines say which genres fit it.
    // Names are views into the texts (a quoted one into `quoted`) until each list
    // is written in one piece.
    const QList<QStringView> fitLines = TopicLines(fitText);
    const QList<QStringView> nameLines =
        namesText.data() == fitText.data() ? fitLines : TopicLines(namesText);
    const bool hasEnglish = !englishText.isNull();
    const QList<QStringView> englishLines = !hasEnglish ? QList<QStringView>()
                                            : englishText.data() == fitText.data()
                                                ? fitLines
                                                : TopicLines(englishText);
    std::vector<QStringView> names, english;
    names.reserve(static_cast<std::size_t>(fitLines.size()));
    std::deque<QString> quoted;
    QString ratings;
    ratings.reserve(2 * fitLines.size());
    std::vector<std::vector<std::size_t>> topicsOf(static_cast<std::size_t>(table.genres.size()));
    TUnknownTally unknown;
    TTopicListBudget topicListBudget;
    for (qsizetype i = 0; i < fitLines.size(); ++i) {
        QStringView name = i < nameLines.size() ? TopicName(nameLines[i]) : QStringView();
        if (name.isEmpty())
            name = TopicName(fitLines[i]);
        if (name.isEmpty())
            continue; // no topic, whatever its tags say
        // A name with a blank or a comma is written quoted, so that every reader of
        // the lists gets it back whole.
        names.push_back(NeedsQuotes(name) ? QStringView(quoted.emplace_back(QuotedItem(name)))
                                          : name);
        const std::size_t topic = names.size() - 1;
        if (hasEnglish) {
            const QStringView inEnglish =
                i < englishLines.size() ? TopicName(englishLines[i]) : QStringView();
            english.push_back(NeedsQuotes(inEnglish)
                                  ? QStringView(quoted.emplace_back(QuotedItem(inEnglish)))
                                  : inEnglish);
        }
        int rating = 0;
        ReadTopicLine(fitLines[i], [&](QStringView tag) {
            tag = TrimBlanks(tag);
            if (const std::optional<int> r = RatingTag(tag)) {
                rating = *r;
                return;
            }
            const std::optional<qint64> id = ReadId(tag);
            const qsizetype genre = id ? genreOfId.Find(*id) : -1;
            if (genre < 0) {
                unknown.Note(tag, i);
                return;
            }
            std::vector<std::size_t> &topics = topicsOf[static_cast<std::size_t>(genre)];
            if (!topics.empty() && topics.back() == topic)
                return;
            topicListBudget.Spend(names[topic]);
            topics.push_back(topic);
        });
        if (!ratings.isEmpty())
            ratings += u',';
        ratings += QChar(u'0' + rating);
    }
    for (std::size_t g = 0; g < topicsOf.size(); ++g)
        table.genres[static_cast<qsizetype>(g)].Themes = JoinNames(names, topicsOf[g]);
    std::vector<std::size_t> every(names.size());
    std::iota(every.begin(), every.end(), std::size_t(0));
    table.themesName = JoinNames(names, every);
    if (hasEnglish)
        table.themesFullName = JoinNames(english, every);
    table.themesRating = std::move(ratings);
    table.unknown = unknown.Take();
    return table;
}
