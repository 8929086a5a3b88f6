#pragma once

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

inline QStringList LinesOf(const QPlainTextEdit *area)
{
    return area->toPlainText().split(u'\n');
}

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Runs `action`, answering with OK every message box it opens, and returns them.
inline std::vector<SeenBox> AnsweringBoxes(const std::function<void()> &action)
{
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.push_back({box->windowTitle(), box->text(), box->icon()});
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}
