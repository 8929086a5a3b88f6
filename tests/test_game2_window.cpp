// The main window on a table of the second game: the import that makes it, the
// design group that shows that game's design, and the overview's year filter.

#include "FirstRunGuide.h"
#include "Game2DesignPanel.h"
#include "ImportWording.h"
#include "Language.h"
#include "OutputArea.h"
#include "StatusLine.h"
#include "TableSession.h"
#include "Translated.h"
#include "uCombos.h"
#include "WidgetSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kGenres = "\xEF\xBB\xBF[ID]0\r\n[NAME EN]Skill Game\r\n[NAME CH]技巧\r\n"
                                "[DATE]JAN 1976\r\n[TGROUP]<KID><ALL>\r\n[GENRE COMB]<5>\r\n"
                                "[FOCUS0]1\r\n[FOCUS1]2\r\n[FOCUS2]3\r\n[FOCUS3]4\r\n[FOCUS4]5\r\n"
                                "[FOCUS5]6\r\n[FOCUS6]7\r\n[FOCUS7]8\r\n[ALIGN0]1\r\n[ALIGN1]2\r\n"
                                "[ALIGN2]3\r\n[GAMEPLAY]40\r\n[GRAPHIC]30\r\n[SOUND]20\r\n"
                                "[CONTROL]10\r\n\r\n"
                                "[ID]5\r\n[NAME EN]Action\r\n[NAME CH]动作\r\n[DATE]AUG 1979\r\n"
                                "[TGROUP]<TEEN><ADULT>\r\n[GENRE COMB]<0>\r\n"
                                "[FOCUS0]3\r\n[FOCUS1]2\r\n[FOCUS2]7\r\n[FOCUS3]6\r\n[FOCUS4]4\r\n"
                                "[FOCUS5]4\r\n[FOCUS6]10\r\n[FOCUS7]4\r\n[ALIGN0]5\r\n[ALIGN1]7\r\n"
                                "[ALIGN2]9\r\n[GAMEPLAY]10\r\n[GRAPHIC]40\r\n[SOUND]30\r\n"
                                "[CONTROL]20\r\n\r\n[EOF]\r\n";

class Game2WindowTest : public TWindowTest {
protected:
    void SetUp() override
    {
        m_game =
            MakeGame2Folder(m_dir.filePath(u"game2"_s), kGenres,
                            {{u"EN"_s, "\xEF\xBB\xBFMartial Arts <0><5><M3>\r\nPirates <5>\r\n"},
                             {u"CH"_s, "\xEF\xBB\xBF武术\r\n海盗\r\n"}});
        ASSERT_TRUE(ShowWindow(QByteArray()).empty()); // a first run's table
    }

    // Answers each box with `answer`, or, where it has one, its button named `named`.
    std::vector<SeenBox> Import(QMessageBox::StandardButton answer = QMessageBox::Yes,
                                const QString &named = {})
    {
        std::vector<SeenBox> boxes;
        AnsweringModals([&] { Get<QAction>(u"mniLoadGFile"_s)->trigger(); },
                        [&](QWidget *modal) {
                            auto *box = qobject_cast<QMessageBox *>(modal);
                            QAbstractButton *button = box && !named.isEmpty()
                                                          ? box->findChild<QAbstractButton *>(named)
                                                          : nullptr;
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                // Typed, as the dialog offers the game chosen last.
                                dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(m_game);
                                static_cast<QDialog *>(dialog)->accept();
                            } else if (button) {
                                boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                                                 box->informativeText(), box->detailedText()});
                                button->click();
                            } else {
                                boxes.push_back(AnswerBox(modal, answer));
                            }
                        });
        return boxes;
    }

    QString m_game;
};

