#include "UnknownTopic.h"

#include "TopicNames.h"

#include "CommaList.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Names are compared by so many characters at most: a typing mistake shows
// in a name's start, and a list of long names is compared in a moment.
constexpr qsizetype kComparedChars = 64;

QString Compared(QStringView name)
{
    return name.left(kComparedChars).toString().toCaseFolded();
}

// The number of characters to insert, remove or replace to make `a` into `b`.
qsizetype EditDistance(const QString &a, const QString &b)
{
    std::vector<qsizetype> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<qsizetype>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype above = row[at];
            row[at] =
                std::min({above + 1, row[at - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// The table's topic names that a near name is taken from, each once.
QStringList CandidateTopics(const TGameConfig &table)
{
    QStringList names = SplitCommaList(table.ThemesName);
    if (names.isEmpty()) {
        for (const TGameGenresData &genre : table.GameGenres)
            names += SplitCommaList(genre.Themes);
    }
    QStringList once;
    QSet<TItemSet::Folded> seen;
    for (const QString &name : std::as_const(names)) {
        if (name.isEmpty() || seen.contains({name}))
            continue;
        seen.insert({name});
        once.append(name);
    }
    return once;
}

} // namespace

bool TableKnowsTopic(const TGameConfig &table, QStringView topic)
{
    if (ListHolds(table.ThemesName, topic))
        return true;
    return std::any_of(
        table.GameGenres.cbegin(), table.GameGenres.cend(),
        [&](const TGameGenresData &genre) { return ListHolds(genre.Themes, topic); });
}

QStringList NearestTopics(const TGameConfig &table, QStringView topic, qsizetype count)
{
    struct TNear {
        qsizetype distance;
        qsizetype order;
        QString name;
    };
    const QString typed = Compared(topic);
    const QStringList candidates = CandidateTopics(table);
    std::vector<TNear> near;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString name = Compared(candidates[i]);
        const qsizetype distance = EditDistance(typed, name);
        // Near: at most half of the longer text's characters to change.
        if (2 * distance <= std::max(typed.size(), name.size()))
            near.push_back({distance, i, candidates[i]});
    }
    std::sort(near.begin(), near.end(), [](const TNear &a, const TNear &b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    QStringList nearest;
    for (std::size_t i = 0; i < near.size() && nearest.size() < count; ++i)
        nearest.append(near[i].name);
    return nearest;
}

QString UnknownTopicNotice(const TGameConfig &table, const QString &topic)
{
    // A topic typed by its English name is one the table knows.
    if (topic.isEmpty() || TableKnowsTopic(table, topic)
        || (!table.ThemesFullName.isEmpty() && TTopicNames(table).Find(topic)))
        return QString();
    const QStringList nearest = NearestTopics(table, topic);
    if (nearest.isEmpty())
        return QCoreApplication::translate("UnknownTopic", "主题“%1”不在类型表中").arg(topic);
    // The notice's own separator: the command line gives its messages in English
    // by default while its answers, and their separator, stay Chinese.
    return QCoreApplication::translate("UnknownTopic", "主题“%1”不在类型表中；最接近的是：%2")
        .arg(topic, nearest.join(QCoreApplication::translate("UnknownTopic", "、")));
}
