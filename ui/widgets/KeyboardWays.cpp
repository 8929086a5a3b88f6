#include "KeyboardWays.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

TMenuKeys::TMenuKeys(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    // Keys go to the focused control first: the application sees them all.
    qApp->installEventFilter(this);
}

bool TMenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress)
        m_altAlone = false; // Alt held for a click is not a way into the menus
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key passed on from a control to its parents comes here once for each;
    // it is looked at where it arrived first, and only in this window. The menu
    // bar may take the focus as Alt goes down: the release arrives there, or
    // where the press did.
    const QObject *first =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    const bool arrived = watched == first || (type == QEvent::KeyRelease && watched == m_altTarget);
    if (!arrived || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != m_window)
        return false;

    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->isAutoRepeat())
        return false;
    if (type == QEvent::KeyPress) {
        // Some platforms count Alt among the modifiers of its own press, some not.
        m_altAlone =
            key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        m_altTarget = m_altAlone ? watched : nullptr;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            OpenFirstMenu();
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Alt && m_altAlone) {
        m_altAlone = false;
        m_altTarget = nullptr;
        OpenFirstMenu();
        return true;
    }
    return false;
}

void TMenuKeys::OpenFirstMenu()
{
    QMenuBar *bar = m_window->menuBar();
    const QList<QAction *> menus = bar->actions();
    if (menus.isEmpty())
        return;
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(menus.constFirst());
}

namespace {

class TEnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

void PressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new TEnterPresses(button));
}
