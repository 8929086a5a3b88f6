// The genre editor: how its form is laid out.

#include "uGenresForm.h"

#include "Controls.h"
#include "DesignCaptions.h"
#include "DesignPanel.h"
#include "Game2DesignEditor.h"
#include "KeyboardWays.h"
#include "Language.h"
#include "Scheme.h"
#include "TableWording.h"
#include "Translated.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// `k` counts from 1: the balances come first, each with a caption for either end, then the focus
// amounts with one caption. The caption arrays count from 0, so the first focus slider,
// kBalanceSliders + 1, reads kFocusCaptions[0].
QString SchemeCaption(int k)
{
    if (k <= IDesignPanel::kBalanceSliders) {
        const TBalanceCaptions &captions = kBalanceCaptions[k - 1];
        return DesignCaption(captions.left) + u" ↔ "_s + DesignCaption(captions.right);
    }
    return DesignCaption(kFocusCaptions[k - IDesignPanel::kBalanceSliders - 1]);
}

} // namespace

// Makes the widgets the other methods reach through the members, so it has to run before any
// signal is connected or any genre is shown. The layout put on `dialog` takes over the columns and
// their widgets.
void TGenresForm::SetUpForm(QDialog *dialog, bool secondGame)
{
    dialog->setObjectName(u"frmGenres"_s);
    // On a small or scaled screen the fields scroll, and the notes in a place of
    // their own below them; the list with its buttons, OK and Cancel stay in view.
    auto *scroll = new QScrollArea(dialog);
    // The column follows the width of the view; without this it would keep its own size while the
    // dialog grows.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the fields inside take the focus
    scroll->setWidget(BuildFieldsColumn(scroll, secondGame));
    auto *right = new QVBoxLayout;
    right->addWidget(scroll, 1);
    right->addWidget(BuildProblemsArea(dialog));
    auto *columns = new QHBoxLayout;
    columns->addWidget(BuildListColumn(dialog));
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(columns, 1);

    m_buttons = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog),
                      u"bbxGenres"_s);
    layout->addWidget(m_buttons);
}

