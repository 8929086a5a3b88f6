#pragma once

// The captions of the design settings, shared by the design panel and the
// genre editor so that both name a setting alike.
struct TBalanceCaptions {
    const char16_t *left;
    const char16_t *right;
};
inline constexpr TBalanceCaptions kBalanceCaptions[] = {
    {u"游戏玩法", u"画质"},     {u"剧情", u"游戏时长"},     {u"气氛", u"功能"},
    {u"游戏深度", u"新手玩家"}, {u"核心玩家", u"休闲玩家"},
};
inline constexpr const char16_t *kFocusCaptions[] = {u"画面", u"音质", u"技术", u"游戏性"};
