/*
 * Builds the design settings box and gives its owner numbered access to what it shows. The
 * constructor stacks the form, the slider grid and a stretch, and fills the pointer arrays that
 * the setters index without a check, so a slider number must run from 1 to kSliders. Numbers up to
 * kBalanceSliders are balance sliders with a label above; the rest are focus sliders with a box
 * beside them. Moving a slider does not change its text here: the caller sets both.
 */
#include "DesignPanelBox.h"

#include "Controls.h"
#include "DesignCaptions.h"
#include "DesignSlider.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumnWidth = 310;

// A box that only shows a value: read-only, skipped by Tab, and drawn on the
// window's own colour so that it does not look like a place to type. Its text
// can still be selected and copied with the mouse.
void ShowOnly(QLineEdit *box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
}

} // namespace

TDesignPanelBox::TDesignPanelBox(QWidget *parent)
    : QGroupBox(u"游戏设置"_s, parent)
{
    setObjectName(u"grpDesign"_s);
    setMinimumWidth(kColumnWidth);
    auto *layout = new QVBoxLayout(this);

    // The leading :: is needed because the member GenreSelector() hides the free function of the
    // same name.
    m_genre = ::GenreSelector(u"cbb1"_s, this);
    m_market = Named(new QLineEdit(this), u"edt5"_s);
    ShowOnly(m_market);
    auto *form = new QFormLayout;
    form->addRow(u"主类型"_s, m_genre);
    form->addRow(u"目标市场"_s, m_market);
    layout->addLayout(form);
    BuildSliders();
    layout->addStretch(1);
}

// Needs the box's vertical layout to exist already, and adds the grid at its end, so the call's
// place in the constructor puts the sliders between the form and the stretch.
void TDesignPanelBox::BuildSliders()
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Each balance slider takes two grid rows: k = 1 puts lbl20 in row 0 and trckbr1 with its two
    // captions in row 1, and k = 2 starts at row 2.
    for (int k = 1; k <= kBalanceSliders; ++k) {
        const TBalanceCaptions &captions = kBalanceCaptions[k - 1];
        auto *value = Named(new QLabel(u"0"_s, this), u"lbl%1"_s.arg(19 + k));
        value->setAlignment(Qt::AlignCenter);
        m_valueLabels[k - 1] = value;
        grid->addWidget(value, row++, 1);

        const TSliderRange range = SliderRange(k);
        m_sliders[k - 1] =
            Named(new TDesignSlider(range.min, range.max, 5, this), u"trckbr%1"_s.arg(k));
        grid->addWidget(new QLabel(QString::fromUtf16(captions.left), this), row, 0,
                        Qt::AlignRight);
        grid->addWidget(m_sliders[k - 1], row, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(captions.right), this), row++, 2);
    }
    grid->setRowMinimumHeight(row++, 10);
    for (int k = kBalanceSliders + 1; k <= kSliders; ++k) {
        // Focus sliders count on from the balance ones, while their boxes and captions start again
        // at 1: with five balance sliders, k = 6 gives trckbr6 and edt1.
        const int focus = k - kBalanceSliders;
        const TSliderRange range = SliderRange(k);
        m_sliders[k - 1] =
            Named(new TDesignSlider(range.min, range.max, 0, this), u"trckbr%1"_s.arg(k));
        auto *box = Named(new QLineEdit(this), u"edt%1"_s.arg(focus));
        ShowOnly(box);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(48);
        m_focusBoxes[focus - 1] = box;
        grid->addWidget(new QLabel(QString::fromUtf16(kFocusCaptions[focus - 1]), this), row, 0,
                        Qt::AlignRight);
        grid->addWidget(m_sliders[k - 1], row, 1);
        grid->addWidget(box, row++, 2);
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

// Slider positions and the target market stay as they are.
void TDesignPanelBox::ResetTexts()
{
    for (QLabel *label : m_valueLabels)
        label->setText(u"0"_s);
    for (QLineEdit *box : m_focusBoxes)
        box->clear();
}

void TDesignPanelBox::SetSlider(int k, int value)
{
    m_sliders[k - 1]->setValue(value); // QSlider clamps into its range
}

int TDesignPanelBox::Slider(int k) const
{
    return m_sliders[k - 1]->value();
}

// With five balance sliders, k = 5 writes to the last label and k = 6 to the first number box.
void TDesignPanelBox::SetValueText(int k, const QString &text)
{
    if (k <= kBalanceSliders)
        m_valueLabels[k - 1]->setText(text);
    else
        m_focusBoxes[k - kBalanceSliders - 1]->setText(text);
}

void TDesignPanelBox::SetMarket(const QString &text)
{
    m_market->setText(text);
    m_market->setCursorPosition(0); // a text longer than the box shows its start
}
