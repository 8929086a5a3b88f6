#include "AppSetup.h"

#include "ScreenFit.h"
#include "SelectorAccessible.h"
#include "Translated.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

QFont LudomatchFont()
{
    QFont font;
    // WenQuanYi Micro Hei stands in where the Windows font is missing. The first
    // family installed is named alone: every family named that is missing would
    // cost a search of the system's fonts at the first text drawn.
    const QStringList families{u"微软雅黑"_s, u"Microsoft YaHei"_s, u"WenQuanYi Micro Hei"_s};
    const QStringList present = QFontDatabase::families();
    const auto installed = std::find_if(families.cbegin(), families.cend(), [&](const QString &f) {
        return present.contains(f, Qt::CaseInsensitive);
    });
    font.setFamilies(installed == families.cend() ? families : QStringList{*installed});
    font.setPointSize(12);
    // Hinting has FreeType analyse the whole font before the first character it
    // draws, a large part of start-up for a CJK font, with no visible gain here.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

// An icon that is made only when it is first drawn or measured. Each request
// reaches the icon made as it would reach that icon's own engine: sizes that Qt
// passes in device pixels stay in device pixels.
class TIconOnFirstUse final : public QIconEngine {
public:
    explicit TIconOnFirstUse(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine *clone() const override { return new TIconOnFirstUse(*this); }

private:
    const QIcon &Icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

// The frame that marks the control with the focus: two pixels of the highlight
// colour, seen on any button or area whether the focus came by key or by code.
void DrawFocusFrame(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 2, 2);
    painter->restore();
}

// The system's style, with two changes. The control with the focus is framed
// plainly: buttons, boxes and list items, and the output areas and tables, which
// the system's style leaves unmarked. And the menu bar's button for menus that do
// not fit gets its icon when it first shows: reading that icon from Qt's resources
// loads every image format plugin installed, in the menu bar's constructor,
// though the button is hidden whenever the menus fit.
class TLudomatchStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect) {
            DrawFocusFrame(painter, option->rect, option->palette);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        if (element == CE_PushButtonBevel)
            DrawFocusFrame(painter, option->rect.adjusted(2, 2, -2, -2), option->palette);
        else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea *>(widget))
            DrawFocusFrame(painter, option->rect, option->palette);
    }

    // An area's frame is two pixels wide, so that its focus frame shows whole.
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget))
            return std::max(base, 2);
        return base;
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The style may be replaced, and deleted, before the icon is drawn.
        return QIcon(new TIconOnFirstUse([base = QPointer<QStyle>(baseStyle()), icon] {
            return (base ? base.get() : QApplication::style())->standardIcon(icon);
        }));
    }
};

} // namespace

void SetUpAppearance()
{
    if (!dynamic_cast<TLudomatchStyle *>(QApplication::style()))
        QApplication::setStyle(new TLudomatchStyle);
    // Set for the application rather than the window: menus, pop-up lists and
    // dialogs are windows of their own and would take the system's font.
    QApplication::setFont(LudomatchFont());
    KeepDialogsOnScreen();
    NameSelectorsByTheirOwnNames();
}

bool SetUpApplication()
{
    SetUpAppearance();
    return InstallQtTranslations();
}
