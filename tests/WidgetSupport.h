#pragma once

#include "OutputArea.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// A user's choice in a selector: through its popup, so that the selector raises
// the same signal as for a real click.
inline void Choose(QComboBox *combo, int row)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    view->setCurrentIndex(combo->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Types text one character at a time, as a keyboard (or an input method) would.
inline void Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The text of an output area as the program wrote it, without the invisible
// marks that keep names whole where lines wrap.
inline QString TextOf(const QPlainTextEdit *area)
{
    return WithoutJoiners(area->toPlainText());
}

inline QStringList LinesOf(const QPlainTextEdit *area)
{
    return TextOf(area).split(u'\n');
}

// Runs `action`; each modal window that opens meanwhile is handed to `answer`,
// which must close it.
inline void AnsweringModals(const std::function<void()> &action,
                            const std::function<void(QWidget *)> &answer)
{
    QWidget *last = nullptr;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != last && modal->isVisible()) {
            last = modal;
            answer(modal);
        }
    });
    timer.start();
    action();
    timer.stop();
}

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString informative = {};
    QString detailed = {};
};

inline SeenBox AnswerBox(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
        modal->close();
        return {};
    }
    SeenBox seen{box->windowTitle(), box->text(), box->icon(), box->informativeText(),
                 box->detailedText()};
    box->button(QMessageBox::Ok)->click();
    return seen;
}

// Runs `action`, answering with OK every message box it opens, and returns them.
inline std::vector<SeenBox> AnsweringBoxes(const std::function<void()> &action)
{
    std::vector<SeenBox> seen;
    AnsweringModals(action, [&](QWidget *modal) { seen.push_back(AnswerBox(modal)); });
    return seen;
}
