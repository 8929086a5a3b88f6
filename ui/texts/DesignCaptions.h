#pragma once

#include <QCoreApplication>
#include <QString>

// The captions of the design settings, shared by the design panel and the
// genre editor so that both name a setting alike: source texts of the
// translation context "DesignCaptions".
struct TBalanceCaptions {
    const char *left;
    const char *right;
};
inline constexpr TBalanceCaptions kBalanceCaptions[] = {
    {QT_TRANSLATE_NOOP("DesignCaptions", "游戏玩法"), QT_TRANSLATE_NOOP("DesignCaptions", "画质")},
    {QT_TRANSLATE_NOOP("DesignCaptions", "剧情"), QT_TRANSLATE_NOOP("DesignCaptions", "游戏时长")},
    {QT_TRANSLATE_NOOP("DesignCaptions", "气氛"), QT_TRANSLATE_NOOP("DesignCaptions", "功能")},
    {QT_TRANSLATE_NOOP("DesignCaptions", "游戏深度"),
     QT_TRANSLATE_NOOP("DesignCaptions", "新手玩家")},
    {QT_TRANSLATE_NOOP("DesignCaptions", "核心玩家"),
     QT_TRANSLATE_NOOP("DesignCaptions", "休闲玩家")},
};
inline constexpr const char *kFocusCaptions[] = {
    QT_TRANSLATE_NOOP("DesignCaptions", "画面"), QT_TRANSLATE_NOOP("DesignCaptions", "音质"),
    QT_TRANSLATE_NOOP("DesignCaptions", "技术"), QT_TRANSLATE_NOOP("DesignCaptions", "游戏性")};

// A caption in the language in use.
inline QString DesignCaption(const char *caption)
{
    return QCoreApplication::translate("DesignCaptions", caption);
}
