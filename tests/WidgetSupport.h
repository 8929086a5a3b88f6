#pragma once

#include "OutputArea.h"
#include "TestSupport.h"
#include "Translated.h"
#include "uMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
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
    // The box answered last, as long as it lives: the next box may be made where
    // it was, at the same address, and is no less a new one.
    QPointer<QWidget> last;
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

// `language` the windows' language for the life of the object, as the language
// menu makes it; then Chinese again.
struct TWindowLanguageInUse {
    explicit TWindowLanguageInUse(const QString &language) { ApplyLanguage(language); }
    ~TWindowLanguageInUse() { ApplyLanguage(kSourceLanguage.toString()); }
    TWindowLanguageInUse(const TWindowLanguageInUse &) = delete;
    TWindowLanguageInUse &operator=(const TWindowLanguageInUse &) = delete;
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString informative = {};
    QString detailed = {};
};

// Reads a message box and answers it with `answer`, or with OK where the box
// offers no such button (a box that only tells something).
inline SeenBox AnswerBox(QWidget *modal, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
        modal->close();
        return {};
    }
    SeenBox seen{box->windowTitle(), box->text(), box->icon(), box->informativeText(),
                 box->detailedText()};
    QAbstractButton *button =
        box->button(answer) ? box->button(answer) : box->button(QMessageBox::Ok);
    if (!button) {
        ADD_FAILURE() << "the box offers neither the answer nor OK: " << seen.text.toStdString();
        box->close();
        return seen;
    }
    button->click();
    return seen;
}

// Runs `action`, answering every message box it opens as AnswerBox does, and
// returns them.
inline std::vector<SeenBox> AnsweringBoxes(const std::function<void()> &action,
                                           QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    std::vector<SeenBox> seen;
    AnsweringModals(action, [&](QWidget *modal) { seen.push_back(AnswerBox(modal, answer)); });
    return seen;
}

// Triggers `action` and has `look` look at the dialog it opens, which is then
// cancelled; a question its closing asks is answered Yes. Returns whether a
// dialog opened.
inline bool LookAtDialog(QAction *action, const std::function<void(QWidget *)> &look)
{
    bool opened = false;
    AnsweringModals([&] { action->trigger(); },
                    [&](QWidget *modal) {
                        if (opened) {
                            AnswerBox(modal, QMessageBox::Yes);
                            return;
                        }
                        opened = true;
                        look(modal);
                        static_cast<QDialog *>(modal)->reject();
                    });
    return opened;
}

// A main window shown over a temporary folder that holds its settings file.
class TWindowTest : public ::testing::Test {
protected:
    QString Ini() const { return m_dir.filePath(QStringLiteral("Ludomatch.ini")); }

    // Writes `ini` as the settings file (none where it is null) and shows a new
    // window over the folder; returns the message boxes it opened, answered.
    std::vector<SeenBox> ShowWindow(const QByteArray &ini)
    {
        if (!ini.isNull())
            WriteBytes(Ini(), ini);
        return ShowWindowAt(m_dir.path() + u'/');
    }
    std::vector<SeenBox> ShowWindowAt(const QString &appPath)
    {
        return AnsweringBoxes([&] {
            m_window = std::make_unique<TfrmMain>(appPath);
            m_window->show();
            QApplication::setActiveWindow(m_window.get());
        });
    }

    // 文件 → 指定游戏 with `game` chosen; the boxes it showed, answered.
    std::vector<SeenBox> ImportThroughTheMenu(const QString &game)
    {
        std::vector<SeenBox> boxes;
        AnsweringModals([&] { Get<QAction>(QStringLiteral("mniLoadGFile"))->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                dialog->selectFile(game);
                                static_cast<QDialog *>(dialog)->accept();
                            } else {
                                boxes.push_back(AnswerBox(modal));
                            }
                        });
        return boxes;
    }

    template <typename W = QComboBox>
    W *Get(const QString &name) const
    {
        W *widget = m_window->findChild<W *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmMain> m_window;
};
