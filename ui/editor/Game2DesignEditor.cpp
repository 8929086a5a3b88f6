/*
 * Builds the form rows for target groups, design numbers and unlock month, and carries their
 * values between a genre and the widgets. ShowGenre fills the widgets from a genre; edits by the
 * user come out as GroupsEdited and DesignEdited, after which Value and Groups give the new
 * content as text. m_showing is raised while code sets the boxes, so that their change signals are
 * not taken for edits. A number box one below its range stands for "no number", and showing,
 * reading and summing all depend on that.
 */
#include "Game2DesignEditor.h"

#include "CommaList.h"
#include "Controls.h"
#include "Game2Captions.h"
#include "Game2Design.h"
#include "TableWording.h"
#include "Translated.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The value picks both the box list in m_boxes and the name in kNames, so Focus, Align and
// Priorities must stay 0, 1 and 2. Unlock has no boxes and must not be passed here.
std::size_t DesignFieldIndex(TDesignField field)
{
    return static_cast<std::size_t>(field);
}

// A box one below its range shows nothing: the field holds no number.
bool IsBlank(const QSpinBox *box)
{
    return box->value() == box->minimum();
}

bool AllBlank(const std::vector<QSpinBox *> &boxes)
{
    return std::all_of(boxes.cbegin(), boxes.cend(), IsBlank);
}

} // namespace

TGame2DesignEditor::TGame2DesignEditor(QFormLayout *form, QWidget *parent)
    : QObject(parent)
    , m_form(form)
{
    // Remembers each row's field, because SetVisible finds the form row, caption included, by that
    // widget.
    const auto add = [&](QWidget *field, std::function<QString()> caption) {
        form->addRow(CaptionFor(field, std::move(caption), parent), field);
        m_rows.push_back(field);
    };
    add(BuildGroups(parent), GroupsCaption);
    add(BuildFocus(parent), [] { return DesignFieldCaption(TDesignField::Focus); });
    add(BuildAlign(parent), [] { return DesignFieldCaption(TDesignField::Align); });
    add(BuildPriorities(parent), [] { return DesignFieldCaption(TDesignField::Priorities); });
    m_unlock = Named(new QLineEdit(parent), u"edtUnlock"_s);
    m_unlock->setPlaceholderText(u"YYYY-MM"_s);
    add(m_unlock, [] { return DesignFieldCaption(TDesignField::Unlock); });
    Translated(m_unlock, [this] { m_unlock->setAccessibleDescription(tr("年和月，如 1976-01")); });
    // textEdited is sent for typing but not for setText, so this needs no m_showing check, unlike
    // the check boxes and number boxes.
    connect(m_unlock, &QLineEdit::textEdited, this,
            [this] { Q_EMIT DesignEdited(TDesignField::Unlock); });
}

QWidget *TGame2DesignEditor::BuildGroups(QWidget *parent)
{
    QWidget *row = Named(new QWidget(parent), u"pnlGroups"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t k = 0; k < m_groups.size(); ++k) {
        auto *box = Named(new QCheckBox(row), u"chkGroup%1"_s.arg(k));
        m_groups[k] = box;
        layout->addWidget(box);
        // toggled is also sent when ShowGenre ticks a box, hence the check.
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_showing)
                Q_EMIT GroupsEdited();
        });
    }
    layout->addStretch(1);
    // Box k belongs to market k of GameMarkets. ShowGenre and Groups use the same pairing, so a
    // change of order has to reach all three.
    Translated(row, [this] {
        for (std::size_t k = 0; k < m_groups.size(); ++k)
            m_groups[k]->setText(MarketName(GameMarkets()[static_cast<qsizetype>(k)]));
    });
    return row;
}

QSpinBox *TGame2DesignEditor::NumberBox(TDesignField field, int k, QWidget *parent)
{
    static constexpr const char *kNames[] = {"spnFocus%1", "spnAlign%1", "spnPriority%1"};
    const TDesignItems range = DesignItems(field);
    auto *box =
        Named(new QSpinBox(parent), QString::fromLatin1(kNames[DesignFieldIndex(field)]).arg(k));
    // The extra value below the range is the blank one: a range of 0 to 10 becomes -1 to 10, and
    // -1 means no number.
    box->setRange(range.min - 1, range.max);
    // A space and not an empty string, because an empty special text switches the feature off and
    // the box would show the number.
    box->setSpecialValueText(u" "_s);
    if (field == TDesignField::Priorities)
        box->setSuffix(u"%"_s);
    // Boxes must be made in the order of k, since Box and ShowGenre find them by their place in
    // this list.
    m_boxes[DesignFieldIndex(field)].push_back(box);
    // Connected after the range is set, so that the setup cannot report an edit.
    connect(box, &QSpinBox::valueChanged, this, [this, field, box] { BoxEdited(field, box); });
    return box;
}

