// The commands that plan one game of the second game from what its import brought
// into the table: its gameplay features, its platforms, and a plan of them all.
#include "CliCommand.h"
#include "Session.h"

#include "LudoError.h"
#include "Planner.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The month a command was given with --date.
std::optional<TMonth> DateOf(const TCliSession &s)
{
    // No --date and a value that ReadGivenMonth cannot read both come back as no month, which the
    // callers take as "do not filter".
    const std::optional<QString> date = s.Value(u"--date"_s);
    return date ? ReadGivenMonth(*date) : std::nullopt;
}

// Throws unless the table is the second game's. Each command here calls it first, so that a table
// of the first game gets this message and not the one about a list its import did not bring.
void NeedSecondGame(const TCliSession &s)
{
    if (GameOf(s.config) != TGame::Second)
        throw LudoError(Said(QT_TRANSLATE_NOOP(
            "Cli",
            "这是 MadGamesTycoon 的表：玩法特性、平台和计划只有 MadGamesTycoon 2 的表才有")));
}

// Without a genre it prints one six-column row per feature. With one it prints the features that
// list the genre as good, then those that list it as bad. Where --date leaves nothing, it prints
// nothing and still succeeds.
void PrintFeatures(TCliSession &s, const QStringList &a)
{
    NeedSecondGame(s);
    if (s.config.Features.isEmpty())
        throw LudoError(Said(QT_TRANSLATE_NOOP(
            "Cli", "表中没有玩法特性：从游戏导入时没有找到 GameplayFeatures.txt")));
    const std::optional<TMonth> date = DateOf(s);
    // Without a date every feature passes, so both forms of the answer share this one test.
    const auto kept = [&](const TGameFeature &feature) {
        return !date || FeatureOutBy(feature, *date);
    };
    if (a.isEmpty()) {
        for (const TGameFeature &f : std::as_const(s.config.Features)) {
            if (kept(f))
                s.Print(
                    QStringList{f.Code, f.Kind, f.Unlock, ShownItemName(f, s.naming), f.Good, f.Bad}
                        .join(u'\t'));
        }
        return;
    }
    // Throws on an unknown genre before any row is printed.
    const QString code = s.GenreCode(a[0]);
    // The word becomes the first column, which tells the two lists apart in the output; a feature
    // found in both gets a row under each.
    for (const auto &[word, list] :
         {std::pair{u"good"_s, TFeatureList::Good}, std::pair{u"bad"_s, TFeatureList::Bad}}) {
        for (const TGameFeature *f : FeaturesListing(s.config, code, list)) {
            if (kept(*f))
                s.Print(QStringList{word, f->Code, ShownItemName(*f, s.naming)}.join(u'\t'));
        }
    }
}

void PrintPlatforms(TCliSession &s)
{
    NeedSecondGame(s);
    if (s.config.Platforms.isEmpty())
        throw LudoError(
            Said(QT_TRANSLATE_NOOP("Cli", "表中没有平台：从游戏导入时没有找到 Platforms.txt")));
    const std::optional<TMonth> date = DateOf(s);
    for (const TGamePlatform &p : std::as_const(s.config.Platforms)) {
        // Tests the sale in that very month, unlike the features, which need only be out by then.
        if (!date || OnSale(p, *date))
            s.Print(QStringList{p.Code, p.Kind, p.Released, p.Ended, p.Units,
                                ShownItemName(p, s.naming), p.Maker}
                        .join(u'\t'));
    }
}

// Gathers the arguments and options into one choice, plans from it and prints the lines. An
// unknown genre throws before anything is printed.
void PrintPlan(TCliSession &s, const QStringList &a)
{
    NeedSecondGame(s);
    TPlanChoice choice;
    choice.main = s.GenreIndex(a[0]);
    // Left out, the sub-genre keeps the default of TPlanChoice.
    if (a.size() > 1)
        choice.sub = s.GenreIndex(a[1]);
    choice.topic = s.Value(u"--topic"_s).value_or(QString());
    choice.subtopic = s.Value(u"--subtopic"_s).value_or(QString());
    choice.month = DateOf(s);
    // The plan is made in full before its first line is printed, so a failure in MakePlan leaves
    // no partial answer. The topic notices follow on standard error and do not fail the command.
    s.PrintLines(PlanLines(s.config, MakePlan(s.config, choice), s.naming));
    s.TellUnknownTopic(choice.topic);
    s.TellUnknownTopic(choice.subtopic);
}

} // namespace

std::vector<TCliCommand> PlanCommands()
{
    const TCliOption date{u"--date"_s, u"YYYY-MM"_s, TValueRule::Month};
    // The brackets set the argument counts: "MAIN [SUB]" has one space and one bracket, so Takes()
    // accepts 1 or 2, and PrintPlan reads a[0] unchecked but tests for a[1].
    return {
        {u"features"_s,
         u"[CODE]"_s,
         QT_TRANSLATE_NOOP("Cli", "MadGamesTycoon 2 的玩法特性；指定类型时：对它好的和坏的；"
                                  "--date：到那个月可以研究的"),
         &PrintFeatures,
         {date}},
        {u"platforms"_s,
         {},
         QT_TRANSLATE_NOOP("Cli", "MadGamesTycoon 2 的平台；--date：那个月在售的"),
         [](TCliSession &s, const QStringList &) { PrintPlatforms(s); },
         {date}},
        {u"plan"_s,
         u"MAIN [SUB]"_s,
         QT_TRANSLATE_NOOP("Cli", "一款 MadGamesTycoon 2 游戏的计划：类型、主题（--topic、"
                                  "--subtopic，可用名称或英文名称）、目标群体、设计、玩法特性，"
                                  "--date：那个月的解锁情况和在售平台"),
         &PrintPlan,
         {{u"--topic"_s, u"NAME"_s}, {u"--subtopic"_s, u"NAME"_s}, date}},
    };
}
