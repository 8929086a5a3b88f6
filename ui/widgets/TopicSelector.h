#pragma once

#include <QComboBox>

class QStringListModel;
class TTypedEdit;

// The editable topic selector. While the user types, the text is completed to
// the first item that begins with the typed characters (ignoring letter case);
// that item becomes the selected one and the completed part is highlighted. Text
// that begins no item leaves no item selected.
class TTopicSelector final : public QComboBox {
    Q_OBJECT

public:
    explicit TTopicSelector(QWidget *parent = nullptr);

    // Replaces every item and clears the text; no item is selected afterwards.
    void SetTopics(const QStringList &topics);

    // Room for its minimum contents length of characters, whatever its items
    // (ShortSelectorSize).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void Complete(const QString &typed);

    TTypedEdit *m_edit;
    QString m_shown; // the text as the box showed it before the change being handled
    QStringListModel *m_topics;
};