// Fills m_genres and the four buttons. The rows are added later, in table order, since a row
// number here is used as an index into the table's genres.
QWidget *TGenresForm::BuildListColumn(QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_genres = Named(new QListWidget(column), u"lstGenres"_s);
    m_genres->setMinimumWidth(180);
    layout->addWidget(CaptionFor(
        m_genres, [] { return tr("类型（按类型表的顺序）"); }, column));
    layout->addWidget(m_genres, 1);

    // `caption` is a literal marked by QT_TR_NOOP, so the pointer stays valid and the stored
    // lambda can translate it again when the language changes.
    const auto button = [&](const QString &name, const char *caption) {
        auto *b = Named(new QPushButton(column), name);
        Translated(b, [b, caption] { b->setText(tr(caption)); });
        b->setAutoDefault(false); // Enter in a field means OK, not "add"
        PressOnEnter(b);          // but on the button itself, the button
        return b;
    };
    m_add = button(u"btnAddGenre"_s, QT_TR_NOOP("添加…"));
    m_remove = button(u"btnRemoveGenre"_s, QT_TR_NOOP("移除"));
    m_moveUp = button(u"btnMoveUp"_s, QT_TR_NOOP("上移"));
    m_moveDown = button(u"btnMoveDown"_s, QT_TR_NOOP("下移"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_add, 0, 0);
    buttons->addWidget(m_remove, 0, 1);
    buttons->addWidget(m_moveUp, 1, 0);
    buttons->addWidget(m_moveDown, 1, 1);
    layout->addLayout(buttons);
    return column;
}

// The column is also m_fields, which ShowGenre disables as a whole when no genre is selected. Both
// games get the same widgets; `secondGame` only decides which rows are visible.
QWidget *TGenresForm::BuildFieldsColumn(QWidget *parent, bool secondGame)
{
    auto *column = m_fields = Named(new QWidget(parent), u"pnlGenre"_s);
    auto *form = new QFormLayout(column);
    form->setContentsMargins(0, 0, 0, 0);

    m_code = Named(new QLineEdit(column), u"edtCode"_s);
    // Edits are filed under the genre's code, so a code changed here would part the genre from its
    // edits.
    m_code->setReadOnly(true);
    m_fullName = Named(new QLineEdit(column), u"edtFullName"_s);
    m_displayName = Named(new QLineEdit(column), u"edtDisplayName"_s);
    m_customer = Named(new QComboBox(column), u"cbbCustomer"_s);
    // Lets a market outside the offered names be shown and typed. It also gives the box its
    // lineEdit(), which is null on a box that is not editable and which ShowGenre and MarkMarket
    // use unchecked.
    m_customer->setEditable(true);
    m_minorGenres = Named(new QListWidget(column), u"lstMinorGenres"_s);
    m_minorGenres->setMinimumHeight(150);
    m_themesCaption = Named(new QLabel(column), u"lblThemes"_s);
    m_themes = Named(new QPlainTextEdit(column), u"mmoThemes"_s);
    m_themes->setReadOnly(true);
    m_themes->setTabChangesFocus(true);
    m_themes->setMaximumHeight(90);
    // This caption is not made by CaptionFor because ShowGenre rewrites its text with the number
    // of themes. The accessible name set next leaves that number out.
    m_themesCaption->setBuddy(m_themes);
    Translated(m_themes, [this] { m_themes->setAccessibleName(tr("主题")); });

    // The inner lambda takes `field` by value, as it is kept to fetch the caption again after this
    // function has returned.
    const auto caption = [column](TGenreField field, QWidget *control) {
        return CaptionFor(
            control, [field] { return FieldCaption(field); }, column);
    };
    form->addRow(CaptionFor(
                     m_code, [] { return tr("代码"); }, column),
                 m_code);
    form->addRow(caption(TGenreField::FullName, m_fullName), m_fullName);
    form->addRow(caption(TGenreField::DisplayName, m_displayName), m_displayName);
    form->addRow(caption(TGenreField::Customer, m_customer), m_customer);
    form->addRow(caption(TGenreField::MinorGenres, m_minorGenres), m_minorGenres);
    QWidget *scheme = BuildSchemeBoxes(column);
    form->addRow(caption(TGenreField::Scheme, scheme), scheme);
    // A table of the second game has target groups and that game's design instead
    // of a market and a recipe.
    m_design2 = new TGame2DesignEditor(form, column);
    // The editor exists for either game, so ConnectForm and ControlOf can use m_design2 without a
    // null check.
    m_design2->SetVisible(secondGame);
    // Hidden, not left out: the box and the scheme's boxes are still connected and filled for the
    // second game, and ControlOf asks whether m_customer is hidden.
    form->setRowVisible(m_customer, !secondGame);
    form->setRowVisible(scheme, !secondGame);
    form->addRow(m_themesCaption, m_themes);
    return column;
}

// Starts hidden; ShowProblems shows it only while the genre has notes, so an empty area takes no
// room from the fields.
QWidget *TGenresForm::BuildProblemsArea(QWidget *parent)
{
    auto *area = Named(new QScrollArea(parent), u"scrGenreProblems"_s);
    m_problemsArea = area;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines wrap
    m_problemsNote = Named(new QLabel(area), u"lblGenreProblems"_s);
    m_problemsNote->setWordWrap(true);
    m_problemsNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warning = m_problemsNote->palette();
    warning.setColor(QPalette::WindowText, WarningColor());
    m_problemsNote->setPalette(warning);
    area->setWidget(m_problemsNote);
    // A few lines at most; more scroll in their own place.
    area->setMaximumHeight(area->fontMetrics().lineSpacing() * 5 + 4);
    // Maximum keeps the area from growing past its size hint, and the cap above limits that: with
    // a line spacing of 16, 16 * 5 + 4 = 84 pixels.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    area->hide();
    return area;
}

// Box `k` goes to m_scheme[k - 1], the order in which the scheme's numbers are read into the boxes
// and joined again. Changing it would change what is stored.
QWidget *TGenresForm::BuildSchemeBoxes(QWidget *parent)
{
    auto *boxes = new QWidget(parent);
    auto *grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= IDesignPanel::kSliders; ++k) {
        const TSliderRange range = SliderRange(k);
        auto *spin = Named(new QSpinBox(boxes), u"spnScheme%1"_s.arg(k));
        // One below the range is no number: a box of a scheme that holds none.
        spin->setRange(range.min - 1, range.max);
        // Shown at the box's minimum: for a range of 0 to 10 the box runs from -1 to 10 and -1
        // looks blank. It must be a space, since Qt takes an empty text as no special text and
        // would show the -1.
        spin->setSpecialValueText(u" "_s);
        m_scheme[k - 1] = spin;
        // Balances in the left column, focus amounts in the right.
        const bool balance = k <= IDesignPanel::kBalanceSliders;
        // Both halves start at row 0: k = 1 and k = kBalanceSliders + 1 share the first row, with
        // captions in columns 0 and 2 and boxes in 1 and 3.
        const int row = balance ? k - 1 : k - 1 - IDesignPanel::kBalanceSliders;
        const int column = balance ? 0 : 2;
        grid->addWidget(CaptionFor(
                            spin, [k] { return SchemeCaption(k); }, boxes),
                        row, column, Qt::AlignRight);
        grid->addWidget(spin, row, column + 1);
    }
    // The captions are right-aligned, so extra width here becomes a gap between the two halves.
    grid->setColumnMinimumWidth(2, 60);
    return boxes;
}

