#pragma once

#include "GenreTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every topic of the table with its age rating and the genres it fits: the
// `topics` listing, and the rating the window shows beside a topic (3 as "M3").

struct TTopicRow {
    QString name;   // as the list holds it, unquoted
    QString rating; // the topic's item of ThemesRating: 1-5, or 0; empty where the table has none
    QStringList codes; // the genres whose Themes hold it, in table order, a code named twice once
};

// One row per item of ThemesName, in its order, built in one pass over every
// genre's list; a topic is found in a list as the lists compare, letter case
// ignored.
QList<TTopicRow> TopicRows(const TGameConfig &config);

// The topic as the window names it with its age rating, "武术 (M3)", where the
// table gives it one; else as it is.
QString TopicWithRating(const TGameConfig &config, const QString &topic);
