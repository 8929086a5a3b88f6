#include "ScreenFit.h"

#include "Language.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace {

// The window manager's frame, once it is known; before, a title bar's height.
QMargins FrameOf(const QWidget &window)
{
    QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                   window.geometry().top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - window.geometry().right(),
                   window.frameGeometry().bottom() - window.geometry().bottom());
    if (frame.isNull())
        frame.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 8);
    return frame;
}

// Moves a window to `frame` (its frame's rectangle), kept inside the available
// area, its top left corner first.
void PlaceInside(QWidget &window, QRect frame, const QRect &available)
{
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    window.move(frame.topLeft());
}

// Dialogs, and windows of their own that belong to another (the overview); the
// main window fits itself, and menus and tooltips are Qt's.
bool IsFittedHere(const QWidget &widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && !qobject_cast<const QMainWindow *>(&widget)
           && (type == Qt::Dialog || type == Qt::Sheet
               || (type == Qt::Window && widget.parentWidget()));
}

// A window of its own that was never placed is centred over the window it
// belongs to, as Qt centres a dialog; left to the window manager, it may open
// anywhere, its bottom below the screen.
void CentreOverParent(QWidget &window)
{
    const QWidget *parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!parent || !parent->isVisible())
        return;
    QRect placed(QPoint(), window.size().grownBy(FrameOf(window)));
    placed.moveCenter(parent->frameGeometry().center());
    window.move(placed.topLeft());
}

class TDialogFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (IsFittedHere(*widget)) {
                if (const QScreen *screen = widget->screen())
                    PlaceIntoScreen(*widget, screen->availableGeometry());
            }
        }
        return false;
    }
};

} // namespace

void FitIntoScreen(QMainWindow &window, const QRect &available)
{
    const QMargins frame = FrameOf(window);
    const QSize room = available.size().shrunkBy(frame);
    // Below what the layout needs, the content scrolls; it never needs more than
    // the screen has.
    const auto *status = window.findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    const int bars = window.menuBar()->sizeHint().height()
                     + (status && !status->isHidden() ? status->sizeHint().height() : 0);
    const QSize needed =
        window.centralWidget()->minimumSizeHint().isValid()
            ? static_cast<QScrollArea *>(window.centralWidget())->widget()->minimumSizeHint()
                  + QSize(0, bars)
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

void FitDialogIntoScreen(QWidget &dialog, const QRect &available)
{
    const QMargins frame = FrameOf(dialog);
    const QSize room = available.size().shrunkBy(frame);
    // The layout's least size gives way too: a minimum set here stands for it.
    const QSize least = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
    if (least.boundedTo(room) != least)
        dialog.setMinimumSize(least.boundedTo(room));
    dialog.resize(dialog.size().boundedTo(room));
    // Moved only where it stands outside: a dialog not moved is centred over its
    // parent as it is shown, inside the screen.
    const QRect placed(dialog.pos(), dialog.size().grownBy(frame));
    if (!available.contains(placed))
        PlaceInside(dialog, placed, available);
}

void PlaceIntoScreen(QWidget &window, const QRect &available)
{
    if (!window.testAttribute(Qt::WA_Moved))
        CentreOverParent(window);
    FitDialogIntoScreen(window, available);
}

void KeepDialogsOnScreen()
{
    qApp->installEventFilter(new TDialogFit(qApp));
}

int WidthForNames(int chineseWidth)
{
    constexpr int kWiderForNames = 240;
    return CurrentLanguage() == kSourceLanguage ? chineseWidth : chineseWidth + kWiderForNames;
}
