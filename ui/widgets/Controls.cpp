#include "Controls.h"

#include "Translated.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QtMath>
#include <QToolTip>

#include <algorithm>

QColor WarningColor()
{
    return {0xb0, 0x30, 0x00};
}

namespace {

// A selector's drop-down list is as wide as its longest name, so that no name is
// cut, however narrow the selector.
void WidenList(QComboBox *selector)
{
    QAbstractItemView *list = selector->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
}

// A selector narrower than the name chosen shows the name's start and "…", and
// the whole name as its tooltip.
class TGenreComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The list is measured as it opens, with the names it holds then: no
    // selector's list is measured for the first frame, where all are closed.
    void showPopup() override
    {
        WidenList(this);
        QComboBox::showPopup();
    }

    QSize sizeHint() const override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return ShortSelectorSize(*this, option);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The name as the selector shows it: whole, or cut short with "…".
    QString ShownText() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, this);
        return fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText = ShownText();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const QString shown = ShownText();
            if (shown != currentText()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), currentText(),
                                   this);
                return true;
            }
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return QComboBox::event(event);
    }
};

} // namespace

QLabel *CaptionFor(QWidget *control, std::function<QString()> text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setBuddy(control);
    Translated(label, [label, control, text = std::move(text)] {
        const QString caption = text();
        label->setText(caption);
        control->setAccessibleName(QString(caption).remove(u'&'));
        // The box typed into is an object of its own for a screen reader.
        if (const auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(control->accessibleName());
    });
    return label;
}

QLabel *PathLabel(const QString &path, int width, QWidget *parent)
{
    auto *label = new QLabel(parent);
    const QString shown = label->fontMetrics().elidedText(path, Qt::ElideMiddle, width);
    label->setText(shown);
    if (shown != path)
        label->setToolTip(path);
    label->setAccessibleName(path);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString ShownSelectorText(const QComboBox *selector)
{
    const auto *genres = dynamic_cast<const TGenreComboBox *>(selector);
    return genres ? genres->ShownText() : selector->currentText();
}

QComboBox *GenreSelector(const QString &name, QWidget *parent)
{
    auto *combo = Named(new TGenreComboBox(parent), name);
    combo->setMaxVisibleItems(25);
    combo->setMinimumContentsLength(6); // its size: ShortSelectorSize
    return combo;
}

// As QComboBox works out the size for AdjustToMinimumContentsLengthWithIcon:
// the characters' room with an icon's beside them, the placeholder's if wider,
// a line of text or an icon high, and the style's frame and button around.
QSize ShortSelectorSize(const QComboBox &selector, const QStyleOptionComboBox &option)
{
    const QFontMetrics metrics = selector.fontMetrics();
    const QSize icon = selector.iconSize();
    int width =
        selector.minimumContentsLength() * metrics.horizontalAdvance(u'X') + icon.width() + 4;
    if (!selector.placeholderText().isEmpty())
        width = std::max(width, metrics.boundingRect(selector.placeholderText()).width());
    const int height =
        std::max(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2, icon.height() + 2);
    return selector.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height),
                                              &selector);
}

// Each genre selector keeps the genre's code beside each shown name.
void AddGenreItem(QComboBox *selector, const QString &displayName, const QString &code)
{
    selector->addItem(displayName, code);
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
