// The overview's filters: what a player types, the main genre, the least count,
// and a game's choices (the month, the target group, the highest rating).
#include "uCombos.h"

#include "Controls.h"
#include "ErrorDisplay.h"
#include "GenreEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QDate TfrmCombos::AnyMonth()
{
    return {1970, 1, 1};
}

QLayout *TfrmCombos::BuildFilters()
{
    auto *row = new QHBoxLayout;
    m_text = Named(new QLineEdit(this), u"edtCombosText"_s);
    m_text->setClearButtonEnabled(true);
    row->addWidget(m_text, 1);
    m_main = Named(new QComboBox(this), u"cbbCombosMain"_s);
    m_main->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(m_main);
    // The filters of a game's choices on a second row, which a narrow screen has room for.
    auto *rows = new QVBoxLayout;
    rows->addLayout(row);
    auto *choices = new QHBoxLayout;
    rows->addLayout(choices);
    m_min = Named(new QSpinBox(this), u"spnCombosMin"_s);
    m_min->setRange(0, 999999);
    choices->addWidget(m_min);
    // The pairings a player can make by a month of the game: both genres unlocked.
    m_month = Named(new QDateEdit(this), u"dteCombosMonth"_s);
    m_month->setDisplayFormat(u"yyyy-MM"_s);
    m_month->setDateRange(AnyMonth(), QDate(2500, 12, 1));
    m_month->setDate(AnyMonth());
    m_month->setCurrentSection(QDateTimeEdit::YearSection);
    choices->addWidget(m_month);
    // A game for a target group, without topics rated above what it may hold.
    m_market = Named(new QComboBox(this), u"cbbCombosMarket"_s);
    m_market->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices->addWidget(m_market);
    m_rating = Named(new QComboBox(this), u"cbbCombosRating"_s);
    m_rating->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choices->addWidget(m_rating);
    choices->addStretch(1);

    ConnectGuarded(m_text, &QLineEdit::textChanged, this, &TfrmCombos::Filter);
    // A selection event is the user's: activated, never a change made from code.
    ConnectGuarded(m_main, &QComboBox::activated, this, &TfrmCombos::Filter);
    ConnectGuarded(m_min, &QSpinBox::valueChanged, this, &TfrmCombos::Filter);
    ConnectGuarded(m_month, &QDateEdit::dateChanged, this, &TfrmCombos::Filter);
    ConnectGuarded(m_market, &QComboBox::activated, this, &TfrmCombos::Filter);
    ConnectGuarded(m_rating, &QComboBox::activated, this, &TfrmCombos::Filter);
    return rows;
}

void TfrmCombos::ShowFilterTexts()
{
    m_text->setPlaceholderText(tr("类型名称、代码或主题"));
    m_min->setPrefix(tr("至少 "));
    m_min->setSuffix(tr(" 个共同主题"));
    m_month->setSpecialValueText(tr("任何时间解锁"));
    m_month->setAccessibleName(tr("到这个月已解锁"));
    m_month->setToolTip(tr("只列出两个类型到这个月都已解锁的组合；跟随游戏日期"));
    m_market->setAccessibleName(tr("目标群体"));
    m_rating->setAccessibleName(tr("最高年龄分级"));
    m_rating->setToolTip(tr("年龄分级是游戏自己给主题的分级，从最温和的 M1 到最严格的 M5；"
                            "没有分级的主题总会列出"));
    FillChoices();
    m_text->setAccessibleName(tr("筛选文字"));
    m_text->setAccessibleDescription(tr("只列出类型名称、代码或主题中含有这段文字的组合"));
    m_main->setAccessibleName(tr("筛选主类型"));
    m_min->setAccessibleName(tr("最少共同主题数"));
}

void TfrmCombos::FillChoices()
{
    const int market = std::max(m_market->currentIndex(), 0);
    const int rating = std::max(m_rating->currentIndex(), 0);
    m_market->clear();
    m_market->addItem(tr("任何目标群体"), QString());
    for (const QString &word : GameMarkets())
        m_market->addItem(MarketName(word), word);
    m_rating->clear();
    m_rating->addItem(tr("任何年龄分级"), 0);
    for (int r = 1; r <= 5; ++r)
        m_rating->addItem(tr("最高 M%1").arg(r), r);
    m_market->setCurrentIndex(market);
    m_rating->setCurrentIndex(rating);
}
