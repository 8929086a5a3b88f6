#pragma once

#include <QObject>

class QAbstractButton;
class QMainWindow;

// The platform's own way into a window's menu bar: F10, or Alt pressed and
// released alone, opens the first menu; the arrow keys move through the menus
// and Enter chooses, as in any menu. No item gets an accelerator or a shortcut
// key of its own.
class TMenuKeys final : public QObject {
    Q_OBJECT

public:
    explicit TMenuKeys(QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenFirstMenu();

    QMainWindow *m_window;
    bool m_altAlone = false;              // Alt is down and nothing else happened since
    const QObject *m_altTarget = nullptr; // where that Alt went down
};

// Enter and Return on the focused button press it, as Space does, whatever the
// button's part in its dialog.
void PressOnEnter(QAbstractButton *button);
