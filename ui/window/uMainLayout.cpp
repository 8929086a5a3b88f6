// The main window: how its controls are laid out and ordered.

#include "uMain.h"

#include "CommaList.h"
#include "Controls.h"
#include "DesignPanelBox.h"
#include "ErrorDisplay.h"
#include "FirstRunGuide.h"
#include "ImportFlow.h"
#include "KeyboardWays.h"
#include "Language.h"
#include "MainMenu.h"
#include "Matching.h"
#include "OutputArea.h"
#include "Scheme.h"
#include "ScreenFit.h"
#include "StatusLine.h"
#include "TableCommands.h"
#include "TableSession.h"
#include "TableWording.h"
#include "TopicSelector.h"
#include "Translated.h"
#include "uAbout.h"
#include "uCombos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The output areas' words while they are empty: before an answer, and for an
// answer that holds nothing.
constexpr const char *kCommonTopicsPlaceholder =
    QT_TRANSLATE_NOOP("TfrmMain", "选择主类型和子类型后，这里列出它们共同的主题");
constexpr const char *kNoCommonTopics = QT_TRANSLATE_NOOP("TfrmMain", "这两个类型没有共同的主题");
constexpr const char *kResultsPlaceholder =
    QT_TRANSLATE_NOOP("TfrmMain", "输入主题后按“查找”，这里列出合适的类型；选择主类型和主题后按"
                                  "“匹配”，这里列出子类型与副主题");
constexpr const char *kNoMatch = QT_TRANSLATE_NOOP("TfrmMain", "没有可以与这个主题搭配的子类型");
constexpr int kTypesColumnWidth = 405;
constexpr int kLowerGroupHeight = 250;

TOutputArea *OutputArea(const QString &name, QWidget *parent)
{
    return Named(new TOutputArea(parent), name);
}

// `fields`: each field with its caption's source text.
QHBoxLayout *LabelledRow(QWidget *parent,
                         std::initializer_list<std::pair<const char *, QWidget *>> fields)
{
    auto *row = new QHBoxLayout;
    for (const auto &[caption, field] : fields) {
        auto *label = new QLabel(parent);
        label->setBuddy(field); // Alt and the marked letter, where a language marks one
        Translated(label, [label, caption] { label->setText(TfrmMain::tr(caption)); });
        row->addWidget(label);
        row->addWidget(field, 1);
    }
    return row;
}

} // namespace

