/*
 * Goes through a genre table and lists its problems without changing it. CheckTable makes a
 * TChecker for one run: the constructor gathers the known codes and topics, Run tests the
 * table-wide lists and then each genre, and CheckGenre goes on to CheckDesign or CheckScheme
 * depending on the game. Findings are added to one list through Report, so their order is the
 * order of the checks. ProblemKindName and ProblemDetail pick their texts by the number of the
 * kind, so both lists must follow the order of TProblemKind.
 */
#include "TableCheck.h"

#include "CommaList.h"
#include "DesignPanel.h"
#include "GenreCode.h"
#include "GenreEdit.h"
#include "GenresList.h"
#include "Scheme.h"
#include "SettingsFile.h"
#include "Wording.h"

#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Looks like a separator but splits nothing: "SKI，ARC" would be one item, not two codes.
constexpr QChar kFullwidthComma = u'，';

// Keeps references to the table and to the callback, so it must not outlive them. Made for a
// single Run: the problems are not cleared, and a second call would add the same ones again.
class TChecker {
public:
    TChecker(const TGameConfig &config, const std::function<bool(const QString &)> &hasSection)
        : m_config(config)
        , m_hasSection(hasSection)
        , m_topics(config.ThemesName)
        , m_topicSet(m_topics.Items())
    {
        // All codes are gathered before the first check, so that a genre may name a sub-genre that
        // comes later in the table.
        for (const TGameGenresData &genre : config.GameGenres)
            m_codes.insert(CodeKey(genre.GenresName));
    }