// The boxes of `field`, each after its caption, in two columns filled in the
// game's order, down the first column and then the second.
QGridLayout *TGame2DesignEditor::BoxColumns(TDesignField field,
                                            std::span<const char *const> captions, QWidget *row)
{
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    // Rounded up, so that an odd count puts the extra box in the first column. Eight captions give
    // 4 rows; k = 5 then lands in row 1, its caption in column 2 and its box in column 3.
    const int rows = static_cast<int>(captions.size() + 1) / 2;
    for (int k = 0; k < static_cast<int>(captions.size()); ++k) {
        QSpinBox *box = NumberBox(field, k, row);
        const char *caption = captions[static_cast<std::size_t>(k)];
        grid->addWidget(CaptionFor(
                            box, [caption] { return Game2Caption(caption); }, row),
                        k % rows, k / rows * 2, Qt::AlignRight);
        grid->addWidget(box, k % rows, k / rows * 2 + 1);
    }
    return grid;
}

QWidget *TGame2DesignEditor::BuildFocus(QWidget *parent)
{
    QWidget *row = Named(new QWidget(parent), u"pnlFocus"_s);
    // The empty column after the two pairs takes the spare width, which keeps captions and boxes
    // together on the left.
    BoxColumns(TDesignField::Focus, kGame2FocusCaptions, row)->setColumnStretch(4, 1);
    return row;
}

QWidget *TGame2DesignEditor::BuildAlign(QWidget *parent)
{
    // Each box between its two poles: 0 at the left one, 10 at the right.
    QWidget *row = Named(new QWidget(parent), u"pnlAlign"_s);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        QSpinBox *box = NumberBox(TDesignField::Align, k, row);
        auto *left = new QLabel(row);
        left->setBuddy(box);
        grid->addWidget(left, k, 0, Qt::AlignRight);
        grid->addWidget(box, k, 1);
        auto *right = new QLabel(row);
        grid->addWidget(right, k, 2);
        // One callback sets both labels and the box's accessible texts, so they change language
        // together. The box is named explicitly because its buddy label gives just one of the two
        // poles.
        Translated(box, [box, left, right, k] {
            left->setText(Game2Caption(kGame2AlignPoles[k][0]));
            right->setText(Game2Caption(kGame2AlignPoles[k][1]));
            box->setAccessibleName(Game2AlignCaption(k));
            box->setAccessibleDescription(tr("0 为%1，10 为%2")
                                              .arg(Game2Caption(kGame2AlignPoles[k][0]),
                                                   Game2Caption(kGame2AlignPoles[k][1])));
        });
    }
    grid->setColumnStretch(3, 1);
    return row;
}

QWidget *TGame2DesignEditor::BuildPriorities(QWidget *parent)
{
    QWidget *row = Named(new QWidget(parent), u"pnlPriorities"_s);
    QGridLayout *grid = BoxColumns(TDesignField::Priorities, kGame2PriorityCaptions, row);
    m_sum = Named(new QLabel(row), u"lblPrioritySum"_s);
    // Stands to the right of both pairs of columns, which use 0 to 3, and spans the two rows of
    // the four priorities.
    grid->addWidget(m_sum, 0, 4, 2, 1);
    grid->setColumnStretch(5, 1);
    // Translated calls ShowSum at once, so the priority boxes and m_sum must exist by now.
    Translated(m_sum, [this] { ShowSum(); });
    return row;
}

void TGame2DesignEditor::SetVisible(bool visible)
{
    for (QWidget *field : m_rows)
        m_form->setRowVisible(field, visible);
}