TEST_F(Game2WindowTest, TheImportMakesATableOfTheSecondGameThatTheDesignGroupShows)
{
    const std::vector<SeenBox> boxes = Import();
    ASSERT_EQ(boxes.size(), 1u) << "a first run's table is no other game's: nothing to ask";
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].informative.section(u'\n', 0, 0),
              u"共 2 个主题：新增 2 个，移除 0 个，0 个类型的主题有变化。类型表中新增 2 个类型。"_s)
        << "the genres the import added are counted";
    EXPECT_EQ(m_window->GameConfig().GenresName, u"0,5"_s);

    auto *panel = m_window->findChild<TGame2DesignPanel *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->y(), Get(u"cbb1"_s)->geometry().bottom())
        << "below the design group's genre selector";
    EXPECT_FALSE(Get<QSlider>(u"trckbr1"_s)->isVisible()) << "the first game's sliders are not";

    AnsweringBoxes([&] { Choose(Get(u"cbbType"_s), 1); });
    const int focus[] = {3, 2, 7, 6, 4, 4, 10, 4};
    for (int k = 0; k < TGame2DesignPanel::kFocus; ++k)
        EXPECT_EQ(panel->Focus(k)->value(), focus[k]) << k;
    EXPECT_EQ(panel->Align(2)->value(), 9);
    EXPECT_EQ(panel->Priority(1)->text(), u"40%"_s);
    EXPECT_EQ(panel->Unlock()->text(), u"1979-08"_s);
    EXPECT_EQ(Get(u"cbbSubType"_s)->itemText(0), u"技巧"_s);

    // Find names the topic with its age rating.
    Get(u"cbbGenres"_s)->setEditText(u"武术"_s);
    Get<QPushButton>(u"btn1"_s)->click();
    EXPECT_EQ(m_window->statusBar()->findChild<QLabel *>(u"lblStatus"_s)->text(),
              u"合适的类型：武术 (M3)（2 个）"_s);

    // The starter table is the first game's, and the window says so.
    const std::vector<SeenBox> told =
        AnsweringBoxes([&] { Get<QAction>(u"mniStandardGenres"_s)->trigger(); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text,
              u"标准类型资料是第一代游戏的，不能填入第二代游戏（MadGamesTycoon 2）的类型表"_s);
}

TEST_F(Game2WindowTest, ATableOfTheOtherGameIsReplacedOnlyWhenThePlayerSaysSo)
{
    Import();
    const QByteArray second = ReadBytes(Ini());
    const QString firstGame = MakeGameFolder(m_dir.filePath(u"game1"_s), "<SKI>\n", "忍者\n");
    m_game = firstGame;

    std::vector<SeenBox> boxes = Import(QMessageBox::No);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question) << boxes[0].text.toStdString();
    EXPECT_TRUE(
        boxes[0].text.startsWith(u"类型表中是第二代游戏（MadGamesTycoon 2）的资料，而所选的是"
                                 u"第一代游戏（MadGamesTycoon）的游戏程序"_s))
        << "which game's table it is, and which game's import: " << boxes[0].text.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), second);

    boxes = Import(QMessageBox::Yes);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].icon, QMessageBox::Information);
    EXPECT_EQ(GameOf(m_window->GameConfig()), TGame::First);
    EXPECT_TRUE(Get<QSlider>(u"trckbr1"_s)->isVisible());
    EXPECT_FALSE(m_window->findChild<TGame2DesignPanel *>()->isVisible());
}

TEST_F(Game2WindowTest, TheOverviewKeepsThePairingsUnlockedByTheMonthChosenAndFollowsTheGameDate)
{
    Import();
    Get<QAction>(u"mniCombos"_s)->trigger();
    auto *combos = m_window->findChild<TfrmCombos *>(u"frmCombos"_s);
    ASSERT_NE(combos, nullptr);
    auto *view = combos->findChild<QTableView *>(u"tblCombos"_s);
    auto *month = combos->findChild<QDateEdit *>(u"dteCombosMonth"_s);
    EXPECT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(view->model()->index(0, 3).data().toString(), u"武术 (M3)"_s);

    month->setDate(QDate(1979, 7, 1));
    EXPECT_EQ(view->model()->rowCount(), 0) << "Action unlocks in August 1979";
    month->setDate(QDate(1979, 8, 1));
    EXPECT_EQ(view->model()->rowCount(), 2);
    month->setDate(month->minimumDate());
    EXPECT_EQ(month->text(), u"任何时间解锁"_s);
    EXPECT_EQ(view->model()->rowCount(), 2);

    // The game's date, chosen in the main window, is the overview's month too.
    auto *date = Get<QDateEdit>(u"dteGameDate"_s);
    date->setDate(QDate(1979, 7, 1));
    EXPECT_TRUE(ReadBytes(Ini()).contains("\nGameDate=1979-07\n"));
    EXPECT_EQ(month->date(), QDate(1979, 7, 1));
    EXPECT_EQ(view->model()->rowCount(), 0);
    // The design panel says that Action is not yet unlocked then.
    auto *design = Get<QComboBox>(u"cbb1"_s);
    design->setCurrentIndex(design->findText(u"动作"_s));
    Q_EMIT design->activated(design->currentIndex());
    EXPECT_EQ(Get<QLabel>(u"lblUnlock"_s)->text(), u"1979-08（未解锁）"_s);
    date->setDate(QDate(1979, 8, 1));
    EXPECT_EQ(Get<QLabel>(u"lblUnlock"_s)->text(), u"1979-08"_s);
}

