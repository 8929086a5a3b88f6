#include "TopicSelector.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringListModel>

// The selector's text box, which knows whether the key it is handling deletes.
// Every key reaches it here, whether sent to it or passed on by the selector.
class TTypedEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool Deleting() const { return m_deleting; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
                             || event->matches(QKeySequence::Cut)
                             || event->matches(QKeySequence::DeleteStartOfWord)
                             || event->matches(QKeySequence::DeleteEndOfWord)
                             || event->matches(QKeySequence::DeleteEndOfLine);
        const QScopedValueRollback<bool> deleting(m_deleting, deletes);
        QLineEdit::keyPressEvent(event);
    }

private:
    bool m_deleting = false;
};

TTopicSelector::TTopicSelector(QWidget *parent)
    : QComboBox(parent)
    , m_edit(new TTypedEdit(this))
    , m_topics(new QStringListModel(this))
{
    // A game has thousands of topics: a plain list model takes them in one piece
    // where the default model would build an item object for each.
    setModel(m_topics);
    setLineEdit(m_edit);
    setInsertPolicy(QComboBox::NoInsert); // typed text is a query, never a new item
    setCompleter(nullptr);                // the completion below replaces Qt's own
    connect(m_edit, &QLineEdit::textEdited, this, &TTopicSelector::Complete);
}

void TTopicSelector::SetTopics(const QStringList &topics)
{
    m_topics->setStringList(topics);
    setCurrentIndex(-1);
    clearEditText();
}

void TTopicSelector::Complete(const QString &typed)
{
    const bool deleting = m_edit->Deleting();
    int match = -1;
    if (!typed.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            const QString item = itemText(i);
            if (deleting ? item.compare(typed, Qt::CaseInsensitive) == 0
                         : item.startsWith(typed, Qt::CaseInsensitive)) {
                match = i;
                break;
            }
        }
    }

    // Selecting an item puts its text into the box; put back what the user sees.
    const int cursor = m_edit->cursorPosition();
    setCurrentIndex(match);
    if (match >= 0 && !deleting) {
        const QString item = itemText(match);
        m_edit->setText(item);
        m_edit->setSelection(item.size(), typed.size() - item.size());
    } else {
        m_edit->setText(typed);
        m_edit->setCursorPosition(cursor);
    }
}
