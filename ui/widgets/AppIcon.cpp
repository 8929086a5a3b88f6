#include "AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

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
// drawing.
QIcon LudomatchIcon()
{
    return QIcon(QPixmap::fromImage(LudomatchImage(64)));
}