// A settings file with `edits` made, each a line as it stands and the line the
// player put in its place.
QByteArray Edited(QByteArray table, const std::vector<std::pair<QByteArray, QByteArray>> &edits)
{
    for (const auto &[from, to] : edits) {
        EXPECT_TRUE(table.contains(from)) << from.toStdString();
        table.replace(from, to);
    }
    return table;
}

const std::vector<std::pair<QByteArray, QByteArray>> kPlayersDesign = {
    {"Priorities=10,40,30,20\n", "Priorities=25,25,25,25\n"},
    {"Unlock=1979-08\n", "Unlock=1980-02\n"}};

TEST_F(Game2WindowTest, AReimportAsksBeforeReplacingValuesOfTheTable)
{
    Import();
    const QByteArray edited = Edited(ReadBytes(Ini()), kPlayersDesign);
    // The game gained a topic since: a change the import brings whatever the answer.
    MakeGame2Folder(m_dir.filePath(u"game2"_s), kGenres,
                    {{u"EN"_s, "\xEF\xBB\xBFMartial Arts <0><5><M3>\r\nPirates <5>\r\nZoo <0>\r\n"},
                     {u"CH"_s, "\xEF\xBB\xBF武术\r\n海盗\r\n动物园\r\n"}});
    const struct Case {
        const char *name;
        QString button;                // pressed in the question; none: cancelled
        QByteArray priorities, unlock; // the lines the file then holds; empty: none imported
    } cases[] = {
        {"keeping the table's values", u"btnKeepTableValues"_s, "Priorities=25,25,25,25\n",
         "Unlock=1980-02\n"},
        {"taking the game's values", u"btnTakeGameValues"_s, "Priorities=10,40,30,20\n",
         "Unlock=1979-08\n"},
        {"cancelling imports nothing", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ShowWindow(edited).empty());
        const std::vector<SeenBox> boxes =
            Import(c.button.isEmpty() ? QMessageBox::Cancel : QMessageBox::Ok, c.button);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
        EXPECT_EQ(boxes[0].text, u"类型表中这些字段的值与游戏中的不同，导入会用游戏的值替换它们：\n"
                                 "动作 开发重点：25,25,25,25 → 10,40,30,20\n"
                                 "动作 解锁时间：1980-02 → 1979-08"_s);
        const QByteArray file = ReadBytes(Ini());
        if (c.unlock.isEmpty()) {
            EXPECT_EQ(boxes.size(), 1u);
            EXPECT_EQ(file, edited);
            continue;
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].icon, QMessageBox::Information);
        EXPECT_TRUE(file.contains(c.priorities)) << file.toStdString();
        EXPECT_TRUE(file.contains(c.unlock)) << file.toStdString();
        EXPECT_TRUE(file.contains("ThemesName=武术,海盗,动物园\n")) << file.toStdString();
        EXPECT_EQ(m_window->GameConfig(), LoadedTable(Ini())) << "the window shows what it saved";
    }
}

TEST_F(Game2WindowTest, TheStartUpNoticeSaysWhatDiffersWithoutTheZeros)
{
    Import();
    const QByteArray imported = ReadBytes(Ini());
    const struct Case {
        const char *name;
        std::vector<std::pair<QByteArray, QByteArray>> edits;
        QString chinese, english;
    } cases[] = {
        {"two fields", kPlayersDesign,
         u"游戏中的资料与类型表不同（可能是游戏已更新，或类型表已修改）。重新导入将会改变 2 个字段。"_s,
         u"The game's data differ from the genre table (the game may have been updated, or "
         "the table edited). Importing again would change the table "
         "(fields changed: 2)."_s},
        {"a topic the game has more",
         {{"ThemesName=武术,海盗\n", "ThemesName=武术\n"}, {"Themes=武术,海盗\n", "Themes=武术\n"}},
         u"游戏中的资料与类型表不同（可能是游戏已更新，或类型表已修改）。重新导入后共 2 个主题：新增 1 个，1 个类型的主题有变化。"_s,
         u"The game's data differ from the genre table (the game may have been updated, or "
         "the table edited). Topics after importing again: 2 (added: 1, "
         "genres whose topics change: 1)."_s},
    };
    for (const Case &c : cases) {
        for (const QString &language : {u"zh_CN"_s, u"en"_s}) {
            SCOPED_TRACE(c.name + (u' ' + language).toStdString());
            const TWindowLanguageInUse inUse(language);
            ASSERT_TRUE(ShowWindow(Edited(imported, c.edits)).empty());
            m_window->LookForGameUpdate();
            EXPECT_EQ(m_window->findChild<TStatusLine *>()->Text(),
                      language == u"en" ? c.english : c.chinese);
            EXPECT_TRUE(Get<QPushButton>(u"btnImportAgain"_s)->isVisible());
        }
    }
}

