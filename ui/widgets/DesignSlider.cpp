#include "DesignSlider.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kTrackHeight = 6;
constexpr int kHandleWidth = 10; // the room the marker may take at either end
constexpr int kMarkerWidth = 4;
constexpr int kHandleHeight = 16;
constexpr int kTickLength = 4;

} // namespace

TDesignSlider::TDesignSlider(int minimum, int maximum, int tickStep, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setTickInterval(tickStep);
    setTickPosition(tickStep > 0 ? QSlider::TicksBothSides : QSlider::NoTicks);
    setEnabled(false); // shows a recommendation; the user does not move it
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(kHandleHeight + 2 * kTickLength + 2);
}

void TDesignSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const int left = kHandleWidth / 2;
    const int span = width() - kHandleWidth;
    const int middle = height() / 2;
    const auto xOf = [&](int value) {
        return left + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
    };

    const QRect track(left, middle - kTrackHeight / 2, span, kTrackHeight);
    painter.setPen(QColor(0x9A, 0x9A, 0x9A));
    painter.setBrush(QColor(0xE6, 0xE6, 0xE6));
    painter.drawRect(track.adjusted(0, 0, -1, -1));

    if (tickPosition() != QSlider::NoTicks && tickInterval() > 0) {
        painter.setPen(Qt::red);
        const int top = middle - kHandleHeight / 2 - kTickLength;
        const int bottom = middle + kHandleHeight / 2;
        for (int v = minimum(); v <= maximum(); v += tickInterval()) {
            const int x = xOf(v);
            painter.drawLine(x, top, x, top + kTickLength - 1);
            painter.drawLine(x, bottom, x, bottom + kTickLength - 1);
        }
    }

    // Drawn as a gauge, not as a control to drag: the track filled from its
    // origin (0, or the start of the range) to the value, and a flat marker there.
    const int origin = xOf(std::clamp(0, minimum(), maximum()));
    const int at = xOf(value());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9C, 0xBE, 0xEE));
    painter.drawRect(QRect(QPoint(std::min(origin, at), track.top() + 1),
                           QPoint(std::max(origin, at), track.bottom() - 1)));
    painter.setBrush(QColor(0x1F, 0x4E, 0x9C));
    painter.drawRect(at - kMarkerWidth / 2, middle - kHandleHeight / 2, kMarkerWidth,
                     kHandleHeight);
}
