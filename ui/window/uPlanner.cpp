/*
 * Shows the features, platforms and plan text that fit a choice of genres and topics in the
 * session's table. A change of table refills the four selectors and then works out all three tabs
 * again, while a user's pick in a selector only does the second step. Selectors carry the table's
 * own names as item data, so a choice can survive a refill or a change of language. The tabs keep
 * no results of their own: each is rebuilt from the table and the selectors' current state. A
 * session has to be followed before any tab can be worked out.
 */
#include "uPlanner.h"

#include "CommaList.h"
#include "Controls.h"
#include "ErrorDisplay.h"
#include "Language.h"
#include "Planner.h"
#include "TableSession.h"
#include "TopicNames.h"
#include "Translated.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The game's categories of gameplay features, by the number its files give them.
QString FeatureKindName(const QString &kind)
{
    // Holds the source strings only; the translation is looked up on each call, so the name
    // follows the current language. A number missing here, such as "2", comes out as the general
    // text with that number in it.
    static const std::map<QString, const char *> kNames{
        {u"0"_s, QT_TRANSLATE_NOOP("TfrmPlanner", "画面")},
        {u"1"_s, QT_TRANSLATE_NOOP("TfrmPlanner", "音效")},
        {u"3"_s, QT_TRANSLATE_NOOP("TfrmPlanner", "世界")},
        {u"4"_s, QT_TRANSLATE_NOOP("TfrmPlanner", "玩法")},
        {u"5"_s, QT_TRANSLATE_NOOP("TfrmPlanner", "操控")},
        {u"6"_s, QT_TRANSLATE_NOOP("TfrmPlanner", "多人")}};
    const auto found = kNames.find(kind);
    return found != kNames.end() ? QCoreApplication::translate("TfrmPlanner", found->second)
                                 : QCoreApplication::translate("TfrmPlanner", "类别 %1").arg(kind);
}

// The kinds of platforms, by the number the game's files give them.
QString PlatformKindName(const QString &kind)
{
    static const char *const kNames[] = {
        QT_TRANSLATE_NOOP("TfrmPlanner", "电脑"), QT_TRANSLATE_NOOP("TfrmPlanner", "主机"),
        QT_TRANSLATE_NOOP("TfrmPlanner", "掌机"), QT_TRANSLATE_NOOP("TfrmPlanner", "手机"),
        QT_TRANSLATE_NOOP("TfrmPlanner", "街机")};
    bool number = false;
    const int k = kind.toInt(&number);
    // Kinds count from 0, so "0" gives the first name and "4" the last. Text that is no number, or
    // a number outside the array such as "7", is shown as it stands.
    return number && k >= 0 && k < static_cast<int>(std::size(kNames))
               ? QCoreApplication::translate("TfrmPlanner", kNames[k])
               : kind;
}

QString FitName(TFeatureFit fit)
{
    switch (fit) {
    case TFeatureFit::Good:
        return QCoreApplication::translate("TfrmPlanner", "好");
    case TFeatureFit::Bad:
        return QCoreApplication::translate("TfrmPlanner", "坏");
    case TFeatureFit::Mixed:
        break;
    }
    return QCoreApplication::translate("TfrmPlanner", "有好有坏");
}

// The code (or the table's topic name) chosen in a selector whose first item is
// none; empty where that is chosen.
QString ChosenData(const QComboBox *selector)
{
    // Index 0 is the none item and -1 an empty selector, so both give an empty string. The main
    // genre's selector has no none item and must not be read through here, or its first genre
    // would count as unchosen.
    return selector->currentIndex() > 0 ? selector->currentData().toString() : QString();
}

// Fills a selector with a first item that is none, then `items` (shown text,
// data), and chooses again the item of the data chosen before.
void Refill(QComboBox *selector, const QList<std::pair<QString, QString>> &items, bool withNone)
{
    // Read before clear(), which drops the items and their data with them.
    const QString chosen = selector->currentData().toString();
    selector->clear();
    if (withNone)
        selector->addItem(QCoreApplication::translate("TfrmPlanner", "（无）"), QString());
    for (const auto &[shown, data] : items)
        selector->addItem(shown, data);
    const int again = chosen.isEmpty() ? -1 : selector->findData(chosen);
    // Falls back to the first item when the earlier choice is gone from the list or was none. For
    // a selector without a none item that means its first entry; an empty list stays without a
    // choice.
    selector->setCurrentIndex(again >= 0 ? again : 0);
}

} // namespace