TEST(ImportWording, TheQuestionListsTenFieldsAndSaysHowManyMore)
{
    const TGameConfig table =
        TTableFromText("[Config]\nGame=2\nGenresName=5,9\n[5]\nDisplayName=动作\n").config;
    TImportSummary summary;
    for (int month = 1; month <= 12; ++month)
        summary.fields.append({u"5"_s, u"Unlock"_s, u"1979-08"_s, u"1979-%1"_s.arg(month)});
    summary.fields.append({u"9"_s, u"Focus"_s, QString(), u"1,2,3,4,5,6,7,8"_s});
    const QStringList lines = FieldChangesText(summary, table).split(u'\n');
    ASSERT_EQ(lines.size(), 1 + kShownFieldChanges + 1);
    EXPECT_EQ(lines[1], u"动作 解锁时间：1979-08 → 1979-1"_s);
    EXPECT_EQ(lines.last(), u"还有 3 个字段。"_s);

    summary.fields = summary.fields.mid(12);
    EXPECT_EQ(FieldChangesText(summary, table).section(u'\n', 1),
              u"9 设计重点：（空） → 1,2,3,4,5,6,7,8"_s)
        << "a genre without a name by its code, an empty value said so";
}

// The starter table is the first game's: where the second game was found, the
// guide's one step is its import, which fills the whole table.
TEST_F(Game2WindowTest, TheFirstRunGuideForTheSecondGameOnlyImports)
{
    QStringList imported;
    TFirstRunSteps steps{[] { return true; },
                         [&](const QString &game) {
                             imported.append(game);
                             return true;
                         },
                         [] { return true; }};
    TFirstRunGuide guide(std::move(steps), m_game, m_window.get());
    guide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
    EXPECT_FALSE(guide.findChild<QPushButton *>(u"btnFillStandard"_s)->isVisible());
    auto *import = guide.findChild<QPushButton *>(u"btnImportFound"_s);
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(guide.focusWidget(), import);
    QTest::keyClick(import, Qt::Key_Return);
    EXPECT_EQ(imported, QStringList{m_game});
    EXPECT_FALSE(import->isEnabled()) << "the step is done";
}

// The guide is a view of the table: the starter step is offered for the first
// game's table and says so, and once an import has made the table the second
// game's, the guide's words are that game's and the starter step is gone.
TEST_F(Game2WindowTest, TheFirstRunGuideFollowsTheTable)
{
    TFirstRunGuide guide({}, u"/games/Mad Games Tycoon/MadGamesTycoon.exe"_s, m_window.get());
    guide.Follow(m_window->Session());
    guide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
    auto *fill = guide.findChild<QPushButton *>(u"btnFillStandard"_s);
    auto *intro = guide.findChild<QLabel *>(u"lblGuideIntro"_s);
    ASSERT_TRUE(fill && intro);
    EXPECT_TRUE(fill->isVisible());
    const QList<QLabel *> labels = guide.findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
        return label->isVisible() && label->text().contains(u"第一代游戏（MadGamesTycoon）"_s);
    })) << "the starter step says whose table it fills";

    m_window->Session().Import(m_game, {}, TOtherGame::Replace, TChangedFields::TakeGame);
    ASSERT_EQ(GameOf(m_window->GameConfig()), TGame::Second);
    EXPECT_FALSE(fill->isVisible());
    EXPECT_EQ(intro->text(),
              u"类型表里已有第二代游戏（MadGamesTycoon 2）的类型资料，可以开始查询了。"_s);
    EXPECT_EQ(guide.findChild<QLabel *>(u"lblGuideLater"_s)->text(),
              u"以后也可以在 文件 → 指定游戏 中再次导入。"_s);
}

} // namespace

