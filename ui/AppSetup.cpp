#include "AppSetup.h"

#include "ScreenFit.h"
#include "Translated.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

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

// The system's style, except that the menu bar's button for menus that do not
// fit gets its icon when it first shows. Reading that icon from Qt's resources
// loads every image format plugin installed, in the menu bar's constructor,
// though the button is hidden whenever the menus fit.
class TLudomatchStyle final : public QProxyStyle {
public:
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
}

bool SetUpApplication()
{
    SetUpAppearance();
    return InstallQtTranslations();
}