QWidget *TfrmMain::BuildTypesColumn(QWidget *parent)
{
    auto *group = Named(new QGroupBox(parent), u"grpTypes"_s);
    Translated(group, [group] { group->setTitle(tr("类型与主题")); });
    group->setMinimumWidth(kTypesColumnWidth);
    auto *layout = new QVBoxLayout(group);

    m_mainGenre = GenreSelector(u"cbbType"_s, group);
    m_subGenre = GenreSelector(u"cbbSubType"_s, group);
    layout->addLayout(LabelledRow(
        group, {{QT_TR_NOOP("主类型"), m_mainGenre}, {QT_TR_NOOP("子类型"), m_subGenre}}));

    auto *upper = Named(new QGroupBox(group), u"grpCommon"_s);
    m_commonTopics = OutputArea(u"mmoGenres"_s, upper);
    (new QVBoxLayout(upper))->addWidget(m_commonTopics);
    layout->addWidget(upper, 1);

    m_matchGenre = GenreSelector(u"cbbType1"_s, group);
    m_topics = Named(new TTopicSelector(group), u"cbbGenres"_s);
    m_topics->setMaxVisibleItems(16);
    m_topics->setMinimumContentsLength(6); // its size: ShortSelectorSize
    layout->addLayout(
        LabelledRow(group, {{QT_TR_NOOP("主类型"), m_matchGenre}, {QT_TR_NOOP("主题"), m_topics}}));

    auto *lower = Named(new QGroupBox(group), u"grpMatch"_s);
    // Each area titled by the question it answers.
    Translated(upper, [upper] { upper->setTitle(tr("共同主题")); });
    Translated(lower, [lower] { lower->setTitle(tr("查找与匹配的结果")); });
    // 250 high at first; as the window grows, both areas grow alike.
    lower->setMinimumHeight(kLowerGroupHeight);
    auto *lowerLayout = new QVBoxLayout(lower);
    m_findButton = Named(new QPushButton(lower), u"btn1"_s);
    m_matchButton = Named(new QPushButton(lower), u"btnMate"_s);
    Translated(m_findButton, [this] { m_findButton->setText(tr("查找")); });
    Translated(m_matchButton, [this] { m_matchButton->setText(tr("匹配")); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_findButton);
    buttons->addWidget(m_matchButton);
    lowerLayout->addLayout(buttons);
    m_results = OutputArea(u"mmoText"_s, lower);
    lowerLayout->addWidget(m_results, 1);
    for (QPushButton *button : {m_findButton, m_matchButton})
        PressOnEnter(button);
    layout->addWidget(lower, 1);

    // A selection event is the user's: activated, never a change made from code.
    ConnectGuarded(m_mainGenre, &QComboBox::activated, this, &TfrmMain::cbbTypeChange);
    ConnectGuarded(m_subGenre, &QComboBox::activated, this, &TfrmMain::cbbSubTypeChange);
    ConnectGuarded(m_matchGenre, &QComboBox::activated, this, &TfrmMain::cbbType1Change);
    ConnectGuarded(m_findButton, &QPushButton::clicked, this, &TfrmMain::btn1Click);
    // Enter in the topic box looks the topic up, as the find button does.
    ConnectGuarded(m_topics->lineEdit(), &QLineEdit::returnPressed, this, &TfrmMain::btn1Click);
    ConnectGuarded(m_matchButton, &QPushButton::clicked, this, &TfrmMain::btnMateClick);
    // After each answer: the choices it was asked with are kept for the table.
    for (QComboBox *selector : {m_mainGenre, m_subGenre})
        ConnectGuarded(selector, &QComboBox::activated, this, &TfrmMain::NoteChoices);
    for (QPushButton *button : {m_findButton, m_matchButton})
        ConnectGuarded(button, &QPushButton::clicked, this, &TfrmMain::NoteChoices);
    ConnectGuarded(m_topics->lineEdit(), &QLineEdit::returnPressed, this, &TfrmMain::NoteChoices);
    return group;
}

void TfrmMain::WidenForNames()
{
    int wider = WidthForNames(kClientSize.width());
    if (wider == kClientSize.width())
        return;
    const QScreen *screen = this->screen();
    const QMargins frame = WindowFrame(*this);
    if (screen)
        wider = std::min(wider, screen->availableGeometry().width() - frame.left() - frame.right());
    if (wider <= width())
        return;
    resize(wider, height());
    // A window that grows on screen grows into it, not past its right edge.
    if (screen && isVisible())
        MoveInside(*this, screen->availableGeometry());
}

// The second game's design group is taller than the first's: the window grows
// to show the whole of its content where the screen has room, and scrolls only
// where it has not.
void TfrmMain::GrowToFit()
{
    const auto *scroll = qobject_cast<const QScrollArea *>(centralWidget());
    const QScreen *screen = this->screen();
    if (!scroll || !scroll->widget() || !screen)
        return;
    const QSize needed = scroll->widget()->sizeHint();
    const int chrome = height() - scroll->height(); // the menu bar and the status line
    // Less a pixel, which a scale such as 150% may add in rounding the frame.
    const QSize available =
        screen->availableGeometry().size().shrunkBy(WindowFrame(*this)) - QSize(1, 1);
    const QSize grown(std::min(std::max(width(), needed.width()), available.width()),
                      std::min(std::max(height(), needed.height() + chrome), available.height()));
    if (grown == size())
        return;
    resize(grown);
    // A window that grows on screen grows into it, not past its edges.
    if (isVisible())
        MoveInside(*this, screen->availableGeometry());
}

// What each area says while it is empty: what it will show, until it shows an
// answer; then that the answer holds nothing.
void TfrmMain::ShowPlaceholders()
{
    m_commonTopics->setPlaceholderText(
        tr(m_commonAnswered ? kNoCommonTopics : kCommonTopicsPlaceholder));
    m_results->setPlaceholderText(tr(m_matchAnswered ? kNoMatch : kResultsPlaceholder));
}

// What a screen reader says of each control: both main genre selectors and both
// answer areas sit under captions that repeat, so each is named for its question.
void TfrmMain::NameForScreenReaders()
{
    const auto name = [](QWidget *control, const QString &text, const QString &description) {
        control->setAccessibleName(text);
        control->setAccessibleDescription(description);
    };
    name(m_mainGenre, tr("主类型（共同主题）"), tr("与子类型一起查询两者共同的主题"));
    name(m_subGenre, tr("子类型（共同主题）"), tr("与主类型一起查询两者共同的主题"));
    name(m_commonTopics, tr("共同主题"), tr("主类型与子类型共同的主题"));
    name(m_matchGenre, tr("主类型（匹配）"), tr("与主题一起查询可搭配的子类型与副主题"));
    name(m_topics, tr("主题"), tr("输入或选择主题；按回车或“查找”列出合适的类型"));
    // The box typed into is an object of its own for a screen reader.
    name(m_topics->lineEdit(), m_topics->accessibleName(), m_topics->accessibleDescription());
    name(m_findButton, tr("查找"), tr("列出适合这个主题的类型"));
    name(m_matchButton, tr("匹配"), tr("列出与主类型和主题搭配的子类型与副主题"));
    name(m_results, tr("查找与匹配的结果"), tr("合适的类型，或可搭配的子类型与副主题"));
}

// Reading order: the left column from top to bottom, then the design panel's
// selector. What only shows a value (labels, sliders, read-only boxes) is left out.
void TfrmMain::SetTabOrder()
{
    const QWidget *chain[] = {m_mainGenre,   m_subGenre, m_commonTopics,
                              m_matchGenre,  m_topics,   m_findButton,
                              m_matchButton, m_results,  m_design->GenreSelector()};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget *>(chain[i - 1]), const_cast<QWidget *>(chain[i]));
}
