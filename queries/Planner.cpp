/*
 * Works out a game plan from a table and a choice of genres, topics and month, and writes it in
 * two forms. MakePlan gathers the facts into a TPlan: fits, common markets, features, locks and
 * platforms on sale. PlanLines turns that plan into tab-separated lines with fixed keywords,
 * PlanCardText into translated text for reading. Both look the genres up again by the plan's
 * positions, so they need the table the plan was made from.
 */
#include "Planner.h"

#include "CommaList.h"
#include "GenreEdit.h"
#include "TopicNames.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

bool FeatureOutBy(const TGameFeature &feature, TMonth month)
{
    // A feature without an unlock month counts as out in every month.
    return feature.Unlock.isEmpty() || OutBy(feature.Unlock, month);
}

bool OnSale(const TGamePlatform &platform, TMonth month)
{
    // Both end months count: a platform released in March 1985 and ended in June 1990 is on sale
    // from that March through that June. Without a release month that can be read it is not on
    // sale at all, while without such an end month it stays on sale.
    const std::optional<TMonth> released = ReadMonth(platform.Released);
    if (!released || month < *released)
        return false;
    const std::optional<TMonth> ended = ReadMonth(platform.Ended);
    return !ended || month <= *ended;
}

QList<const TGameFeature *> FeaturesListing(const TGameConfig &table, const QString &code,
                                            TFeatureList list)
{
    QList<const TGameFeature *> listing;
    for (const TGameFeature &feature : table.Features) {
        if (ListHolds(list == TFeatureList::Good ? feature.Good : feature.Bad, code))
            listing.append(&feature);
    }
    return listing;
}

QList<TFittingFeature> FittingFeatures(const TGameConfig &table, const QString &main,
                                       const QString &sub, std::optional<TMonth> month)
{
    QList<TFittingFeature> fitting;
    for (const TGameFeature &feature : table.Features) {
        // Without a month nothing is filtered, so features still to come are listed too.
        if (month && !FeatureOutBy(feature, *month))
            continue;
        // An empty `sub` stands for no sub-genre and must not be looked up as if it were a code.
        const auto holds = [&](const QString &list) {
            return ListHolds(list, main) || (!sub.isEmpty() && ListHolds(list, sub));
        };
        const bool good = holds(feature.Good);
        const bool bad = holds(feature.Bad);
        // A feature good for the main genre and bad for the sub-genre comes out as Mixed, and so
        // does one that holds the same genre in both lists. One that names neither genre is left
        // out.
        if (good || bad)
            fitting.append({&feature, good && bad ? TFeatureFit::Mixed
                                      : good      ? TFeatureFit::Good
                                                  : TFeatureFit::Bad});
    }
    return fitting;
}

QList<const TGamePlatform *> PlatformsOnSale(const TGameConfig &table, TMonth month)
{
    QList<const TGamePlatform *> onSale;
    for (const TGamePlatform &platform : table.Platforms) {
        if (OnSale(platform, month))
            onSale.append(&platform);
    }
    return onSale;
}

QList<const TGamePlatform *> PlatformsByUnits(QList<const TGamePlatform *> platforms)
{
    // The stable sort keeps platforms with equal units in the order given. Units that are no
    // number read as 0 and so sort behind every positive count.
    std::stable_sort(platforms.begin(), platforms.end(),
                     [](const TGamePlatform *a, const TGamePlatform *b) {
                         return a->Units.toLongLong() > b->Units.toLongLong();
                     });
    return platforms;
}

