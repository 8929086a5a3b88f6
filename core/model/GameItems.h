#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The second game's gameplay features and platforms, which its import brings into
// the table beside the genres: a section each, "Feature.ID" and "Platform.ID",
// listed in [Config] by FeaturesName and PlatformsName.

// One gameplay feature.
struct TGameFeature {
    QString Code;        // its ID in the game's file
    QString FullName;    // English
    QString DisplayName; // in the names language, English where the game has none
    QString Kind;        // the category, as the game numbers it
    QString Unlock;      // YYYY-MM: when it can be researched
    QString Good;        // genre codes joined by ","
    QString Bad;
    QString Points; // gameplay, graphics, sound, tech

    friend bool operator==(const TGameFeature &, const TGameFeature &) = default;
};

// One platform.
struct TGamePlatform {
    QString Code;
    QString FullName;
    QString DisplayName;
    QString Maker;
    QString Kind;  // 0 computer, 1 console, 2 handheld, 3 mobile, 4 arcade
    QString Units; // sold over its life
    QString TechLevel;
    QString Released; // YYYY-MM
    QString Ended;    // YYYY-MM, that month included; empty while still sold

    friend bool operator==(const TGamePlatform &, const TGamePlatform &) = default;
};

// A field of a feature or a platform: its key in the item's section and the
// member that holds it. A new field is a new row.
template <typename Item>
struct TItemKey {
    QStringView key;
    QString Item::*field;
};

// clang-format off
inline constexpr std::array<TItemKey<TGameFeature>, 7> kFeatureKeyTable{{
    {u"FullName",    &TGameFeature::FullName},
    {u"DisplayName", &TGameFeature::DisplayName},
    {u"Kind",        &TGameFeature::Kind},
    {u"Unlock",      &TGameFeature::Unlock},
    {u"Good",        &TGameFeature::Good},
    {u"Bad",         &TGameFeature::Bad},
    {u"Points",      &TGameFeature::Points},
}};
inline constexpr std::array<TItemKey<TGamePlatform>, 8> kPlatformKeyTable{{
    {u"FullName",    &TGamePlatform::FullName},
    {u"DisplayName", &TGamePlatform::DisplayName},
    {u"Maker",       &TGamePlatform::Maker},
    {u"Kind",        &TGamePlatform::Kind},
    {u"Units",       &TGamePlatform::Units},
    {u"TechLevel",   &TGamePlatform::TechLevel},
    {u"Released",    &TGamePlatform::Released},
    {u"Ended",       &TGamePlatform::Ended},
}};
// clang-format on

// What sets each kind of item apart in the file: the prefix of its sections and
// the [Config] key that lists their codes.
template <typename Item>
struct TItemKind;
template <>
struct TItemKind<TGameFeature> {
    static constexpr QStringView kSectionPrefix = u"Feature.";
    static constexpr QStringView kListKey = u"FeaturesName";
    static constexpr std::span<const TItemKey<TGameFeature>> Keys() { return kFeatureKeyTable; }
};
template <>
struct TItemKind<TGamePlatform> {
    static constexpr QStringView kSectionPrefix = u"Platform.";
    static constexpr QStringView kListKey = u"PlatformsName";
    static constexpr std::span<const TItemKey<TGamePlatform>> Keys() { return kPlatformKeyTable; }
};

// The section of an item: Feature.12, Platform.3.
template <typename Item>
QString ItemSection(const Item &item)
{
    return TItemKind<Item>::kSectionPrefix.toString() + item.Code;
}
