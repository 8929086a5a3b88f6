#include "ScreenFit.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

void FitIntoScreen(QMainWindow &window, const QRect &available)
{
    // The window manager's frame, once it is known; before, a title bar's height.
    QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                   window.geometry().top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - window.geometry().right(),
                   window.frameGeometry().bottom() - window.geometry().bottom());
    if (frame.isNull())
        frame.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 8);
    const QSize room = available.size().shrunkBy(frame);
    // Below what the layout needs, the content scrolls; it never needs more than
    // the screen has.
    const QSize needed =
        window.centralWidget()->minimumSizeHint().isValid()
            ? static_cast<QScrollArea *>(window.centralWidget())->widget()->minimumSizeHint()
                  + QSize(0, window.menuBar()->sizeHint().height())
            : QSize();
    window.setMinimumSize(needed.boundedTo(room));
    QSize wanted = window.size();
    if (needed.height() > room.height()) // room for the scroll bar beside the content
        wanted.rwidth() +=
            window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    window.resize(wanted.boundedTo(room));

    QRect placed(QPoint(), window.size().grownBy(frame));
    placed.moveCenter(available.center());
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    window.move(placed.topLeft());
}
