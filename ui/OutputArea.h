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

    // Replaces the text.
    void ShowText(const QString &text);
    // The text as shown, without the marks that hold names together.
    QString Text() const;

protected:
    QMimeData *createMimeDataFromSelection() const override;
};

// The text with a word joiner wherever a line could otherwise break other than
// after a blank; and the other way round.
QString KeepNamesWhole(const QString &text);
QString WithoutJoiners(QString text);