// The control of the field a problem is in; none for a problem of the code or section.
QWidget *TGenresForm::ControlOf(const TTableProblem &problem) const
{
    // The item a problem names, from 1, as a box of its field.
    const auto item = [&](TDesignField field) {
        // Position 0, a problem that names no item, goes to the first box, as position 1 does;
        // position 3 gives index 2.
        return m_design2->Box(field, std::max(problem.position, 1) - 1);
    };
    // Without a default, a compiler's switch warning can point out a kind added to TProblemKind
    // and not handled here.
    switch (problem.kind) {
    case TProblemKind::EmptyName:
        return m_displayName;
    case TProblemKind::SchemeItems:
    case TProblemKind::SchemeNumber:
    case TProblemKind::SchemeRange:
        // Clamped to keep the index inside the array: position 0 gives box 0, and 12 gives box 8,
        // the last.
        return m_scheme[static_cast<std::size_t>(std::clamp(problem.position, 1, 9) - 1)];
    case TProblemKind::FullwidthComma:
        if (problem.subject == FieldKey(TGenreField::MinorGenres))
            return m_minorGenres;
        if (problem.subject == FieldKey(TGenreField::Scheme))
            return m_scheme[0];
        // What is left is a comma in the themes, or one in no genre at all, which has no field to
        // show.
        return problem.code.isEmpty() ? nullptr : m_themes;
    case TProblemKind::UnknownMinor:
    case TProblemKind::SelfMinor:
        return m_minorGenres;
    case TProblemKind::UnknownTopic:
        return m_themes;
    // isHidden tells whether the row itself was hidden, so the answer is right even before the
    // dialog is on screen, when isVisible would be false for both games.
    case TProblemKind::UnknownMarket:
        // The second game's target groups stand where the market's row is hidden.
        return m_customer->isHidden() ? m_design2->findChild<QWidget *>(u"chkGroup0"_s)
                                      : m_customer;
    case TProblemKind::FocusItems:
    case TProblemKind::FocusRange:
        return item(TDesignField::Focus);
    case TProblemKind::AlignItems:
    case TProblemKind::AlignRange:
        return item(TDesignField::Align);
    case TProblemKind::PrioritiesSum:
        return item(TDesignField::Priorities);
    case TProblemKind::UnlockDate:
        return m_design2->Unlock();
    // These end in nullptr, and FocusProblem then puts the focus in the genre list.
    case TProblemKind::DuplicateCode:
    case TProblemKind::NoSection:
    case TProblemKind::OddCode:
    case TProblemKind::Count:
        break;
    }
    return nullptr;
}

void TGenresForm::FocusProblem(const TTableProblem &problem, qsizetype row)
{
    // The genre is selected first, so its values fill the fields before one gets the focus. A row
    // of -1, for a code the table lacks, leaves the selection as it is.
    if (row >= 0 && row < m_genres->count())
        m_genres->setCurrentRow(static_cast<int>(row));
    // The control may be null or sit in a row hidden for this game; the list takes the focus then.
    // isVisibleTo the window ignores whether the window itself is shown yet, so this also works
    // before the dialog opens.
    QWidget *control = ControlOf(problem);
    (control && control->isVisibleTo(m_genres->window()) ? control : m_genres)->setFocus();
}