void TGame2DesignEditor::ShowGenre(const TGameGenresData &genre)
{
    // From here until it is lowered, setting a box emits neither GroupsEdited nor DesignEdited.
    m_showing = true;
    const QStringList groups = ListValueItems(genre.Customer);
    for (std::size_t k = 0; k < m_groups.size(); ++k)
        m_groups[k]->setChecked(groups.contains(GameMarkets()[static_cast<qsizetype>(k)]));
    // As the design panel reads the values: a missing or unreadable item is 0, one
    // beyond its range at the end of the range.
    const TGame2Design design = ReadGame2Design(genre);
    const auto show = [&](TDesignField field, const auto &values) {
        std::vector<QSpinBox *> &boxes = m_boxes[DesignFieldIndex(field)];
        // Decided from the field's own text, because the values read from it give 0 for a missing
        // item and cannot tell an empty field from zeros.
        const bool blank = ListValueItems(DesignFieldOf(genre, field)).isEmpty();
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxes[k]->setValue(blank ? boxes[k]->minimum() : values[k]);
    };
    show(TDesignField::Focus, design.focus);
    show(TDesignField::Align, design.align);
    show(TDesignField::Priorities, design.priorities);
    m_unlock->setText(genre.Unlock);
    // BoxEdited returned early for each box set above, so the sum has to be refreshed here.
    ShowSum();
    m_showing = false;
}

QString TGame2DesignEditor::Value(TDesignField field) const
{
    if (field == TDesignField::Unlock)
        return m_unlock->text();
    // All blank clears the field; a blank among numbers is no number.
    const std::vector<QSpinBox *> &boxes = m_boxes[DesignFieldIndex(field)];
    if (AllBlank(boxes))
        return {};
    QStringList numbers;
    // A blank box is passed on as an empty item, not as its minimum, which would write a number
    // outside the range.
    for (const QSpinBox *box : boxes)
        numbers.append(IsBlank(box) ? QString() : QString::number(box->value()));
    return JoinCommaList(numbers);
}

QString TGame2DesignEditor::Groups() const
{
    QStringList ticked;
    // Goes by the order of the boxes, so the order of ticking makes no difference.
    for (std::size_t k = 0; k < m_groups.size(); ++k) {
        if (m_groups[k]->isChecked())
            ticked.append(GameMarkets()[static_cast<qsizetype>(k)]);
    }
    return JoinCommaList(ticked);
}

QSpinBox *TGame2DesignEditor::Box(TDesignField field, int k) const
{
    // Neither index is checked: the field must be one with boxes, and k must be below its number
    // of boxes.
    return m_boxes[DesignFieldIndex(field)][static_cast<std::size_t>(k)];
}

void TGame2DesignEditor::BoxEdited(TDesignField field, QSpinBox *changed)
{
    if (m_showing)
        return;
    // The first number put into a field that held none: the other boxes start at 0.
    std::vector<QSpinBox *> &boxes = m_boxes[DesignFieldIndex(field)];
    // The changed box is left out of the test because it already holds its new value.
    const bool othersBlank = std::all_of(boxes.cbegin(), boxes.cend(), [&](const QSpinBox *box) {
        return box == changed || IsBlank(box);
    });
    // With four blank priorities, entering 40 in the second makes them 0, 40, 0 and 0. Clearing a
    // box does not start this, so a field can become all blank again.
    if (othersBlank && !IsBlank(changed)) {
        // Keeps the zeros from coming back here as edits of their own; the field is reported once,
        // below, when all its boxes are set.
        m_showing = true;
        for (QSpinBox *box : boxes) {
            if (box != changed)
                box->setValue(0);
        }
        m_showing = false;
    }
    ShowSum();
    Q_EMIT DesignEdited(field);
}

// The priorities' sum, marked where it is not 100.
void TGame2DesignEditor::ShowSum()
{
    const std::vector<QSpinBox *> &boxes = m_boxes[DesignFieldIndex(TDesignField::Priorities)];
    // A field without numbers has no sum to judge, so neither a total nor a warning is shown.
    if (AllBlank(boxes)) {
        m_sum->clear();
        return;
    }
    int sum = 0;
    // A blank counts as 0 and not as its value below the range. 40, 30, 20 and a blank make 90,
    // which is shown with the warning.
    for (const QSpinBox *box : boxes)
        sum += IsBlank(box) ? 0 : box->value();
    const bool whole = sum == 100;
    m_sum->setText(whole ? tr("合计 %1%").arg(sum) : tr("合计 %1%，应为 100%").arg(sum));
    // Starts from the form's own palette each time, so the warning colour disappears once the sum
    // is 100 again.
    QPalette palette = m_form->parentWidget()->palette();
    if (!whole)
        palette.setColor(QPalette::WindowText, WarningColor());
    m_sum->setPalette(palette);
}
