#include "TableCheck.h"

#include "CommaList.h"
#include "DesignPanel.h"
#include "GenreCode.h"
#include "GenreEdit.h"
#include "GenresList.h"
#include "Scheme.h"
#include "SettingsFile.h"
#include "Wording.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kFullwidthComma = u'，';

class TChecker {
public:
    TChecker(const TGameConfig &config, const std::function<bool(const QString &)> &hasSection)
        : m_config(config)
        , m_hasSection(hasSection)
        , m_topics(config.ThemesName)
        , m_topicSet(m_topics.Items())
    {
        for (const TGameGenresData &genre : config.GameGenres)
            m_codes.insert(CodeKey(genre.GenresName));
    }

    QList<TTableProblem> Run()
    {
        const std::pair<QStringView, const QString *> tableLists[] = {
            {u"GenresName", &m_config.GenresName}, {u"ThemesName", &m_config.ThemesName}};
        for (const auto &[key, value] : tableLists) {
            if (value->contains(kFullwidthComma))
                Report({}, TProblemKind::FullwidthComma, key.toString());
        }
        QSet<QString> seen;
        for (const TGameGenresData &genre : m_config.GameGenres) {
            if (!IsValidCode(genre.GenresName))
                Report(genre.GenresName, TProblemKind::OddCode, genre.GenresName);
            const QString key = CodeKey(genre.GenresName);
            if (seen.contains(key)) {
                Report(genre.GenresName, TProblemKind::DuplicateCode, genre.GenresName);
                continue; // the same genre as the earlier entry: its problems are told there
            }
            seen.insert(key);
            CheckGenre(genre);
        }
        return m_problems;
    }

private:
    void Report(const QString &code, TProblemKind kind, const QString &subject, int position = 0)
    {
        m_problems.append({code, kind, subject, position});
    }

    void CheckGenre(const TGameGenresData &genre)
    {
        const QString &code = genre.GenresName;
        if (!m_hasSection(code))
            Report(code, TProblemKind::NoSection, code);
        if (genre.DisplayName.isEmpty())
            Report(code, TProblemKind::EmptyName, {});
        if (!genre.Customer.isEmpty() && !IsGameMarket(genre.Customer))
            Report(code, TProblemKind::UnknownMarket, genre.Customer);
        CheckScheme(genre);
        for (const TGenreKey &key : GenreKeys()) {
            const bool list = key.field == &TGameGenresData::MinorGenres
                              || key.field == &TGameGenresData::Scheme
                              || key.field == &TGameGenresData::Themes;
            if (list && (genre.*key.field).contains(kFullwidthComma))
                Report(code, TProblemKind::FullwidthComma, key.key.toString());
        }
        for (const QString &minor : SplitCommaList(genre.MinorGenres)) {
            if (minor.isEmpty())
                continue; // names nothing, and the window skips it
            if (SameCode(minor, code))
                Report(code, TProblemKind::SelfMinor, minor);
            else if (!m_codes.contains(CodeKey(minor)))
                Report(code, TProblemKind::UnknownMinor, minor);
        }
        if (!m_topicSet.IsEmpty()) {
            const TListItems themes(genre.Themes);
            for (const QStringView topic : themes.Items()) {
                if (!topic.isEmpty() && !m_topicSet.Holds(topic))
                    Report(code, TProblemKind::UnknownTopic, topic.toString());
            }
        }
    }

    // As the design panel reads a scheme: its first nine items, each a number
    // or else 0, clamped into the slider's range.
    void CheckScheme(const TGameGenresData &genre)
    {
        const QString &code = genre.GenresName;
        const TSchemeReading scheme = ReadScheme(genre.Scheme);
        if (scheme.items.size() != IDesignPanel::kSliders)
            Report(code, TProblemKind::SchemeItems, QString::number(scheme.items.size()));
        for (int k = 1; k <= IDesignPanel::kSliders && k <= scheme.items.size(); ++k) {
            const std::optional<int> number = scheme.numbers[k - 1];
            if (!number)
                Report(code, TProblemKind::SchemeNumber, scheme.items[k - 1], k);
            else if (*number != scheme.Position(k))
                Report(code, TProblemKind::SchemeRange, QString::number(*number), k);
        }
    }

    const TGameConfig &m_config;
    const std::function<bool(const QString &)> &m_hasSection;
    TListItems m_topics;
    TItemSet m_topicSet;
    QSet<QString> m_codes; // their CodeKey
    QList<TTableProblem> m_problems;
};

} // namespace

QString ProblemKindName(TProblemKind kind)
{
    static const TWordingFor<TProblemKind> names = WordingFor<TProblemKind>(
        u"duplicate-code"_s, u"no-section"_s, u"empty-name"_s, u"scheme-items"_s,
        u"scheme-number"_s, u"scheme-range"_s, u"fullwidth-comma"_s, u"unknown-minor"_s,
        u"self-minor"_s, u"unknown-topic"_s, u"unknown-market"_s, u"odd-code"_s);
    return names[static_cast<std::size_t>(kind)];
}

QList<TTableProblem> CheckTable(const TGameConfig &config,
                                const std::function<bool(const QString &code)> &hasSection)
{
    return TChecker(config, hasSection).Run();
}

const TProblemWording &EnglishProblemWording()
{
    static const TProblemWording wording = WordingFor<TProblemKind>(
        u"%1 is listed more than once"_s, u"the settings file has no section [%1] with any key"_s,
        u"the display name is empty"_s, u"the scheme has %1 items instead of nine"_s,
        u"item %2 (\"%1\") is no number and reads as 0"_s,
        u"item %2 (%1) is outside its slider's range"_s,
        u"%1 holds a full-width comma \"，\", which does not separate items"_s,
        u"sub-genre %1 is not in the table"_s, u"the genre names itself as a sub-genre"_s,
        u"topic \"%1\" is not in the table-wide topic list"_s,
        u"the target market \"%1\" is none of the game's five: 儿童, 青少年, 成人, 老年, 全年龄"_s,
        u"\"%1\" is not a valid code (1 to 32 ASCII letters, digits, \"_\" or \"-\")"_s);
    return wording;
}

QString ProblemDetail(const TTableProblem &problem, const TProblemWording &wording)
{
    return FillIn(wording[static_cast<std::size_t>(problem.kind)],
                  {problem.subject, QString::number(problem.position)});
}
