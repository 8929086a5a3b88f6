#include "Controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QTimer>

QComboBox *GenreSelector(const QString &name, QWidget *parent)
{
    auto *combo = Named(new QComboBox(parent), name);
    combo->setMaxVisibleItems(25);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
    return combo;
}

// Each genre selector keeps the genre's code beside each shown name.
void AddGenreItem(QComboBox *selector, const QString &displayName, const QString &code)
{
    selector->addItem(displayName, code);
}

// A selector's drop-down list is as wide as its longest name, so that no name is
// cut, however narrow the selector.
void WidenList(QComboBox *selector)
{
    QAbstractItemView *list = selector->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
}

// A filled selector starts with nothing chosen, as the user has chosen nothing yet.
void ChooseNothing(QComboBox *selector)
{
    selector->setCurrentIndex(-1);
}

QString CodeAt(const QComboBox *selector, int index)
{
    return selector->itemData(index).toString();
}

void CopyItems(const QComboBox *from, QComboBox *to)
{
    for (int i = 0; i < from->count(); ++i)
        AddGenreItem(to, from->itemText(i), CodeAt(from, i));
}

QString ChosenCode(const QComboBox *selector)
{
    return selector->currentIndex() < 0 ? QString() : CodeAt(selector, selector->currentIndex());
}

// Chooses the genre of `code` again, where the selector still offers it.
int ChooseAgain(QComboBox *selector, const QString &code)
{
    const int index = code.isNull() ? -1 : selector->findData(code);
    selector->setCurrentIndex(index);
    return index;
}

void AfterTheFirstFrame(QObject *context, std::function<void()> work)
{
    QTimer::singleShot(0, context, [context, work = std::move(work)]() mutable {
        QTimer::singleShot(0, context, std::move(work));
    });
}
