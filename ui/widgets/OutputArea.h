#pragma once

#include <QPlainTextEdit>

// An output area of the main window: blue text, a vertical scroll bar, long lines
// wrapped. A line wraps only at a blank, so that a topic name is never split
// across two lines (Qt would otherwise break between any two Chinese characters).
// Tab moves the focus on instead of typing a tab.
class TOutputArea final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TOutputArea(QWidget *parent = nullptr);

    // Replaces the text. `spacedNames` are the names that hold a blank, which
    // must not be split at it either.
    void ShowText(const QString &text, const QStringList &spacedNames = {});
    // The text as shown, without the marks that hold names together.
    QString Text() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    // The marks are invisible: the caret steps over them, and Backspace and
    // Delete remove the character beside them.
    void keyPressEvent(QKeyEvent *event) override;
};

// The text with a word joiner wherever a line could otherwise break other than
// after a blank or the list separator that separates names; and the other way round.
QString KeepNamesWhole(const QString &text, const QStringList &spacedNames = {});
QString WithoutJoiners(QString text);

// The topics whose names hold a blank: the output areas keep them whole too.
QStringList SpacedTopics(const QStringList &topics);

// After a command: the area shows its start, the caret at the start, and takes the focus.
void ShowFromTop(TOutputArea *area);
