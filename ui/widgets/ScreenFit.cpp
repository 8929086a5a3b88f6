#include "ScreenFit.h"

#include "Language.h"
#include "Translated.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace {

// The frame as the window manager reports it: none until the window has been
// shown in one.
QMargins KnownFrame(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

QMargins WindowFrame(const QWidget &window)
{
    QMargins frame = KnownFrame(window);
    if (frame.isNull()) { // a title bar, and a border as window managers draw one
        constexpr int kBorder = 4;
        frame = QMargins(kBorder,
                         window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)
                             + 2 * kBorder,
                         kBorder, kBorder);
    }
    return frame;
}

namespace {

// Whether Qt places the window by its own corner: a window that is made but not
// yet shown in a frame. One not yet made is placed by its frame's corner, which
// Qt works out as it makes it; one in a frame is placed by the frame's too.
bool PlacedByOwnCorner(const QWidget &window)
{
    return window.testAttribute(Qt::WA_WState_Created) && KnownFrame(window).isNull();
}

// Moves a window's frame to `corner`. Until a window has been shown in its frame,
// Qt puts a window already made where its frame is asked to go, which leaves the
// title bar above the top of the screen: such a window is put where it will stand
// inside the frame guessed.
void MoveFrameTo(QWidget &window, QPoint corner)
{
    const QMargins frame = WindowFrame(window);
    window.move(PlacedByOwnCorner(window) ? corner + QPoint(frame.left(), frame.top()) : corner);
}

// The rectangle of a window's frame, as it is or as it is guessed.
QRect FrameRect(const QWidget &window)
{
    if (!KnownFrame(window).isNull())
        return window.frameGeometry();
    const QMargins frame = WindowFrame(window);
    if (PlacedByOwnCorner(window))
        return window.geometry().marginsAdded(frame);
    return QRect(window.geometry().topLeft(), window.size().grownBy(frame));
}

// Moves a window to `frame` (its frame's rectangle), kept inside the available
// area, its top left corner first.
void PlaceInside(QWidget &window, QRect frame, const QRect &available)
{
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    MoveFrameTo(window, frame.topLeft());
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
    QRect placed(QPoint(), window.size().grownBy(WindowFrame(window)));
    placed.moveCenter(parent->frameGeometry().center());
    MoveFrameTo(window, placed.topLeft());
}

class TDialogFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Shown by the program, not restored by the player from the task bar.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (IsFittedHere(*widget)) {
                if (!widget->testAttribute(Qt::WA_Moved))
                    CentreOverParent(*widget);
                // The screen it now stands on, which on a desktop of two screens
                // may not be the one it was made on.
                const QScreen *screen = QGuiApplication::screenAt(FrameRect(*widget).center());
                if (!screen)
                    screen = widget->screen();
                if (screen)
                    PlaceIntoScreen(*widget, screen->availableGeometry());
            }
        }
        return false;
    }
};

} // namespace

void FitIntoScreen(QMainWindow &window, const QRect &available)
{
    const QMargins frame = WindowFrame(window);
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
    MoveFrameTo(window, placed.topLeft());
}

void FitDialogIntoScreen(QWidget &dialog, const QRect &available)
{
    const QMargins frame = WindowFrame(dialog);
    const QSize room = available.size().shrunkBy(frame);
    // The layout's least size gives way too: a minimum set here stands for it.
    const QSize least = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
    if (least.boundedTo(room) != least)
        dialog.setMinimumSize(least.boundedTo(room));
    dialog.resize(dialog.size().boundedTo(room));
    // Moved only where it stands outside: a dialog not moved is centred over its
    // parent as it is shown, inside the screen.
    MoveInside(dialog, available);
}

void PlaceIntoScreen(QWidget &window, const QRect &available)
{
    if (!window.testAttribute(Qt::WA_Moved))
        CentreOverParent(window);
    FitDialogIntoScreen(window, available);
}

void MoveInside(QWidget &window, const QRect &available)
{
    const QRect placed = FrameRect(window);
    if (!available.contains(placed))
        PlaceInside(window, placed, available);
}

void KeepDialogsOnScreen()
{
    qApp->installEventFilter(new TDialogFit(qApp));
}

int WidthForNames(int chineseWidth)
{
    constexpr int kWiderForNames = 240;
    return WindowLanguage().Code() == kSourceLanguage ? chineseWidth
                                                      : chineseWidth + kWiderForNames;
}
