#pragma once

#include <QCoreApplication>
#include <QString>

// The second game's own captions of its design (设计重点, 设计方向, 开发重点), in
// its order, shared by the design panel and the genre editor so that both name a
// value alike: source texts of the translation context "TGame2DesignPanel".
inline constexpr const char *kGame2FocusCaptions[] = {
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "游戏时长"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "游戏深度"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "萌新上手度"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "创意"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "剧情"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "角色设计"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "关卡设计"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "任务设计")};
// Each alignment runs from its left pole at 0 to its right pole at 10, in the
// game's own order: a strategy game (0) is for core players, a puzzle game (8)
// leans to casual players.
inline constexpr const char *kGame2AlignPoles[][2] = {
    {QT_TRANSLATE_NOOP("TGame2DesignPanel", "核心玩家"),
     QT_TRANSLATE_NOOP("TGame2DesignPanel", "休闲玩家")},
    {QT_TRANSLATE_NOOP("TGame2DesignPanel", "和平向"),
     QT_TRANSLATE_NOOP("TGame2DesignPanel", "成人内容")},
    {QT_TRANSLATE_NOOP("TGame2DesignPanel", "简单"),
     QT_TRANSLATE_NOOP("TGame2DesignPanel", "困难")}};
inline constexpr const char *kGame2PriorityCaptions[] = {
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "游戏性"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "画面"), QT_TRANSLATE_NOOP("TGame2DesignPanel", "音效"),
    QT_TRANSLATE_NOOP("TGame2DesignPanel", "操控")};

// A caption in the language in use.
inline QString Game2Caption(const char *caption)
{
    return QCoreApplication::translate("TGame2DesignPanel", caption);
}

// An alignment named by its two poles.
inline QString Game2AlignCaption(int k)
{
    //: An alignment, named by its two poles.
    return QCoreApplication::translate("TGame2DesignPanel", "%1 ↔ %2")
        .arg(Game2Caption(kGame2AlignPoles[k][0]), Game2Caption(kGame2AlignPoles[k][1]));
}
