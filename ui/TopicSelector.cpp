#include "TopicSelector.h"

#include <QLineEdit>
#include <QStringListModel>

TTopicSelector::TTopicSelector(QWidget *parent)
    : QComboBox(parent)
    , m_topics(new QStringListModel(this))
{
    // A game has thousands of topics: a plain list model takes them in one piece
    // where the default model would build an item object for each.
    setModel(m_topics);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // typed text is a query, never a new item
    setCompleter(nullptr);                // the completion below replaces Qt's own
    connect(lineEdit(), &QLineEdit::textEdited, this, &TTopicSelector::Complete);
}

void TTopicSelector::SetTopics(const QStringList &topics)
{
    m_topics->setStringList(topics);
    setCurrentIndex(-1);
    clearEditText();
    m_lastTyped.clear();
}

void TTopicSelector::Complete(const QString &typed)
{
    // Deleting characters must not bring the completion straight back.
    const bool deleting = typed.size() < m_lastTyped.size() && m_lastTyped.startsWith(typed);
    m_lastTyped = typed;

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
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(match);
    if (match >= 0 && !deleting) {
        const QString item = itemText(match);
        lineEdit()->setText(item);
        lineEdit()->setSelection(item.size(), typed.size() - item.size());
    } else {
        lineEdit()->setText(typed);
        lineEdit()->setCursorPosition(cursor);
    }
}