TfrmPlanner::TfrmPlanner(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"frmPlanner"_s);
    auto *layout = new QVBoxLayout(this);
    m_date = Named(new QLabel(this), u"lblPlanDate"_s);
    layout->addWidget(m_date);
    // Needs the layout made above, and its place between the date label and the tabs sets the
    // order from top to bottom.
    BuildChoices();
    m_tabs = Named(new QTabWidget(this), u"tabPlan"_s);
    m_features = Named(new QTreeWidget(this), u"trePlanFeatures"_s);
    m_features->setColumnCount(3);
    m_features->setRootIsDecorated(true);
    m_platforms = Named(new QTableWidget(this), u"tblPlanPlatforms"_s);
    m_platforms->setColumnCount(6);
    m_platforms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_platforms->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_platforms->verticalHeader()->hide();
    m_platforms->horizontalHeader()->setStretchLastSection(true);
    auto *cardPage = new QWidget(this);
    auto *card = new QVBoxLayout(cardPage);
    m_card = Named(new QPlainTextEdit(cardPage), u"edtPlanCard"_s);
    m_card->setReadOnly(true);
    card->addWidget(m_card);
    m_copy = Named(new QPushButton(cardPage), u"btnPlanCopy"_s);
    card->addWidget(m_copy, 0, Qt::AlignRight);
    m_tabs->addTab(m_features, QString());
    m_tabs->addTab(m_platforms, QString());
    m_tabs->addTab(cardPage, QString());
    layout->addWidget(m_tabs, 1);

    // Every fixed text is set in this one function, which is why the tabs are added with empty
    // titles. It ends with TableChanged because the selectors, lists and card hold translated
    // names too; without a session that call does nothing.
    Translated(this, [this] {
        setWindowTitle(tr("游戏计划"));
        m_tabs->setTabText(0, tr("玩法特性"));
        m_tabs->setTabText(1, tr("平台"));
        m_tabs->setTabText(2, tr("计划"));
        m_features->setHeaderLabels({tr("玩法特性"), tr("对所选类型"), tr("可以研究")});
        m_platforms->setHorizontalHeaderLabels(
            {tr("平台"), tr("种类"), tr("厂商"), tr("上市"), tr("停售"), tr("销量")});
        m_copy->setText(tr("复制计划"));
        m_features->setAccessibleName(tr("对所选类型好和坏的玩法特性"));
        m_platforms->setAccessibleName(tr("在游戏日期在售的平台"));
        m_card->setAccessibleName(tr("游戏计划"));
        m_copy->setAccessibleName(tr("复制计划"));
        TableChanged();
    });
    ConnectGuarded(m_copy, &QPushButton::clicked, this,
                   [this] { QApplication::clipboard()->setText(m_card->toPlainText()); });
    QSize size(720, 520);
    // Keeps the window within the screen with a margin: 640 by 480 available gives 620 by 420,
    // while a large screen leaves 720 by 520.
    if (const QScreen *shown = parent ? parent->screen() : screen())
        size = size.boundedTo(shown->availableGeometry().size() - QSize(20, 60));
    resize(size);
}

