#pragma once

#include <QStringView>
#include <QtGlobal>

#include <array>

// The game's five target markets as the table writes them, in the game's order
// (children, teenagers, adults, seniors, all ages): source texts of the
// translation context "Market". The second game's target groups KID, TEEN,
// ADULT, OLD and ALL are these, in this order.
inline constexpr const char *kMarketTexts[] = {
    QT_TRANSLATE_NOOP("Market", "儿童"), QT_TRANSLATE_NOOP("Market", "青少年"),
    QT_TRANSLATE_NOOP("Market", "成人"), QT_TRANSLATE_NOOP("Market", "老年"),
    QT_TRANSLATE_NOOP("Market", "全年龄")};

// The second game's own tags of the target groups, in the same order: how its
// files write them.
inline constexpr std::array<QStringView, std::size(kMarketTexts)> kMarketTags{
    u"KID", u"TEEN", u"ADULT", u"OLD", u"ALL"};
// Short English forms a player may type for a market, beside its full words and
// its tag; empty where a market has none.
inline constexpr std::array<QStringView, std::size(kMarketTexts)> kMarketShortForms{
    u"Kids", u"Teens", u"", u"", u"All"};
