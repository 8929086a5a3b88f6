#include "SelectorAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// A selector as Qt presents it elsewhere: its pop-up list and, where it can be
// typed into, its box as children, opened by the actions that open a list.
class TSelectorAccessible final : public QAccessibleWidget {
public:
    explicit TSelectorAccessible(QComboBox *selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // Without a name of its own, the item it shows names it, as Qt's does.
            return Selector()->accessibleName().isEmpty() ? Shown() : Selector()->accessibleName();
        case QAccessible::Value:
            return Shown();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Selector()->view()->isVisible();
        state.editable = Selector()->isEditable();
        return state;
    }

    int childCount() const override { return Selector()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Selector()->view());
        if (index == 1 && Selector()->isEditable())
            return QAccessible::queryAccessibleInterface(Selector()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == Selector()->view())
            return 0;
        if (Selector()->isEditable() && child->object() == Selector()->lineEdit())
            return 1;
        return -1;
    }
    // The box typed into stands for an editable selector, which is its focus proxy.
    QAccessibleInterface *focusChild() const override
    {
        return Selector()->isEditable() ? child(1) : nullptr;
    }

    QStringList actionNames() const override
    {
        return {showMenuAction(), pressAction(), setFocusAction()};
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Selector()->view()->isVisible())
            Selector()->hidePopup();
        else
            Selector()->showPopup();
    }

private:
    QComboBox *Selector() const { return static_cast<QComboBox *>(widget()); }
    QString Shown() const
    {
        return Selector()->isEditable() ? Selector()->lineEdit()->text()
                                        : Selector()->currentText();
    }
};

QAccessibleInterface *SelectorInterface(const QString &, QObject *object)
{
    if (auto *selector = qobject_cast<QComboBox *>(object))
        return new TSelectorAccessible(selector);
    return nullptr;
}

} // namespace

void NameSelectorsByTheirOwnNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(&SelectorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
