#include "DesignPanelBox.h"

#include "Combos.h"
#include "Controls.h"
#include "DesignCaptions.h"
#include "DesignSlider.h"
#include "ErrorDisplay.h"
#include "Game2DesignPanel.h"
#include "GenreEdit.h"
#include "Translated.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumnWidth = 310;
// The least date of the game date's control, which stands for none.
const QDate kNoGameDate(1970, 1, 1);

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
    : QGroupBox(parent)
{
    setObjectName(u"grpDesign"_s);
    setMinimumWidth(kColumnWidth);
    auto *layout = new QVBoxLayout(this);

    m_genre = ::GenreSelector(u"cbb1"_s, this);
    auto *genreRow = new QFormLayout;
    auto *genreCaption = new QLabel(this);
    genreRow->addRow(genreCaption, m_genre);
    layout->addLayout(genreRow);

    // The first game's design and the second's: one of them shows, as the table's game is.
    m_firstGame = new QWidget(this);
    auto *firstGame = new QVBoxLayout(m_firstGame);
    firstGame->setContentsMargins(0, 0, 0, 0);
    m_market = Named(new QLineEdit(m_firstGame), u"edt5"_s);
    ShowOnly(m_market);
    auto *marketRow = new QFormLayout;
    auto *marketCaption = new QLabel(m_firstGame);
    marketRow->addRow(marketCaption, m_market);
    firstGame->addLayout(marketRow);
    layout->addWidget(m_firstGame);
    // The second game's design is made for the first table of the second game shown.
    Translated(this, [this, genreCaption, marketCaption] {
        setTitle(tr("游戏设置"));
        genreCaption->setText(tr("主类型"));
        marketCaption->setText(tr("目标市场"));
        SetMarket(m_marketValue);
    });
    BuildSliders();
    layout->addStretch(1);
    // Named for a screen reader: the genre selector for its group, as the left
    // column's selectors have captions of the same words; a balance by its two
    // ends; a focus amount and its box by the amount's caption.
    Translated(this, [this] {
        m_genre->setAccessibleName(tr("主类型（游戏设置）"));
        m_market->setAccessibleName(tr("目标市场"));
        m_genre->setAccessibleDescription(tr("显示这个类型推荐的游戏设置"));
        for (int k = 1; k <= kBalanceSliders; ++k) {
            const TBalanceCaptions &captions = kBalanceCaptions[k - 1];
            m_sliders[k - 1]->setAccessibleName(
                tr("%1 ↔ %2").arg(DesignCaption(captions.left), DesignCaption(captions.right)));
        }
        for (int focus = 1; focus <= kSliders - kBalanceSliders; ++focus) {
            const QString caption = DesignCaption(kFocusCaptions[focus - 1]);
            m_sliders[kBalanceSliders + focus - 1]->setAccessibleName(caption);
            m_focusBoxes[focus - 1]->setAccessibleName(tr("%1（数值）").arg(caption));
        }
    });
}

void TDesignPanelBox::BuildSliders()
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (int k = 1; k <= kBalanceSliders; ++k) {
        const TBalanceCaptions &captions = kBalanceCaptions[k - 1];
        auto *value = Named(new QLabel(u"0"_s, m_firstGame), u"lbl%1"_s.arg(19 + k));
        value->setAlignment(Qt::AlignCenter);
        m_valueLabels[k - 1] = value;
        grid->addWidget(value, row++, 1);

        const TSliderRange range = SliderRange(k);
        m_sliders[k - 1] =
            Named(new TDesignSlider(range.min, range.max, 5, m_firstGame), u"trckbr%1"_s.arg(k));
        grid->addWidget(Caption(captions.left), row, 0, Qt::AlignRight);
        grid->addWidget(m_sliders[k - 1], row, 1);
        grid->addWidget(Caption(captions.right), row++, 2);
    }
    grid->setRowMinimumHeight(row++, 10);
    for (int k = kBalanceSliders + 1; k <= kSliders; ++k) {
        const int focus = k - kBalanceSliders;
        const TSliderRange range = SliderRange(k);
        m_sliders[k - 1] =
            Named(new TDesignSlider(range.min, range.max, 0, m_firstGame), u"trckbr%1"_s.arg(k));
        auto *box = Named(new QLineEdit(m_firstGame), u"edt%1"_s.arg(focus));
        ShowOnly(box);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(48);
        m_focusBoxes[focus - 1] = box;
        grid->addWidget(Caption(kFocusCaptions[focus - 1]), row, 0, Qt::AlignRight);
        grid->addWidget(m_sliders[k - 1], row, 1);
        grid->addWidget(box, row++, 2);
    }
    static_cast<QVBoxLayout *>(m_firstGame->layout())->addLayout(grid);
}

