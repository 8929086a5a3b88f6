#pragma once

#include "GenreTable.h"
#include "Language.h"
#include "Month.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A feature's or a platform's name in the language of `naming`: English where it
// has an English name and that is the naming, else its name in the names language.
template <typename Item>
QString ShownItemName(const Item &item, TGenreNaming naming)
{
    return naming == TGenreNaming::FullName && !item.FullName.isEmpty() ? item.FullName
                                                                        : item.DisplayName;
}

// The second game planned whole: the gameplay features that suit a genre, the
// platforms on sale in a month, and one game's plan, from what its import
// brought into the table.

// Whether a feature can be researched by `month` (one without an unlock month can).
bool FeatureOutBy(const TGameFeature &feature, TMonth month);
// Whether a platform is on sale in `month`: released by then and not ended
// before it (its end month included); one never released is not.
bool OnSale(const TGamePlatform &platform, TMonth month);

// The features whose Good (or Bad) lists `code`, in table order.
enum class TFeatureList { Good, Bad };
QList<const TGameFeature *> FeaturesListing(const TGameConfig &table, const QString &code,
                                            TFeatureList list);

// How a feature suits a main genre and its sub-genre.
enum class TFeatureFit {
    Good,  // good for one of them and bad for neither
    Bad,   // bad for one of them and good for neither
    Mixed, // good for one, bad for the other
};
struct TFittingFeature {
    const TGameFeature *feature;
    TFeatureFit fit;
};
// The features good, bad or mixed for `main` and `sub` (empty: the main genre
// alone), in table order; with a month, only those researchable by then.
QList<TFittingFeature> FittingFeatures(const TGameConfig &table, const QString &main,
                                       const QString &sub, std::optional<TMonth> month = {});

// The platforms on sale in `month`, in table order.
QList<const TGamePlatform *> PlatformsOnSale(const TGameConfig &table, TMonth month);
// The same, most units sold first (table order among equals).
QList<const TGamePlatform *> PlatformsByUnits(QList<const TGamePlatform *> platforms);

// A topic of a plan: whether each genre fits it.
struct TPlanTopic {
    QString name;   // the table's name
    QString rating; // its item of ThemesRating; empty where the table has none
    bool mainFits = false;
    std::optional<bool> subFits; // none without a sub-genre
    bool known = false;          // whether the table has the topic at all
};

// One game's plan: what the table says of its choices.
struct TPlan {
    qsizetype main = -1; // the genres' places in the table; sub -1 where none is chosen
    qsizetype sub = -1;
    bool subGood = false; // the sub-genre is one the main genre lists
    std::optional<TPlanTopic> topic, subtopic;
    QStringList market; // the target groups the genres share, in the main genre's order
    QList<TFittingFeature> features;
    std::optional<TMonth> month;
    bool mainLocked = false, subLocked = false; // not yet unlocked in `month`
    QList<const TGamePlatform *> platforms;     // on sale in `month`, most units first
};

struct TPlanChoice {
    qsizetype main = -1;
    qsizetype sub = -1;
    QString topic = {}; // as typed: by its name or its English name; empty: none
    QString subtopic = {};
    std::optional<TMonth> month = {};
};
TPlan MakePlan(const TGameConfig &table, const TPlanChoice &choice);

// The plan as tab-separated lines, as the command line prints it: main, sub,
// topic, subtopic, market, the design values, the features, then with a month
// the genres locked and the platforms on sale. Genres and topics are named as
// `naming` says.
QStringList PlanLines(const TGameConfig &table, const TPlan &plan, TGenreNaming naming);

// The plan as a card a player reads and copies, in the language in use.
QString PlanCardText(const TGameConfig &table, const TPlan &plan, TGenreNaming naming);
