/*
 * Shows text whose lines wrap after blanks, by putting an invisible word joiner at the other
 * places where a line could break. ShowText puts the joiners in, while Text and the clipboard take
 * them out again, so callers never see them.
 */
#include "OutputArea.h"

#include "TextHelpers.h"

#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

constexpr QChar kWordJoiner = QChar(0x2060);

} // namespace

QString KeepNamesWhole(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / 4);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    // The end of the text is a boundary too, and is left out so that no joiner trails; the -1
    // after the last boundary also ends the loop. In "ab 中文" the break at 3 follows a blank and
    // stays, while the one at 4 gets a joiner.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        shown += QStringView(text).sliced(from, at - from);
        if (!IsBlank(text[at - 1]))
            shown += kWordJoiner;
        from = at;
    }
    shown += QStringView(text).sliced(from);
    return shown;
}

QString WithoutJoiners(QString text)
{
    return text.remove(kWordJoiner);
}

TOutputArea::TOutputArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A name wider than the whole area still wraps, as a last resort.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    setPalette(palette);
}

void TOutputArea::ShowText(const QString &text)
{
    setPlainText(KeepNamesWhole(text));
}

QString TOutputArea::Text() const
{
    return WithoutJoiners(toPlainText());
}

// What is copied is the text as the program wrote it.
QMimeData *TOutputArea::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    mime->setText(WithoutJoiners(textCursor().selection().toPlainText()));
    return mime;
}