namespace {

TEST_F(Game2WindowTest, ThePlannerListsFeaturesPlatformsAndThePlanAtTheGameDate)
{
    const QString data =
        QFileInfo(m_game).absolutePath() + u"/Mad Games Tycoon 2_Data/Extern/Text/DATA/"_s;
    WriteFileAt(data + u"GameplayFeatures.txt"_s,
                "[ID]0\n[TYP]4\n[NAME CH]存档\n[DATE]JAN 1976\n[GOOD]<0><5>\n\n"
                "[ID]1\n[TYP]6\n[NAME CH]分屏\n[DATE]OCT 1980\n[GOOD]<5>\n[BAD]<0>\n\n[EOF]\n");
    WriteFileAt(data + u"Platforms.txt"_s,
                "[ID]0\n[NAME CH]电脑甲\n[DATE]JAN 1976\n[TYP]0\n[UNITS]900\n[END]\n"
                "[ID]7\n[NAME CH]主机乙\n[DATE]MAR 1977\n[DATE END]JUN 1980\n[TYP]1\n"
                "[UNITS]5000\n[END]\n");
    Import();
    Get<QDateEdit>(u"dteGameDate"_s)->setDate(QDate(1980, 6, 1));
    Get<QAction>(u"mniPlanner"_s)->trigger();
    auto *planner = m_window->findChild<QWidget *>(u"frmPlanner"_s);
    ASSERT_NE(planner, nullptr);
    const auto choose = [&](const QString &name, const QString &text) {
        auto *selector = planner->findChild<QComboBox *>(name);
        selector->setCurrentIndex(selector->findText(text));
        Q_EMIT selector->activated(selector->currentIndex());
    };
    choose(u"cbbPlanMain"_s, u"技巧"_s);
    choose(u"cbbPlanSub"_s, u"动作"_s);
    choose(u"cbbPlanTopic"_s, u"海盗"_s);

    // By category, the feature good for one genre and bad for the other mixed,
    // and greyed where it cannot be researched yet.
    auto *features = planner->findChild<QTreeWidget *>(u"trePlanFeatures"_s);
    ASSERT_EQ(features->topLevelItemCount(), 2);
    const QTreeWidgetItem *multiplayer = features->topLevelItem(1);
    EXPECT_EQ(multiplayer->text(0), u"多人"_s);
    ASSERT_EQ(multiplayer->childCount(), 1);
    EXPECT_EQ(multiplayer->child(0)->text(0), u"分屏"_s);
    EXPECT_EQ(multiplayer->child(0)->text(1), u"有好有坏"_s);
    EXPECT_TRUE(multiplayer->child(0)->isDisabled());
    EXPECT_FALSE(features->topLevelItem(0)->child(0)->isDisabled());
    // The platforms on sale in June 1980, that month the last of one of them.
    auto *platforms = planner->findChild<QTableWidget *>(u"tblPlanPlatforms"_s);
    EXPECT_EQ(platforms->rowCount(), 2);
    // The plan, copied as the card shows it.
    const QString card = planner->findChild<QPlainTextEdit *>(u"edtPlanCard"_s)->toPlainText();
    EXPECT_TRUE(card.contains(u"子类型：动作（1979-08 解锁），是主类型的好搭配"_s))
        << card.toStdString();
    EXPECT_TRUE(card.contains(u"主题：海盗：主类型不适合，子类型适合"_s)) << card.toStdString();
    EXPECT_TRUE(card.contains(u"1980-06 在售的平台（销量多的在前）：主机乙、电脑甲"_s))
        << card.toStdString();
    planner->findChild<QPushButton *>(u"btnPlanCopy"_s)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), card);

    // A month later one platform is no longer sold.
    Get<QDateEdit>(u"dteGameDate"_s)->setDate(QDate(1980, 7, 1));
    EXPECT_EQ(platforms->rowCount(), 1);
}

} // namespace

namespace {

TEST_F(Game2WindowTest, TheEnglishWindowFindsAndShowsTopicsByTheirEnglishNames)
{
    Import();
    ApplyLanguage(u"en"_s);
    auto *topics = Get<QComboBox>(u"cbbGenres"_s);
    EXPECT_NE(topics->findText(u"Pirates"_s), -1);
    EXPECT_EQ(topics->findText(u"海盗"_s), -1);
    topics->setEditText(u"pirates"_s);
    Get<QPushButton>(u"btn1"_s)->click();
    EXPECT_TRUE(Get<TOutputArea>(u"mmoText"_s)->Text().endsWith(u"\nAction"_s))
        << Get<TOutputArea>(u"mmoText"_s)->Text().toStdString();
    // The design group is titled once, by its own title, in either language.
    const auto titles = [this] {
        QStringList shown;
        for (const QGroupBox *box : m_window->findChildren<QGroupBox *>()) {
            if (box->isVisibleTo(m_window.get()) && !box->title().isEmpty())
                shown.append(box->title());
        }
        return shown;
    };
    EXPECT_EQ(titles().count(u"Game design"_s), 1) << titles().join(u", ").toStdString();
    ApplyLanguage(kSourceLanguage.toString());
    EXPECT_NE(topics->findText(u"海盗"_s), -1);
    EXPECT_EQ(titles().count(u"游戏设置"_s), 1) << titles().join(u", ").toStdString();
}

} // namespace