void TDesignPanelBox::BuildSecondGame()
{
    // Its controls only show values and take no focus: made after the rest, it
    // leaves the order Tab takes as it was; below the first game's design, which
    // it replaces.
    if (m_secondGame)
        return;
    m_secondGame = new TGame2DesignPanel(this);
    m_secondGame->setFlat(true);
    m_secondGame->hide();
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->insertWidget(column->indexOf(m_firstGame) + 1, m_secondGame);
}

void TDesignPanelBox::BuildGameDate()
{
    // The month the player's game is planned in: the genres, the features and the
    // platforms follow it. Its least date stands for none. Made for the first
    // table of the second game shown: a first game's window starts without it.
    if (m_dateRow)
        return;
    m_dateRow = new QWidget(this);
    auto *dateRow = new QFormLayout(m_dateRow);
    dateRow->setContentsMargins(0, 0, 0, 0);
    m_date = Named(new QDateEdit(m_dateRow), u"dteGameDate"_s);
    m_date->setDisplayFormat(u"yyyy-MM"_s);
    m_date->setDateRange(kNoGameDate, QDate(2500, 12, 1));
    m_date->setDate(kNoGameDate);
    m_date->setCurrentSection(QDateTimeEdit::YearSection);
    dateRow->addRow(CaptionFor(
                        m_date, [] { return tr("游戏日期"); }, m_dateRow),
                    m_date);
    // Above the genre selector, the first row of the group, and before it in the
    // order Tab takes, though made after it.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_dateRow);
    setTabOrder(m_date, m_genre);
    Translated(m_date, [this] {
        m_date->setSpecialValueText(tr("未设定"));
        m_date->setAccessibleName(tr("游戏日期"));
        m_date->setAccessibleDescription(
            tr("游戏所在的年月：还没解锁的类型、还不能研究的玩法特性和不在售的平台随之标出"));
    });
    ConnectGuarded(m_date, &QDateEdit::dateChanged, this, [this](QDate date) {
        const QString month = date <= kNoGameDate ? QString() : date.toString(u"yyyy-MM"_s);
        if (month != m_gameDate) {
            m_gameDate = month;
            Q_EMIT GameDateChosen(month);
        }
    });
}

QLabel *TDesignPanelBox::Caption(const char *caption)
{
    auto *label = new QLabel(m_firstGame);
    Translated(label, [label, caption] { label->setText(DesignCaption(caption)); });
    return label;
}

void TDesignPanelBox::ResetTexts()
{
    for (QLabel *label : m_valueLabels)
        label->setText(u"0"_s);
    for (QLineEdit *box : m_focusBoxes)
        box->clear();
}

void TDesignPanelBox::ShowGame(TGame game)
{
    if (game == TGame::Second) {
        BuildSecondGame();
        BuildGameDate();
    }
    m_firstGame->setVisible(game == TGame::First);
    if (m_secondGame)
        m_secondGame->setVisible(game == TGame::Second);
    if (m_dateRow)
        m_dateRow->setVisible(game == TGame::Second);
}

void TDesignPanelBox::ShowGameDate(const TGameConfig &table)
{
    m_gameDate = table.GameDate;
    const std::optional<TMonth> month = ReadMonth(m_gameDate);
    if (m_date) {
        const QSignalBlocker quiet(m_date);
        m_date->setDate(month ? QDate(month->year, month->month, 1) : kNoGameDate);
    }
    for (int i = 0; i < m_genre->count() && i < table.GameGenres.size(); ++i) {
        const bool locked = month && !UnlockedBy(table.GameGenres[i], *month);
        m_genre->setItemData(i, locked ? QVariant(WarningColor()) : QVariant(), Qt::ForegroundRole);
        m_genre->setItemData(i, locked ? QVariant(tr("在游戏日期还没有解锁")) : QVariant(),
                             Qt::ToolTipRole);
    }
}

void TDesignPanelBox::ShowSecondGameGenre(const TGameGenresData &genre)
{
    const std::optional<TMonth> month = ReadMonth(m_gameDate);
    BuildSecondGame();
    m_secondGame->ShowGenre(genre, month && !UnlockedBy(genre, *month));
}

void TDesignPanelBox::Clear()
{
    if (m_secondGame)
        m_secondGame->Clear();
    for (int k = 1; k <= kSliders; ++k)
        SetSlider(k, 0);
    ResetTexts();
    SetMarket(QString());
}

void TDesignPanelBox::SetSlider(int k, int value)
{
    m_sliders[k - 1]->setValue(value); // QSlider clamps into its range
}

int TDesignPanelBox::Slider(int k) const
{
    return m_sliders[k - 1]->value();
}

void TDesignPanelBox::SetValueText(int k, const QString &text)
{
    if (k <= kBalanceSliders)
        m_valueLabels[k - 1]->setText(text);
    else
        m_focusBoxes[k - kBalanceSliders - 1]->setText(text);
}

void TDesignPanelBox::SetMarket(const QString &text)
{
    m_marketValue = text;
    m_market->setText(MarketName(text));
    m_market->setCursorPosition(0); // a text longer than the box shows its start
}
