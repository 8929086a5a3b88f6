#pragma once

#include "GenresList.h"
#include "GenreTable.h"
#include "Language.h"

#include <QString>
#include <QStringList>

// The topics that fit both the main genre at `mainIndex` of the table and the
// sub-genre with code `subCode`: the main genre's items that the sub-genre also
// holds, in the main genre's writing and order, as an answer's line (AnswerTopicsLine)
// in the language whose naming is `naming`.
QString GetCommonThemes(qsizetype mainIndex, const QString &subCode, const TGameConfig &RecArr,
                        const TGenresList &genresList, TGenreNaming naming);

// The two lines that head the find command's answer for the topic text `topic`:
// "主题：" and the topic, then "合适的类型：".
QStringList FindHeadingLines(const QString &topic);

// Appends the name of every genre whose topics hold `AName`, in table order: its
// display name, or as `naming` says.
void GetGenresMateT(const QString &AName, const TGameConfig &RecArr, QStringList &outStl,
                    TGenreNaming naming = TGenreNaming::DisplayName);

// Appends, for the topic `AName` and the main genre with code `AType`, one block
// per sub-genre of the main genre that fits the topic and shares further topics
// with it: "子类型：" and its name, "副主题：", the shared topics as an answer's
// line, an empty line.
void GetGenresMateG(const QString &AName, const QString &AType, const TGameConfig &RecArr,
                    const TGenresList &genresList, QStringList &outStl,
                    TGenreNaming naming = TGenreNaming::DisplayName);
