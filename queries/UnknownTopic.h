#pragma once

#include "GenreTable.h"

#include <QString>
#include <QStringList>

// A topic the player typed that the table does not know: which of the table's
// topic names come closest, and the notice that says so. The command line's
// answers and the window's status line give the same notice.

// Whether the table names `topic` in any of its topic lists (the table-wide
// list or a genre's topics), compared as the lists compare items.
bool TableKnowsTopic(const TGameConfig &table, QStringView topic);

// Up to `count` of the table's topic names that come closest to `topic`,
// nearest first (the table's order among names as near): those of the
// table-wide list, or of the genres' lists where the table has none. A name
// is near where at most half of the characters of the longer of the two must
// be typed otherwise (inserted, removed or replaced), letter case ignored.
QStringList NearestTopics(const TGameConfig &table, QStringView topic, qsizetype count = 3);

// For a topic that is in no list of the table: one line that names it, says
// that the table lacks it and gives the nearest names, in the language in use
// (translation context "UnknownTopic"). Empty for a topic the table knows (by
// its name or its English name) and for an empty text, which names no topic.
QString UnknownTopicNotice(const TGameConfig &table, const QString &topic);
