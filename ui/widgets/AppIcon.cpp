#include "AppIcon.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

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

} // namespace

QIcon IconOnFirstUse(std::function<QIcon()> make)
{
    return QIcon(new TIconOnFirstUse(std::move(make)));
}

// Two overlapping tiles, a genre and a topic that fit together, on a 64-unit
// square. app/ludomatch.svg draws the same.
QImage LudomatchImage(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(side / 64.0, side / 64.0);
    const auto tile = [&](QRectF rect, qreal radius, QColor color) {
        painter.setBrush(color);
        painter.drawRoundedRect(rect, radius, radius);
    };
    tile({1, 1, 62, 62}, 12, QColor(0x1F, 0x5F, 0xBF));
    tile({9, 13, 29, 29}, 5, Qt::white);
    tile({27, 23, 29, 29}, 5, QColor(0xF2, 0x9A, 0x1F));
    tile({27, 23, 11, 19}, 2, QColor(0xFF, 0xD2, 0x7F)); // where the tiles overlap
    painter.end();
    return picture;
}

// Drawn rather than read from an image file: reading any image first looks
// through Qt's image format plug-ins, which costs more at start-up than the
// drawing. Drawn when first asked for: a desktop that shows no window icon
// (Wayland's) never asks, one that does asks as the window is made.
QIcon LudomatchIcon()
{
    return IconOnFirstUse([] { return QIcon(QPixmap::fromImage(LudomatchImage(64))); });
}
