#pragma once

#include "GenreTable.h"
#include "Language.h"

#include <QList>
#include <QString>
#include <QStringView>

// How topics are written one after another where a player reads them: the
// answers, the output areas, the overview and what is copied from them.

// Whether a topic of the table holds a blank, so that a blank cannot tell its
// topics apart.
bool TopicsHoldBlanks(const TGameConfig &table);

// The topics joined by the list separator of the language in use; a topic that
// holds the separator's mark, or begins with a double quote, is written in
// double quotes as the settings file writes it.
QString SeparatedTopics(const QList<QStringView> &topics);

// The topics as an answer's line, for an answer that names genres by `naming`.
// In Chinese (display names), while no topic holds a blank, each topic is
// followed by a blank, as the answers have always been written (players' scripts
// read them so); otherwise as SeparatedTopics.
QString AnswerTopicsLine(const QList<QStringView> &topics, bool topicsHoldBlanks,
                         TGenreNaming naming);