void TfrmPlanner::BuildChoices()
{
    auto *form = new QFormLayout;
    m_main = Named(new QComboBox(this), u"cbbPlanMain"_s);
    m_sub = Named(new QComboBox(this), u"cbbPlanSub"_s);
    m_topic = Named(new QComboBox(this), u"cbbPlanTopic"_s);
    m_subtopic = Named(new QComboBox(this), u"cbbPlanSubtopic"_s);
    const std::pair<QComboBox *, const char *> rows[] = {
        {m_main, QT_TRANSLATE_NOOP("TfrmPlanner", "主类型（计划）")},
        {m_sub, QT_TRANSLATE_NOOP("TfrmPlanner", "子类型（计划）")},
        {m_topic, QT_TRANSLATE_NOOP("TfrmPlanner", "主题（计划）")},
        {m_subtopic, QT_TRANSLATE_NOOP("TfrmPlanner", "副主题（计划）")}};
    for (const auto &[selector, name] : rows) {
        selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The caption shows the words before the bracket; a screen reader says them whole.
        const char *caption = name;
        // The functions below capture the pointer, not the array, which is gone once this method
        // returns; the string literals it points to last as long as the program.
        QLabel *label = CaptionFor(
            selector,
            [caption] {
                const QString whole = QCoreApplication::translate("TfrmPlanner", caption);
                // Looks for both the full-width and the plain bracket, as a translation may use
                // either. "主类型（计划）" has it at 3 and is cut to "主类型"; with no bracket, or one at
                // the very start, the whole text stays.
                const qsizetype bracket = whole.indexOf(QRegularExpression(u"[（(]"_s));
                return bracket > 0 ? whole.first(bracket).trimmed() : whole;
            },
            this);
        form->addRow(label, selector);
        Translated(selector, [selector, caption] {
            selector->setAccessibleName(QCoreApplication::translate("TfrmPlanner", caption));
        });
        // activated comes only from a user's pick, not from setCurrentIndex, so refilling the
        // selectors doesn't set off an answer for each half-filled one.
        ConnectGuarded(selector, &QComboBox::activated, this, &TfrmPlanner::Answer);
    }
    // The cast relies on the constructor having installed a QVBoxLayout on this window.
    static_cast<QVBoxLayout *>(layout())->addLayout(form);
}

void TfrmPlanner::Follow(TTableSession &session)
{
    // Set before TableChanged, which returns at once while this is null. Only the address is kept,
    // so the session must live as long as this window uses it.
    m_session = &session;
    ConnectGuarded(&session, &TTableSession::TableChanged, this, &TfrmPlanner::TableChanged);
    TableChanged();
}

void TfrmPlanner::Open(const QString &main)
{
    // An empty code leaves the choices and tabs as they are. With a code, Follow must have been
    // called first, since Answer reads the session's table.
    if (!main.isEmpty()) {
        const int at = m_main->findData(main);
        if (at >= 0)
            m_main->setCurrentIndex(at);
        // Called by hand because setting the index in code doesn't emit activated. A code that
        // isn't in the list keeps the present genre.
        Answer();
    }
    show();
    raise();
    activateWindow();
}

std::optional<TMonth> TfrmPlanner::GameDate() const
{
    // Empty both without a session and when the table's date can't be read as a month; callers
    // then show everything, unfiltered by date.
    return m_session ? ReadMonth(m_session->Table().GameDate) : std::nullopt;
}

void TfrmPlanner::TableChanged()
{
    if (!m_session)
        return;
    const std::optional<TMonth> date = GameDate();
    m_date->setText(date
                        ? tr("游戏日期：%1（在主窗口的游戏设置中更改）").arg(date->Text())
                        : tr("游戏日期未设定：列出全部玩法特性和平台（在主窗口的游戏设置中设定）"));
    // The selectors come first, as Answer reads the choices from them.
    ShowChoices();
    Answer();
}

void TfrmPlanner::ShowChoices()
{
    const TGameConfig &table = m_session->Table();
    const TGenreNaming naming = WindowLanguage().Naming();
    QList<std::pair<QString, QString>> genres;
    for (const TGameGenresData &genre : table.GameGenres)
        genres.append({ShownGenreName(genre, naming), genre.GenresName});
    // Genres go in by table order with no none item, so an index in this selector is also the
    // genre's index in the table; ShowPlan depends on that. The sub-genre list is the same one
    // moved down by one.
    Refill(m_main, genres, false);
    Refill(m_sub, genres, true);
    const TTopicNames names(table);
    QList<std::pair<QString, QString>> topics;
    for (const QString &topic : SplitCommaList(table.ThemesName))
        topics.append({names.Shown(topic, naming), topic});
    Refill(m_topic, topics, true);
    Refill(m_subtopic, topics, true);
}