namespace {

// Needs `choice.main` to be a position in the table, which MakePlan checks before it calls this. A
// negative `choice.sub` means no sub-genre.
TPlanTopic PlanTopic(const TGameConfig &table, const TPlanChoice &choice, const QString &typed)
{
    // A topic the table knows takes the table's name, which the look-ups below rely on. Otherwise
    // the typed text stays as the name and `known` is false.
    const std::optional<QString> found = TTopicNames(table).Find(typed);
    TPlanTopic topic{found.value_or(typed), {}, false, std::nullopt, found.has_value()};
    const QStringList names = SplitCommaList(table.ThemesName);
    const qsizetype item = IndexOfItem(names, topic.name);
    // Ratings belong to topics by position in two parallel lists. With topics A, B, C and ratings
    // 1, 2, topic B gets 2 and C keeps an empty rating.
    const QStringList ratings = SplitCommaList(table.ThemesRating);
    if (item >= 0 && item < ratings.size())
        topic.rating = ratings[item];
    topic.mainFits = ListHolds(table.GameGenres[choice.main].Themes, topic.name);
    // Left unset without a sub-genre, which is not the same as false: PlanLines then writes "-",
    // and the card leaves the remark out.
    if (choice.sub >= 0)
        topic.subFits = ListHolds(table.GameGenres[choice.sub].Themes, topic.name);
    return topic;
}

bool Locked(const TGameGenresData &genre, TMonth month)
{
    return !genre.Unlock.isEmpty() && !OutBy(genre.Unlock, month);
}

} // namespace

// The plan holds pointers to the table's features and platforms, so the table must outlive it and
// those lists must not change meanwhile.
TPlan MakePlan(const TGameConfig &table, const TPlanChoice &choice)
{
    TPlan plan;
    plan.main = choice.main;
    plan.sub = choice.sub;
    // The plan then carries just the positions, and the two writers make the same test and return
    // nothing for it.
    if (choice.main < 0 || choice.main >= table.GameGenres.size())
        return plan;
    const TGameGenresData &main = table.GameGenres[choice.main];
    const TGameGenresData *sub = choice.sub >= 0 ? &table.GameGenres[choice.sub] : nullptr;
    // Only the main genre's list decides; whether the sub-genre lists the main one plays no part.
    plan.subGood = sub && ListHolds(main.MinorGenres, sub->GenresName);
    if (!choice.topic.isEmpty())
        plan.topic = PlanTopic(table, choice, choice.topic);
    if (!choice.subtopic.isEmpty())
        plan.subtopic = PlanTopic(table, choice, choice.subtopic);
    // Keeps the groups both genres aim at, in the main genre's order: A, B, C against C, A gives
    // A, C. Without a sub-genre all of the main genre's groups stay.
    for (const QString &group : SplitCommaList(main.Customer)) {
        if (!sub || ListHolds(sub->Customer, group))
            plan.market.append(group);
    }
    plan.features =
        FittingFeatures(table, main.GenresName, sub ? sub->GenresName : QString(), choice.month);
    plan.month = choice.month;
    // Locks and platforms depend on a date, so without a month they keep their defaults.
    if (choice.month) {
        plan.mainLocked = Locked(main, *choice.month);
        plan.subLocked = sub && Locked(*sub, *choice.month);
        plan.platforms = PlatformsByUnits(PlatformsOnSale(table, *choice.month));
    }
    return plan;
}

namespace {

QString FitWord(TFeatureFit fit)
{
    switch (fit) {
    case TFeatureFit::Good:
        return u"good"_s;
    case TFeatureFit::Bad:
        return u"bad"_s;
    case TFeatureFit::Mixed:
        break;
    }
    return u"mixed"_s;
}

QString Tabbed(const QStringList &fields)
{
    return fields.join(u'\t');
}

} // namespace

