#pragma once

#include "GameItems.h"

#include <QList>
#include <QStringView>

// The second game's gameplay features and platforms, read from its
// DATA/GameplayFeatures.txt and DATA/Platforms.txt: blocks of "[TAG]value" lines
// as Genres.txt has them, each starting with [ID]n. Both are read in time linear
// in their length; a block without a numeric ID, or with an ID read before, is
// left out. Names are those of language `lang` (a text folder's code, CH), else
// English.

inline constexpr QStringView kGame2FeaturesFile = u"DATA/GameplayFeatures.txt";
inline constexpr QStringView kGame2PlatformsFile = u"DATA/Platforms.txt";

QList<TGameFeature> ReadFeatures(QStringView text, QStringView lang);
QList<TGamePlatform> ReadPlatforms(QStringView text, QStringView lang);
