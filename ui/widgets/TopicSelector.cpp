#include "TopicSelector.h"

#include "Controls.h"
#include "ErrorDisplay.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QStyleOptionComboBox>

// The selector's text box, which knows whether the change it is making puts in
// typed text. Every key reaches it here, whether sent to it or passed on by the
// selector; an input method's text comes as an input method event.
class TTypedEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool Inserting() const { return m_inserting; }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString text = event->text();
        const QScopedValueRollback<bool> inserting(m_inserting,
                                                   !text.isEmpty() && text.front().isPrint());
        QLineEdit::keyPressEvent(event);
    }
    void inputMethodEvent(QInputMethodEvent *event) override
    {
        const QScopedValueRollback<bool> inserting(m_inserting, !event->commitString().isEmpty());
        QLineEdit::inputMethodEvent(event);
    }

private:
    bool m_inserting = false;
};

TTopicSelector::TTopicSelector(QWidget *parent)
    : QComboBox(parent)
    , m_edit(new TTypedEdit(this))
    , m_topics(new QStringListModel(this))
{
    // A game has thousands of topics: a plain list model takes them in one piece
    // where the default model would build an item object for each.
    setModel(m_topics);
    // The completion below replaces Qt's own. The combo box makes a completer
    // of its own, wired to the list, for a text box that has none: the box is
    // given a bare one for the while, which costs less to make, and which the
    // box deletes as it lets it go.
    m_edit->setCompleter(new QCompleter(m_edit));
    setLineEdit(m_edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert); // typed text is a query, never a new item
    ConnectGuarded(m_edit, &QLineEdit::textEdited, this, &TTopicSelector::Complete);
    // A topic chosen from the list is the text shown from then on.
    ConnectGuarded(this, &QComboBox::currentIndexChanged, this,
                   [this] { m_shown = m_edit->text(); });
}

void TTopicSelector::SetTopics(const QStringList &topics)
{
    m_topics->setStringList(topics);
    setCurrentIndex(-1);
    // No item chosen empties the text box, as does the model's reset: cleared
    // here only should it still hold text, for a clearing is a whole edit.
    if (!m_edit->text().isEmpty())
        clearEditText();
    m_shown.clear();
}

QSize TTopicSelector::sizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return ShortSelectorSize(*this, option);
}

QSize TTopicSelector::minimumSizeHint() const
{
    return sizeHint();
}

void TTopicSelector::Complete(const QString &typed)
{
    // A change that took characters away and put no typed ones in: Backspace,
    // Delete, cutting, the context menu, an input method deleting.
    const bool deleting = !m_edit->Inserting() && typed.size() < m_shown.size();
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
    m_shown = m_edit->text();
}