QStringList PlanLines(const TGameConfig &table, const TPlan &plan, TGenreNaming naming)
{
    if (plan.main < 0 || plan.main >= table.GameGenres.size())
        return {};
    const TTopicNames names(table);
    const auto shownTopic = [&](const QString &name) { return names.Shown(name, naming); };
    const TGameGenresData &main = table.GameGenres[plan.main];
    const TGameGenresData *sub = plan.sub >= 0 ? &table.GameGenres[plan.sub] : nullptr;
    QStringList lines{
        Tabbed({u"main"_s, main.GenresName, ShownGenreName(main, naming), main.Unlock})};
    if (sub)
        lines.append(Tabbed({u"sub"_s, sub->GenresName, ShownGenreName(*sub, naming), sub->Unlock,
                             plan.subGood ? u"good"_s : u"unlisted"_s}));
    const auto yesNo = [](bool fits) { return fits ? u"yes"_s : u"no"_s; };
    const std::pair<const char *, const std::optional<TPlanTopic> *> topics[] = {
        {"topic", &plan.topic}, {"subtopic", &plan.subtopic}};
    // The columns are the keyword, the shown name, the rating, and whether the topic fits the main
    // genre and the sub-genre. The rating column stays even when empty, so that the later ones
    // keep their places.
    for (const auto &[key, topic] : topics) {
        if (*topic)
            lines.append(Tabbed({QString::fromLatin1(key), shownTopic((*topic)->name),
                                 (*topic)->rating, yesNo((*topic)->mainFits),
                                 (*topic)->subFits ? yesNo(*(*topic)->subFits) : u"-"_s}));
    }
    QStringList market = plan.market;
    // In any other naming the groups stay as the table writes them, unlike on the card, which
    // translates them every time.
    if (naming == TGenreNaming::FullName) { // the game's English words
        for (QString &group : market)
            group = QCoreApplication::translate("Market", group.toUtf8().constData());
    }
    lines.append(u"market\t"_s + market.join(u','));
    // The commas of the stored value become tabs, giving each number its own column after the
    // lower-case key. Unlock is left out because the main line already carries it.
    for (const TDesignField field :
         {TDesignField::Focus, TDesignField::Align, TDesignField::Priorities})
        lines.append(DesignFieldKey(field).toLower() + u'\t'
                     + SplitCommaList(DesignFieldOf(main, field)).join(u'\t'));
    for (const TFittingFeature &f : plan.features)
        lines.append(Tabbed({FitWord(f.fit), f.feature->Code, ShownItemName(*f.feature, naming)}));
    if (plan.mainLocked)
        lines.append(u"locked\t"_s + main.GenresName);
    // MakePlan sets `subLocked` only when there is a sub-genre, so `sub` is not null here.
    if (plan.subLocked)
        lines.append(u"locked\t"_s + sub->GenresName);
    for (const TGamePlatform *platform : plan.platforms)
        lines.append(Tabbed({u"platform"_s, platform->Code, ShownItemName(*platform, naming)}));
    return lines;
}

namespace {

// Looks the text up when called, so a change of language shows in the next card. The literals
// reach it as variables, so they are marked with QT_TRANSLATE_NOOP where they stand for the
// translation tools to find them.
QString PlanText(const char *text)
{
    return QCoreApplication::translate("Plan", text);
}

// The names of the features that suit the pair as `fit` says, joined for reading.
QString FeatureNames(const TPlan &plan, TFeatureFit fit, TGenreNaming naming)
{
    QStringList names;
    for (const TFittingFeature &f : plan.features) {
        if (f.fit == fit)
            names.append(ShownItemName(*f.feature, naming));
    }
    return names.isEmpty() ? PlanText(QT_TRANSLATE_NOOP("Plan", "（无）"))
                           : names.join(ListSeparator());
}

QString TopicCardLine(const char *heading, const TPlanTopic &topic, const QString &shown)
{
    const QString yes = PlanText(QT_TRANSLATE_NOOP("Plan", "适合"));
    const QString no = PlanText(QT_TRANSLATE_NOOP("Plan", "不适合"));
    QString line = PlanText(heading) + shown;
    // An empty rating and "0" both go without a remark; a rating of 2 adds "M2".
    if (!topic.rating.isEmpty() && topic.rating != u"0")
        line += PlanText(QT_TRANSLATE_NOOP("Plan", "（年龄分级 M%1）")).arg(topic.rating);
    // For a topic the table lacks, the fits say nothing of use, so the line ends with that remark
    // instead.
    if (!topic.known)
        return line + PlanText(QT_TRANSLATE_NOOP("Plan", "：表中没有这个主题"));
    line += PlanText(QT_TRANSLATE_NOOP("Plan", "：主类型%1")).arg(topic.mainFits ? yes : no);
    if (topic.subFits)
        line += PlanText(QT_TRANSLATE_NOOP("Plan", "，子类型%1")).arg(*topic.subFits ? yes : no);
    return line;
}

} // namespace