    QList<TTableProblem> Run()
    {
        // Each value goes with its settings key, since the key is what the report names.
        const std::pair<QStringView, const QString *> tableLists[] = {
            {kGenresNameKey, &m_config.GenresName}, {kThemesNameKey, &m_config.ThemesName}};
        // The second game's topic names are the game's own, full-width commas and all.
        const bool namesOfTheGame = GameOf(m_config) == TGame::Second;
        for (const auto &[key, value] : tableLists) {
            if (value->contains(kFullwidthComma) && !(namesOfTheGame && key == u"ThemesName"))
                Report({}, TProblemKind::FullwidthComma, key.toString());
        }
        // m_codes cannot serve here: it already holds every code, and so cannot tell a first entry
        // from a repeated one.
        QSet<QString> seen;
        for (const TGameGenresData &genre : m_config.GameGenres) {
            // Tested before the look for duplicates, so a malformed code listed twice is reported
            // as odd both times, and the second time as a duplicate as well.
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
    // An empty code stands for the table as a whole, and position 0 for a problem that is not tied
    // to one numbered item.
    void Report(const QString &code, TProblemKind kind, const QString &subject, int position = 0)
    {
        m_problems.append({code, kind, subject, position});
    }

    void CheckGenre(const TGameGenresData &genre)
    {
        const QString &code = genre.GenresName;
        // A missing section does not end the check: the fields are still tested, so the same genre
        // may be reported for an empty name too.
        if (!m_hasSection(code))
            Report(code, TProblemKind::NoSection, code);
        if (genre.DisplayName.isEmpty())
            Report(code, TProblemKind::EmptyName, {});
        if (GameOf(m_config) == TGame::Second) {
            // Target groups: every item one of the markets.
            for (const QString &group : SplitCommaList(genre.Customer)) {
                if (!IsGameMarket(group))
                    Report(code, TProblemKind::UnknownMarket, group);
            }
            CheckDesign(genre);
        } else {
            // Here the value is a single market: it is not split at commas, and an empty one is
            // accepted.
            if (!genre.Customer.isEmpty() && !IsGameMarket(genre.Customer))
                Report(code, TProblemKind::UnknownMarket, genre.Customer);
            CheckScheme(genre);
        }
        // key.field is a pointer to a member, so this one loop reads whichever field the key
        // describes. Only kinds that hold lists are tested, as a full-width comma is ordinary
        // punctuation in other text.
        for (const TGenreKey &key : GenreKeys()) {
            const bool list = key.kind == TFieldKind::Codes || key.kind == TFieldKind::Scheme
                              || key.kind == TFieldKind::Topics;
            const bool topicNames =
                key.kind == TFieldKind::Topics && GameOf(m_config) == TGame::Second;
            if (list && !topicNames && (genre.*key.field).contains(kFullwidthComma))
                Report(code, TProblemKind::FullwidthComma, key.key.toString());
        }
        for (const QString &minor : SplitCommaList(genre.MinorGenres)) {
            if (minor.isEmpty())
                continue; // names nothing, and the window skips it
            // The genre's own code is in m_codes, so the look-up below would let it pass; the test
            // for itself has to come first.
            if (SameCode(minor, code))
                Report(code, TProblemKind::SelfMinor, minor);
            else if (!m_codes.contains(CodeKey(minor)))
                Report(code, TProblemKind::UnknownMinor, minor);
        }
        // Without a table-wide list there is nothing to compare with, and every topic would be
        // reported as unknown.
        if (!m_topicSet.IsEmpty()) {
            const TListItems themes(genre.Themes);
            for (const QStringView topic : themes.Items()) {
                if (!topic.isEmpty() && !m_topicSet.Holds(topic))
                    Report(code, TProblemKind::UnknownTopic, topic.toString());
            }
        }
    }

    // The second game's design as its panel shows it: each value a number in its
    // range, in the right count; the priorities a whole of 100.
    void CheckDesign(const TGameGenresData &genre)
    {
        const QString &code = genre.GenresName;
        // Each field goes with two kinds of problem: the first for a wrong count, the second for
        // an item out of range.
        const std::pair<TDesignField, std::pair<TProblemKind, TProblemKind>> lists[] = {
            {TDesignField::Focus, {TProblemKind::FocusItems, TProblemKind::FocusRange}},
            {TDesignField::Align, {TProblemKind::AlignItems, TProblemKind::AlignRange}}};
        for (const auto &[field, kinds] : lists) {
            const TDesignItems expected = DesignItems(field);
            const QStringList items = SplitCommaList(DesignFieldOf(genre, field));
            if (items.size() != expected.count)
                Report(code, kinds.first, QString::number(items.size()));
            // A wrong count does not stop the items from being tested. A focus of ten items gives
            // one problem for the count, and then items 1 to 8 are checked; one of three items has
            // those three checked.
            for (int k = 1; k <= items.size() && k <= expected.count; ++k) {
                const std::optional<int> number = FieldNumber(items[k - 1]);
                if (!number || *number < expected.min || *number > expected.max)
                    Report(code, kinds.second, items[k - 1], k);
            }
        }
        // Emptiness is asked separately, so that missing priorities are reported whether or not
        // CheckDesignValue refuses them.
        if (CheckDesignValue(TDesignField::Priorities, genre.Priorities).refusal
            || genre.Priorities.isEmpty())
            Report(code, TProblemKind::PrioritiesSum, genre.Priorities);
        // A month the table holds in another form than YYYY-MM counts too.
        if (CheckDesignValue(TDesignField::Unlock, genre.Unlock).value != genre.Unlock)
            Report(code, TProblemKind::UnlockDate, genre.Unlock);
    }

    // As the design panel reads a scheme: its first nine items, each a number
    // or else 0, clamped into the slider's range.
    void CheckScheme(const TGameGenresData &genre)
    {
        const QString &code = genre.GenresName;
        const TSchemeReading scheme = ReadScheme(genre.Scheme);
        if (scheme.items.size() != IDesignPanel::kSliders)
            Report(code, TProblemKind::SchemeItems, QString::number(scheme.items.size()));
        // Stops at nine even for a longer scheme, because numbers has no more places than there
        // are sliders.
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
    // Must stay declared before m_topicSet: members are initialised in the order of their
    // declaration, and the set is built from these items.
    TListItems m_topics;
    TItemSet m_topicSet;
    QSet<QString> m_codes; // their CodeKey
    QList<TTableProblem> m_problems;
};

} // namespace

// The kind is the index into the list, so it must be a real kind and not Count. A new kind needs
// its name at the same place here and its sentence at the same place in ProblemDetail.
QString ProblemKindName(TProblemKind kind)
{
    static constexpr TTextsFor<TProblemKind> kNames = TextsFor<TProblemKind>(
        "duplicate-code", "no-section", "empty-name", "scheme-items", "scheme-number",
        "scheme-range", "fullwidth-comma", "unknown-minor", "self-minor", "unknown-topic",
        "unknown-market", "odd-code", "focus-items", "focus-range", "align-items", "align-range",
        "priorities-sum", "unlock-date");
    return QString::fromLatin1(kNames[static_cast<std::size_t>(kind)]);
}

QList<TTableProblem> CheckTable(const TGameConfig &config,
                                const std::function<bool(const QString &code)> &hasSection)
{
    return TChecker(config, hasSection).Run();
}

QString ProblemDetail(const TTableProblem &problem)
{
    // %1 the subject, %2 the position.
    static constexpr TTextsFor<TProblemKind> kTexts = TextsFor<TProblemKind>(
        QT_TRANSLATE_NOOP("Problem", "代码 %1 在类型列表中重复出现"),
        QT_TRANSLATE_NOOP("Problem", "配置文件中没有含任何键的 [%1] 节"),
        QT_TRANSLATE_NOOP("Problem", "显示名称为空，选择框里会是一行空白"),
        QT_TRANSLATE_NOOP("Problem", "设计配方有 %1 项，应为 9 项"),
        QT_TRANSLATE_NOOP("Problem", "设计配方第 %2 项“%1”不是数字，会显示为 0"),
        QT_TRANSLATE_NOOP("Problem", "设计配方第 %2 项 %1 超出滑块的范围"),
        QT_TRANSLATE_NOOP("Problem", "%1中有全角逗号“，”，它不能分隔各项"),
        QT_TRANSLATE_NOOP("Problem", "子类型 %1 不在类型表中"),
        QT_TRANSLATE_NOOP("Problem", "子类型中有这个类型自己"),
        QT_TRANSLATE_NOOP("Problem", "主题“%1”不在全部主题的列表中"),
        QT_TRANSLATE_NOOP("Problem",
                          "目标市场“%1”不是游戏中的五种之一（儿童、青少年、成人、老年、全年龄）"),
        QT_TRANSLATE_NOOP("Problem",
                          "“%1”不是有效的类型代码，只能由 1 到 32 个英文字母、数字、“_”或“-”组成"),
        QT_TRANSLATE_NOOP("Problem", "设计重点有 %1 项，应为 8 项"),
        QT_TRANSLATE_NOOP("Problem", "设计重点第 %2 项“%1”不是 0 到 10 的数字"),
        QT_TRANSLATE_NOOP("Problem", "设计方向有 %1 项，应为 3 项"),
        QT_TRANSLATE_NOOP("Problem", "设计方向第 %2 项“%1”不是 0 到 10 的数字"),
        QT_TRANSLATE_NOOP("Problem", "开发重点“%1”不是四个合计为 100 的百分数"),
        QT_TRANSLATE_NOOP("Problem", "解锁时间“%1”不是“年-月”形式的月份"));
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the translation happens
    // here at each call, and so follows a change of language. Subject and position are passed for
    // every kind, and the numbered places let a sentence put %2 before %1 or leave either out.
    return FillIn(
        QCoreApplication::translate("Problem", kTexts[static_cast<std::size_t>(problem.kind)]),
        {problem.subject, QString::number(problem.position)});
}
