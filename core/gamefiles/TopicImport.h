#pragma once

#include "GenreTable.h"
#include "ImportSummary.h"

#include <QString>
#include <QStringList>

// Rebuilds every genre's Themes and the table-wide ThemesName from the game's fit
// file (line i: the codes of the genres that fit topic i, as <SKI><ARC>) and its
// names file (line i: the name of topic i). Nothing else of `config` changes.
// A file that cannot be read raises an error and leaves `config` as it was.
// `unknown`, when given, receives the fit file's tokens that name no genre of
// the table (empty ones aside), each with the number of fit lines holding it.
void ImportGameThemes(const QString &fitPath, const QString &namesPath, TGameConfig &config,
                      QList<TUnknownToken> *unknown = nullptr);

// The same over the two files' lines.
void ImportGameThemes(const QStringList &fitLines, const QStringList &nameLines,
                      TGameConfig &config, QList<TUnknownToken> *unknown = nullptr);
void ImportGameThemes(const QList<QStringView> &fitLines, const QStringList &nameLines,
                      TGameConfig &config, QList<TUnknownToken> *unknown = nullptr);
