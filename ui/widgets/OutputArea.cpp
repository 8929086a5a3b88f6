#include "OutputArea.h"

#include "Language.h"
#include "TextHelpers.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

constexpr QChar kWordJoiner = QChar(0x2060);
constexpr QChar kGluedSpace = QChar(0x00A0);

// What may stand beside a whole name: a blank, or the list separator's mark or
// the quotes around a name where the topics are separated by the separator.
bool EndsName(QChar c, QStringView mark)
{
    return IsBlank(c) || c == u'"' || mark.contains(c);
}

// The spaces inside the names that hold one, wherever such a name stands whole.
QSet<qsizetype> BlanksInNames(const QString &text, const QStringList &spacedNames, QStringView mark)
{
    QSet<qsizetype> inside;
    for (const QString &name : spacedNames) {
        for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
            const qsizetype end = at + name.size();
            const bool whole = (at == 0 || EndsName(text[at - 1], mark))
                               && (end == text.size() || EndsName(text[end], mark));
            for (qsizetype i = at; whole && i < end; ++i) {
                if (text[i] == u' ')
                    inside.insert(i);
            }
        }
    }
    return inside;
}

} // namespace

QString KeepNamesWhole(const QString &text, const QStringList &spacedNames)
{
    const QString mark = ListSeparator().trimmed();
    const QSet<qsizetype> glued = BlanksInNames(text, spacedNames, mark);
    QString shown;
    shown.reserve(text.size() + text.size() / 4);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        if (glued.contains(at - 1)) {
            // Qt's layout ends a line after any plain space: a name's own space
            // becomes a no-break one, marked so that it reads back as it was.
            shown += QStringView(text).sliced(from, at - 1 - from);
            shown += kGluedSpace;
            shown += kWordJoiner;
            from = at;
            continue;
        }
        shown += QStringView(text).sliced(from, at - from);
        // Topics separated by the list separator may go on the next line after it.
        if (!IsBlank(text[at - 1]) && !(mark.size() == 1 && text[at - 1] == mark.front()))
            shown += kWordJoiner;
        from = at;
    }
    shown += QStringView(text).sliced(from);
    return shown;
}

QString WithoutJoiners(QString text)
{
    const QChar glued[] = {kGluedSpace, kWordJoiner};
    text.replace(glued, 2, QStringLiteral(" ").data(), 1);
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

void TOutputArea::ShowText(const QString &text, const QStringList &spacedNames)
{
    setPlainText(KeepNamesWhole(text, spacedNames));
}

void TOutputArea::keyPressEvent(QKeyEvent *event)
{
    const QTextCursor before = textCursor();
    const auto charAt = [this](int position) { return document()->characterAt(position); };
    // Backspace and Delete remove one character that can be seen, with the
    // marks on the way to it.
    const bool back = event->key() == Qt::Key_Backspace;
    if ((back || event->key() == Qt::Key_Delete) && event->modifiers() == Qt::NoModifier
        && !before.hasSelection() && !isReadOnly()) {
        const int step = back ? -1 : 1;
        const auto next = [&](int at) { return charAt(back ? at - 1 : at); };
        int end = before.position();
        while (next(end) == kWordJoiner)
            end += step;
        if (next(end).isNull() || next(end) == QChar::ParagraphSeparator) {
            if (end == before.position()) {
                QPlainTextEdit::keyPressEvent(event); // a line end, or none: as ever
                return;
            }
        } else {
            end += next(end).isSurrogate() ? 2 * step : step;
        }
        QTextCursor cursor = before;
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        setTextCursor(cursor);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    // A caret that crossed nothing but a mark goes on, the way it was going, so
    // that every key moves it by one character that can be seen.
    QTextCursor after = textCursor();
    if (after.position() == before.position())
        return;
    const bool backward = after.position() < before.position();
    const auto mode = after.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const auto crossedOnlyMarks = [&] {
        const int from = std::min(before.position(), after.position());
        const int to = std::max(before.position(), after.position());
        for (int i = from; i < to; ++i) {
            if (charAt(i) != kWordJoiner)
                return false;
        }
        return true;
    };
    while (crossedOnlyMarks()) {
        if (!after.movePosition(
                backward ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter, mode))
            break;
    }
    setTextCursor(after);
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

// The topics whose names hold a blank: the output areas keep them whole too.
QStringList SpacedTopics(const QStringList &topics)
{
    QStringList spaced;
    for (const QString &topic : topics) {
        if (std::any_of(topic.cbegin(), topic.cend(), [](QChar c) { return IsBlank(c); }))
            spaced.append(topic);
    }
    return spaced;
}

// After a command: the area shows its start, the caret at the start, and takes the focus.
void ShowFromTop(TOutputArea *area)
{
    area->moveCursor(QTextCursor::Start);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    area->setFocus(Qt::OtherFocusReason);
}