QString PlanCardText(const TGameConfig &table, const TPlan &plan, TGenreNaming naming)
{
    if (plan.main < 0 || plan.main >= table.GameGenres.size())
        return {};
    const TTopicNames names(table);
    const auto shownTopic = [&](const QString &name) { return names.Shown(name, naming); };
    const TGameGenresData &main = table.GameGenres[plan.main];
    const TGameGenresData *sub = plan.sub >= 0 ? &table.GameGenres[plan.sub] : nullptr;
    // The unlock month is shown whenever the genre has one, even if it has passed; the remark on
    // the lock comes only when the plan found the genre locked.
    const auto genreLine = [&](const char *heading, const TGameGenresData &genre, bool locked) {
        QString line = PlanText(heading) + ShownGenreName(genre, naming);
        if (!genre.Unlock.isEmpty())
            line += PlanText(QT_TRANSLATE_NOOP("Plan", "（%1 解锁）")).arg(genre.Unlock);
        if (locked)
            line += PlanText(QT_TRANSLATE_NOOP("Plan", "，在游戏日期还没有解锁"));
        return line;
    };
    QStringList lines{genreLine(QT_TRANSLATE_NOOP("Plan", "主类型："), main, plan.mainLocked)};
    if (sub)
        lines.append(genreLine(QT_TRANSLATE_NOOP("Plan", "子类型："), *sub, plan.subLocked)
                     + (plan.subGood
                            ? PlanText(QT_TRANSLATE_NOOP("Plan", "，是主类型的好搭配"))
                            : PlanText(QT_TRANSLATE_NOOP("Plan", "，不在主类型推荐的子类型之中"))));
    if (plan.topic)
        lines.append(TopicCardLine(QT_TRANSLATE_NOOP("Plan", "主题："), *plan.topic,
                                   shownTopic(plan.topic->name)));
    if (plan.subtopic)
        lines.append(TopicCardLine(QT_TRANSLATE_NOOP("Plan", "副主题："), *plan.subtopic,
                                   shownTopic(plan.subtopic->name)));
    QStringList market;
    for (const QString &group : plan.market)
        market.append(QCoreApplication::translate("Market", group.toUtf8().constData()));
    lines.append(PlanText(QT_TRANSLATE_NOOP("Plan", "共同的目标群体："))
                 + market.join(ListSeparator()));
    const std::pair<const char *, TDesignField> design[] = {
        {QT_TRANSLATE_NOOP("Plan", "设计重点："), TDesignField::Focus},
        {QT_TRANSLATE_NOOP("Plan", "设计方向："), TDesignField::Align},
        {QT_TRANSLATE_NOOP("Plan", "开发重点："), TDesignField::Priorities}};
    for (const auto &[heading, field] : design)
        lines.append(PlanText(heading) + SplitCommaList(DesignFieldOf(main, field)).join(u", "));
    // A table without features gets none of the three lines. Otherwise all three appear, and a
    // group without features shows "（无）" from FeatureNames.
    if (!table.Features.isEmpty()) {
        lines.append(PlanText(QT_TRANSLATE_NOOP("Plan", "好的玩法特性："))
                     + FeatureNames(plan, TFeatureFit::Good, naming));
        lines.append(PlanText(QT_TRANSLATE_NOOP("Plan", "坏的玩法特性："))
                     + FeatureNames(plan, TFeatureFit::Bad, naming));
        lines.append(PlanText(QT_TRANSLATE_NOOP("Plan", "有好有坏的玩法特性："))
                     + FeatureNames(plan, TFeatureFit::Mixed, naming));
    }
    // The month is needed for the heading as well as for the list, so the line is left out without
    // one. With a month but nothing on sale, the line stays and says "（无）".
    if (plan.month && !table.Platforms.isEmpty()) {
        QStringList platforms;
        for (const TGamePlatform *platform : plan.platforms)
            platforms.append(ShownItemName(*platform, naming));
        // The month is put into the heading before the names are added, so a "%1" within a
        // platform's name would not be replaced.
        lines.append(PlanText(QT_TRANSLATE_NOOP("Plan", "%1 在售的平台（销量多的在前）："))
                         .arg(plan.month->Text())
                     + (platforms.isEmpty() ? PlanText(QT_TRANSLATE_NOOP("Plan", "（无）"))
                                            : platforms.join(ListSeparator())));
    }
    return lines.join(u'\n');
}
