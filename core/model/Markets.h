#pragma once

#include <QtGlobal>

// The game's five target markets as the table writes them, in the game's order
// (children, teenagers, adults, seniors, all ages): source texts of the
// translation context "Market". The second game's target groups KID, TEEN,
// ADULT, OLD and ALL are these, in this order.
inline constexpr const char *kMarketTexts[] = {
    QT_TRANSLATE_NOOP("Market", "儿童"), QT_TRANSLATE_NOOP("Market", "青少年"),
    QT_TRANSLATE_NOOP("Market", "成人"), QT_TRANSLATE_NOOP("Market", "老年"),
    QT_TRANSLATE_NOOP("Market", "全年龄")};