void TfrmPlanner::Answer()
{
    ShowFeatures();
    ShowPlatforms();
    ShowPlan();
}

void TfrmPlanner::ShowFeatures()
{
    m_features->clear();
    // Empty when the table has no genres; the tree then stays cleared.
    const QString main = m_main->currentData().toString();
    if (main.isEmpty())
        return;
    const std::optional<TMonth> date = GameDate();
    std::map<int, QTreeWidgetItem *> kinds; // by the kind's number, in its order
    for (const TFittingFeature &f : FittingFeatures(m_session->Table(), main, ChosenData(m_sub))) {
        bool number = false;
        const int kind = f.feature->Kind.toInt(&number);
        // A kind met for the first time gets a null entry, which the next step turns into a group.
        // Kinds that aren't numbers share the key -1 and so one group, titled after the first of
        // them. Groups are added as they are met: kinds 4, 0, 4 give group 4, then group 0.
        QTreeWidgetItem *&group = kinds[number ? kind : -1];
        if (!group) {
            group = new QTreeWidgetItem(m_features, {FeatureKindName(f.feature->Kind)});
            // Takes effect only on an item already in a tree, which the constructor call above has
            // seen to.
            group->setFirstColumnSpanned(true);
        }
        auto *item =
            new QTreeWidgetItem(group, {ShownItemName(*f.feature, WindowLanguage().Naming()),
                                        FitName(f.fit), f.feature->Unlock});
        // Mixed features are coloured as well as bad ones.
        if (f.fit != TFeatureFit::Good)
            item->setForeground(1, WarningColor());
        // Not yet researchable at the game's date: there, but greyed.
        if (date && !FeatureOutBy(*f.feature, *date)) {
            item->setDisabled(true);
            item->setToolTip(0, tr("在游戏日期还不能研究"));
        }
    }
    m_features->expandAll();
    m_features->resizeColumnToContents(0);
}

void TfrmPlanner::ShowPlatforms()
{
    const TGameConfig &table = m_session->Table();
    const std::optional<TMonth> date = GameDate();
    QList<const TGamePlatform *> shown;
    if (date) {
        shown = PlatformsOnSale(table, *date);
    } else {
        // These point into the session's table and are used only within this call, before the
        // table can change.
        for (const TGamePlatform &platform : table.Platforms)
            shown.append(&platform);
    }
    // With sorting on, setting a cell in the sorted column could move its row at once, and the
    // remaining cells would land in another platform's row.
    m_platforms->setSortingEnabled(false);
    m_platforms->setRowCount(static_cast<int>(shown.size()));
    for (int row = 0; row < shown.size(); ++row) {
        const TGamePlatform &p = *shown[row];
        const QString cells[] = {ShownItemName(p, WindowLanguage().Naming()),
                                 PlatformKindName(p.Kind), p.Maker, p.Released, p.Ended};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            m_platforms->setItem(row, column, new QTableWidgetItem(cells[column]));
        auto *units = new QTableWidgetItem;
        // Stored as a number, 9 sorts before 10, where text would put "10" first. Units that can't
        // be read as a number show as 0.
        units->setData(Qt::DisplayRole, p.Units.toLongLong()); // sorted as numbers
        m_platforms->setItem(row, 5, units);
    }
    m_platforms->setSortingEnabled(true);
    m_platforms->resizeColumnsToContents();
}

void TfrmPlanner::ShowPlan()
{
    const TGameConfig &table = m_session->Table();
    const qsizetype main = m_main->currentIndex();
    if (main < 0) {
        m_card->clear();
        return;
    }
    // The none item takes index 0 in the sub-genre selector, so one is taken off: 0 becomes -1 for
    // no sub-genre, and 3 becomes genre 2 of the table.
    const TPlanChoice choice{main, m_sub->currentIndex() - 1, ChosenData(m_topic),
                             ChosenData(m_subtopic), GameDate()};
    m_card->setPlainText(PlanCardText(table, MakePlan(table, choice), WindowLanguage().Naming()));
}
