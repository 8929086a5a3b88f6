#include "TopicImport.h"

#include "CommaList.h"
#include "GenreCode.h"
#include "GenresList.h"
#include "LudoError.h"
#include "Staple.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Finds the genre of a fit-file token by the code list's rules. The game's codes
// are short ASCII words, and a fit file names them hundreds of thousands of
// times: such a token is looked up by its upper-case letters packed into a
// number, without making a string of it.
class TCodeLookup {
public:
    explicit TCodeLookup(const TGenresList &codes)
        : m_codes(codes)
    {
        for (qsizetype i = 0; i < codes.Count() && m_allPacked; ++i) {
            if (const std::optional<quint64> key = PackedUpper(codes.Name(i)))
                m_packed.insert(*key, i); // a later entry replaces an earlier one
            else
                m_allPacked = false;
        }
    }

    qsizetype Find(QStringView token) const
    {
        // A code of other characters may be the same code as a short ASCII
        // token ("K" for the Kelvin sign's "K"): the packed numbers serve only a
        // table of short ASCII codes.
        if (m_allPacked) {
            if (const std::optional<quint64> key = PackedUpper(token))
                return m_packed.value(*key, -1);
        }
        return m_codes.IndexOfName(token);
    }

private:
    // Up to eight ASCII characters, upper-cased, one byte each; nothing for others.
    static std::optional<quint64> PackedUpper(QStringView text)
    {
        if (text.isEmpty() || text.size() > 8)
            return std::nullopt;
        quint64 key = 0;
        for (const QChar c : text) {
            char16_t u = c.unicode();
            if (u == 0 || u >= 128)
                return std::nullopt;
            if (u >= u'a' && u <= u'z')
                u -= 32;
            key = (key << 8) | u;
        }
        return key;
    }

    const TGenresList &m_codes;
    QHash<quint64, qsizetype> m_packed;
    bool m_allPacked = true;
};

// The names of the given topics, separated by commas; `names` as the lists write them.
QString JoinTopics(const QStringList &names, const std::vector<qsizetype> &topics)
{
    if (topics.empty())
        return QString();
    qsizetype length = static_cast<qsizetype>(topics.size()) - 1;
    for (const qsizetype topic : topics)
        length += names[topic].size();
    QString joined(length, Qt::Uninitialized);
    QChar *out = joined.data();
    for (std::size_t k = 0; k < topics.size(); ++k) {
        if (k > 0)
            *out++ = u',';
        const QString &name = names[topics[k]];
        std::copy(name.cbegin(), name.cend(), out);
        out += name.size();
    }
    return joined;
}

} // namespace

void ImportGameThemes(const QString &fitPath, const QString &namesPath, TGameConfig &config,
                      QList<TUnknownToken> *unknown)
{
    // The fit file's lines are only read through: views into its text.
    const QString fit = ReadGameText(fitPath);
    ImportGameThemes(SplitLineViews(fit), ReadTextLines(namesPath), config, unknown);
}

void ImportGameThemes(const QStringList &fitLines, const QStringList &nameLines,
                      TGameConfig &config, QList<TUnknownToken> *unknown)
{
    ImportGameThemes(QList<QStringView>(fitLines.cbegin(), fitLines.cend()), nameLines, config,
                     unknown);
}

void ImportGameThemes(const QList<QStringView> &fitLines, const QStringList &nameLines,
                      TGameConfig &config, QList<TUnknownToken> *unknown)
{
    // Tokens find their genre by the code list's rules: letter case ignored, and
    // a code present twice collects in its later entry.
    TGenresList codes;
    for (const TGameGenresData &genre : std::as_const(config.GameGenres))
        codes.Append(genre.GenresName, QString());

    // Each genre collects the numbers of its topics; the lists are written once
    // at the end, each in one piece.
    std::vector<std::vector<qsizetype>> topicsOf(static_cast<std::size_t>(codes.Count()));
    const TCodeLookup lookup(codes);
    // A name is taken as its line holds it: one with a blank or a comma is
    // written quoted, so that every reader of the lists gets it back whole.
    const qsizetype named = std::min(fitLines.size(), nameLines.size());
    QStringList names = nameLines.first(named);
    for (QString &name : names)
        name = WrittenItem(name);
    // One pass over the fit file: the lines that have a name give their topic to
    // each genre they name; every line may name a genre the table lacks.
    TUnknownTally unknownTally;
    TTopicListBudget topicListBudget;
    for (qsizetype i = 0; i < fitLines.size(); ++i) {
        ForEachEnclosed(TrimBlanks(fitLines[i]), u'<', u'>', [&](QStringView token) {
            const qsizetype genre = lookup.Find(token);
            if (genre < 0) {
                if (unknown)
                    unknownTally.Note(token, i);
                return;
            }
            if (i >= named)
                return;
            topicListBudget.Spend(names[i]);
            topicsOf[static_cast<std::size_t>(genre)].push_back(i);
        });
    }

    for (TGameGenresData &genre : config.GameGenres) {
        const qsizetype index = codes.IndexOfName(genre.GenresName);
        genre.Themes =
            index < 0 ? QString() : JoinTopics(names, topicsOf[static_cast<std::size_t>(index)]);
    }
    config.ThemesName = names.join(u',');
    if (unknown)
        *unknown = unknownTally.Take();
}
