/*
 * Tests that the interface can change language while its windows are open, and that the choice
 * never leaks into the data. Most tests show the main window on a small table, call ApplyLanguage
 * or trigger a menu action, then read the texts back from the live widgets and compare them with
 * literal lists. Others import made-up game folders to see which language the topic names come in
 * and when the table records it. The language outlives a single window, so the fixture puts it
 * back after each test.
 */
#include "Language.h"
#include "Translated.h"
#include "uAbout.h"
#include "uGenres.h"
#include "uMain.h"
#include "WidgetSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// SKI has an English name, ARC none.
const QByteArray kLanguagesTable = "[Config]\nGenresName=SKI,ARC\nThemesName=Ninja,Space\n"
                                   "[SKI]\nFullName=Skill Game\nDisplayName=技巧\nCustomer=成人\n"
                                   "MinorGenres=ARC\nScheme=1,2,3,4,5,6,7,8,9\nThemes=Ninja,Space\n"
                                   "[ARC]\nDisplayName=街机\nCustomer=青少年\nMinorGenres=SKI\n"
                                   "Scheme=0,0,0,0,0,0,0,0,0\nThemes=Ninja\n";

// Every text a player reads in a window, in the order of its widgets: its
// title, the menus with their items, the captions, and what empty areas say.
void AddMenu(QMenu *menu, QStringList &texts)
{
    // Sent before anything is read, so that items which a menu builds or ticks on opening are in
    // their present state when the loop below collects them.
    Q_EMIT menu->aboutToShow(); // as a player opens it
    texts.append(u"menu "_s + menu->title());
    for (const QAction *action : menu->actions()) {
        // A submenu adds its own title and then its items at the place where it stands, so the
        // result is in depth-first order: the names-language menu and its one item appear between
        // two items of the file menu.
        if (action->menu())
            AddMenu(action->menu(), texts);
        else if (!action->isSeparator() && action->isVisible())
            texts.append(u"item "_s + action->text());
    }
}

QStringList TextsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    // Dialogs without a menu bar, such as the genre editor, skip this part. Where there is a bar,
    // each of its top-level actions must carry a menu, because AddMenu uses the pointer unchecked.
    if (const auto *menuBar = window->findChild<QMenuBar *>()) {
        for (const QAction *action : menuBar->actions())
            AddMenu(action->menu(), texts);
    }
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Visibility is asked relative to the window, so a widget counts when it would appear with
        // the window shown, even if the window itself is not on screen.
        if (!widget->isVisibleTo(window)) // the other game's design panel, say
            continue;
        if (const auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            texts.append(u"label "_s + label->text());
        else if (const auto *box = qobject_cast<QGroupBox *>(widget))
            texts.append(u"group "_s + box->title());
        else if (const auto *button = qobject_cast<QPushButton *>(widget))
            texts.append(u"button "_s + button->text());
        else if (const auto *area = qobject_cast<QPlainTextEdit *>(widget))
            texts.append(u"empty "_s + area->placeholderText());
        else if (const auto *selector = qobject_cast<QComboBox *>(widget)) {
            // All the choices are listed, not just the current one, and each is prefixed with the
            // object name: several selectors hold the same genres, and the prefix tells which one
            // failed to change.
            for (int i = 0; i < selector->count(); ++i)
                texts.append(selector->objectName() + u' ' + selector->itemText(i));
        }
    }
    return texts;
}

class LanguagesTest : public TWindowTest {
protected:
    void TearDown() override
    {
        // ApplyLanguage takes no window and its effect lasts beyond the test, so without this
        // reset a test that ends in English would change what the next one reads. The preferences
        // file is removed for the same reason: a remembered choice would otherwise carry over.
        ApplyLanguage(kSourceLanguage.toString());
        QFile::remove(PreferencesPath());
    }
};

bool HoldsChinese(const QString &text)
{
    // The range is the basic block of Chinese ideographs. Full-width punctuation and the ellipsis
    // lie outside it, so a text made up of those alone does not count as Chinese.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

TEST_F(LanguagesTest, TheWindowSpeaksEnglishAndChineseAgainAtOnce)
{
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    // As the window has always read, with no language chosen.
    const QStringList chinese{
        u"Ludomatch"_s,
        u"menu 文件"_s,
        u"item 指定游戏"_s,
        u"menu 主题名称的语言"_s,
        u"item 请先用“指定游戏”导入"_s,
        u"item 保存配置"_s,
        u"item 退出"_s,
        u"menu 编辑"_s,
        u"item 类型资料…"_s,
        u"item 填入标准类型资料"_s,
        u"item 检查资料"_s,
        u"item 打开配置文件所在文件夹"_s,
        u"menu 工具"_s,
        u"item 组合总览"_s,
        u"menu 帮助"_s,
        u"menu 语言 / Language"_s,
        u"item 中文"_s,
        u"item English"_s,
        u"item 关于"_s,
        u"group 类型与主题"_s,
        u"cbbType 技巧"_s,
        u"cbbType 街机"_s,
        u"label 主类型"_s,
        u"label 子类型"_s,
        u"group 共同主题"_s,
        u"empty 选择主类型和子类型后，这里列出它们共同的主题"_s,
        u"cbbType1 技巧"_s,
        u"cbbType1 街机"_s,
        u"cbbGenres Ninja"_s,
        u"cbbGenres Space"_s,
        u"label 主类型"_s,
        u"label 主题"_s,
        u"group 查找与匹配的结果"_s,
        u"button 查找"_s,
        u"button 匹配"_s,
        u"empty 输入主题后按“查找”，这里列出合适的类型；选择主类型和主题后按“匹配”，这里列出子类型"
        "与副主题"_s,
        u"group 游戏设置"_s,
        u"cbb1 技巧"_s,
        u"cbb1 街机"_s,
        u"label 主类型"_s,
        u"label 目标市场"_s,
        u"label 0"_s,
        u"label 游戏玩法"_s,
        u"label 画质"_s,
        u"label 0"_s,
        u"label 剧情"_s,
        u"label 游戏时长"_s,
        u"label 0"_s,
        u"label 气氛"_s,
        u"label 功能"_s,
        u"label 0"_s,
        u"label 游戏深度"_s,
        u"label 新手玩家"_s,
        u"label 0"_s,
        u"label 核心玩家"_s,
        u"label 休闲玩家"_s,
        u"label 画面"_s,
        u"label 音质"_s,
        u"label 技术"_s,
        u"label 游戏性"_s};
    EXPECT_EQ(TextsOf(m_window.get()), chinese);

    ApplyLanguage(u"en"_s);
    const QStringList english = TextsOf(m_window.get());
    for (const QString &text :
         {u"menu File"_s, u"item Choose Game"_s, u"menu Help"_s, u"group Genres and topics"_s,
          u"button Find"_s, u"button Match"_s, u"group Common topics"_s,
          u"group Find and match results"_s, u"group Game design"_s, u"label Target market"_s,
          u"label Gameplay"_s, u"label Casual players"_s,
          // A genre with an English name is called by it; one without keeps its own.
          u"cbbType Skill Game"_s, u"cbbType 街机"_s, u"cbb1 Skill Game"_s,
          // The language menu reads the same in every language.
          u"menu 语言 / Language"_s, u"item 中文"_s, u"item English"_s}) {
        EXPECT_TRUE(english.contains(text)) << text.toStdString();
    }
    // Equal counts show that the switch neither dropped nor added a text, which the search for
    // single texts above cannot tell.
    EXPECT_EQ(english.size(), chinese.size());
    // Nothing else is left in Chinese: only the data (a genre without an English
    // name) and the language menu, which reads alike in every language.
    for (const QString &text : english) {
        // Matching the end of the text covers this genre in each selector, whatever object name
        // stands before it. The other two exceptions are compared whole, so a longer text that
        // contains them would still be reported.
        if (HoldsChinese(text) && !text.endsWith(u"街机"_s) && text != u"item 中文"_s
            && text != u"menu 语言 / Language"_s)
            ADD_FAILURE() << "left in Chinese: " << text.toStdString();
    }

    ApplyLanguage(u"zh_CN"_s);
    // The full ordered list is compared again, so a text that changes to English but not back is
    // caught, as is a selector whose items come back in another order.
    EXPECT_EQ(TextsOf(m_window.get()), chinese);
}

TEST_F(LanguagesTest, AnswersAndThePanelSpeakTheLanguageChosen)
{
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    // An answer shown in Chinese is given again in English.
    Get(u"cbbGenres"_s)->setEditText(u"Ninja"_s);
    Get<QPushButton>(u"btn1"_s)->click();
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoText"_s)).first(), u"主题：Ninja"_s);
    ApplyLanguage(u"en"_s);
    // The search button is not pressed again after the switch: the answer already on show must be
    // rebuilt in the new language. The topic stays as typed, and both genres are listed because
    // both have Ninja among their themes.
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoText"_s)),
              (QStringList{u"Topic: Ninja"_s, u"Fitting genres:"_s, u"Skill Game"_s, u"街机"_s}));
    Choose(Get(u"cbbType"_s), 0);
    // The table holds the market in Chinese; just its display is translated. That is what lets the
    // last check of this test get the table's own word back.
    EXPECT_EQ(Get<QLineEdit>(u"edt5"_s)->text(), u"Adults"_s);
    Get(u"cbbGenres"_s)->setEditText(u"Ninja"_s);
    // A fresh search made in English must give the same lines as the answer that was translated in
    // place.
    Get<QPushButton>(u"btn1"_s)->click();
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoText"_s)),
              (QStringList{u"Topic: Ninja"_s, u"Fitting genres:"_s, u"Skill Game"_s, u"街机"_s}));
    // Back in Chinese, the market reads as the table writes it.
    ApplyLanguage(u"zh_CN"_s);
    EXPECT_EQ(Get<QLineEdit>(u"edt5"_s)->text(), u"成人"_s);
}

TEST_F(LanguagesTest, AnOpenEditorAndTheAboutBoxAreRetranslated)
{
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    // Both dialogs are locals with the window as parent. They are destroyed when the test body
    // ends, while the fixture's window still exists, so the window never tries to delete them
    // itself.
    TfrmGenres editor(m_window->Session(), m_window.get());
    editor.show();
    TfrmAbout about(m_window.get());
    about.show();
    // The texts are read from the widgets at each call, so the same lambda serves before and after
    // a switch. The current market is included because it belongs to the selected genre: it shows
    // that the form is translated along with the list.
    const auto editorTexts = [&] {
        const auto *list = editor.findChild<QListWidget *>(u"lstGenres"_s);
        return QStringList{editor.windowTitle(),
                           editor.findChild<QPushButton *>(u"btnAddGenre"_s)->text(),
                           list->item(0)->text(), list->item(1)->text(),
                           editor.findChild<QComboBox *>(u"cbbCustomer"_s)->currentText()};
    };
    const auto aboutTexts = [&] {
        return QStringList{about.windowTitle(), about.findChild<QPushButton *>(u"btn1"_s)->text(),
                           about.findChild<QLabel *>(u"lblGameVersion"_s)->text()};
    };
    EXPECT_EQ(editorTexts(),
              (QStringList{u"类型资料"_s, u"添加…"_s, u"SKI  技巧"_s, u"ARC  街机"_s, u"成人"_s}));

    ApplyLanguage(u"en"_s);
    EXPECT_EQ(editorTexts(), (QStringList{u"Genres"_s, u"Add…"_s, u"SKI  Skill Game"_s,
                                          u"ARC  街机"_s, u"Adults"_s}));
    EXPECT_EQ(aboutTexts(), (QStringList{u"About"_s, u"OK"_s, u"All versions"_s}));
    EXPECT_TRUE(TextsOf(&editor).contains(u"label English name"_s));

    ApplyLanguage(u"zh_CN"_s);
    EXPECT_EQ(editorTexts(),
              (QStringList{u"类型资料"_s, u"添加…"_s, u"SKI  技巧"_s, u"ARC  街机"_s, u"成人"_s}));
    EXPECT_EQ(aboutTexts(), (QStringList{u"关于"_s, u"确定"_s, u"所有版本"_s}));
    // Showing the genre again in another language is no edit: closing asks nothing.
    EXPECT_TRUE(AnsweringBoxes([&] { editor.reject(); }).empty());
}

TEST_F(LanguagesTest, TheMenuRemembersTheChoiceForThePlayer)
{
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    EXPECT_EQ(RememberedLanguage(), QString()) << "no choice before the player makes one";
    Q_EMIT Get<QMenu>(u"mniLanguage"_s)->aboutToShow();
    // These pointers are used after both switches, so changing the language must retitle the
    // existing actions and not replace them.
    auto *english = Get<QAction>(u"mniLanguage_en"_s);
    auto *chinese = Get<QAction>(u"mniLanguage_zh_CN"_s);
    // With nothing remembered, the tick stands on the language the window is really using.
    EXPECT_TRUE(chinese->isChecked());

    english->trigger();
    EXPECT_EQ(RememberedLanguage(), u"en"_s);
    // Triggering the item must do three things at once: remember the code, switch the running
    // window and move the tick. The tick is read without opening the menu again.
    EXPECT_EQ(WindowLanguage().Code(), u"en"_s);
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(Get<QMenu>(u"mniFile"_s)->title(), u"File"_s);
    // The genre table is no place for it.
    EXPECT_EQ(ReadBytes(Ini()), kLanguagesTable);

    chinese->trigger();
    EXPECT_EQ(RememberedLanguage(), u"zh_CN"_s);
    EXPECT_EQ(Get<QMenu>(u"mniFile"_s)->title(), u"文件"_s);
}

TEST_F(LanguagesTest, AMarketChosenByItsEnglishNameIsSavedAsTheTableWritesIt)
{
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    ApplyLanguage(u"en"_s);
    TfrmGenres editor(m_window->Session(), m_window.get());
    auto *market = editor.findChild<QComboBox *>(u"cbbCustomer"_s);
    EXPECT_EQ(market->itemText(1), u"Teenagers"_s);
    // SKI starts with the adult market, so the value saved below can only come from this choice.
    // The position of the entry was checked first, to be sure the English text is one the list
    // offers.
    market->setCurrentText(u"Teenagers"_s);
    EXPECT_TRUE(market->toolTip().isEmpty()) << "one of the five, not marked";
    editor.accept();
    EXPECT_EQ(editor.SavedTable().GameGenres[0].Customer, u"青少年"_s);
    // Checked twice, in the editor's result and in the file read back, because an English word
    // written to either would no longer be the table's own term for the market.
    EXPECT_EQ(LoadedTable(Ini()).GameGenres[0].Customer, u"青少年"_s);
}

// The overview in English: the second game's target groups in the game's
// words, and the market column wide enough for its heading.
TEST_F(LanguagesTest, TheOverviewNamesTheTargetGroupsInEnglish)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGame=2\nGenresName=0,5\nThemesName=Ninja\n"
                           "[0]\nFullName=Skill\nDisplayName=技巧\nCustomer=儿童,老年\n"
                           "MinorGenres=5\nThemes=Ninja\n"
                           "[5]\nFullName=Action\nDisplayName=动作\nCustomer=成人\n"
                           "MinorGenres=0\nThemes=Ninja\n")
                    .empty());
    ApplyLanguage(u"en"_s);
    Get<QAction>(u"mniCombos"_s)->trigger();
    auto *view = m_window->findChild<QTableView *>(u"tblCombos"_s);
    ASSERT_NE(view, nullptr);
    // The column's position is fixed here by number; the header check further down confirms that
    // it is the market column.
    constexpr int market = 4;
    QStringList shown;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        shown.append(view->model()->index(row, 0).data().toString() + u'|'
                     + view->model()->index(row, market).data().toString());
    // A market field may hold several groups parted by commas. Each group is translated by itself
    // and they are joined with a comma and a blank, so two Chinese words become "Children,
    // Seniors".
    EXPECT_EQ(shown, (QStringList{u"Skill|Children, Seniors"_s, u"Action|Adults"_s}));
    EXPECT_EQ(view->model()->headerData(market, Qt::Horizontal).toString(), u"Target market"_s);
    // The size hint is what the heading needs in the current language, so this fails if the column
    // keeps a width that suits only the shorter Chinese heading.
    EXPECT_GE(view->horizontalHeader()->sectionSize(market),
              view->horizontalHeader()->sectionSizeHint(market));
}

// A game with its topic names in Chinese and in English (folder and file in
// capitals, as a disk may spell them).
QString MakeGameInTwoLanguages(const QString &folder)
{
    // The lines of the fit file and of both name files correspond by position: 忍者 and Ninja are
    // the first topic and fit SKI, 太空 and Space are the second and fit SKI and ARC. Both name
    // files therefore need the same number of lines in the same order.
    const QString exe = MakeGameFolder(folder, "<SKI>\n<SKI><ARC>\n", "忍者\n太空\n");
    WriteFileAt(QDir(folder).filePath(u"MadGamesTycoon_Data/Text/EN/THEMES_EN.txt"_s),
                "Ninja\nSpace\n");
    return exe;
}

// 文件 → 主题名称的语言's items, as it opens.
QStringList NamesLanguages(TfrmMain &window)
{
    auto *menu = window.findChild<QMenu *>(u"mniNamesLanguage"_s);
    Q_EMIT menu->aboutToShow();
    QStringList items;
    // The tick is added to the text so that one comparison covers both which languages are offered
    // and which one is marked.
    for (const QAction *action : menu->actions())
        items.append(action->text() + (action->isChecked() ? u" ✓"_s : QString()));
    return items;
}

TEST_F(LanguagesTest, TheTopicNamesComeInTheLanguageChosenAndTheTableKeepsIt)
{
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    const QString game = MakeGameInTwoLanguages(m_dir.filePath(u"game"_s));
    EXPECT_EQ(NamesLanguages(*m_window), QStringList{u"请先用“指定游戏”导入"_s});

    // In Chinese, with no language recorded: the game's Chinese names, and no key.
    std::vector<SeenBox> boxes = ImportThroughTheMenu(game);
    // The window is in Chinese here, so that language's names are taken, and the file stays
    // without a language key.
    EXPECT_EQ(m_window->GameConfig().ThemesName, u"忍者,太空"_s);
    EXPECT_FALSE(ReadBytes(Ini()).contains("ThemesLanguage"));
    EXPECT_EQ(NamesLanguages(*m_window), (QStringList{u"简体中文 (cn) ✓"_s, u"English (EN)"_s}));

    // Choosing English imports again: every topic renamed, the choice recorded.
    boxes = AnsweringBoxes(
        [&] { m_window->findChild<QMenu *>(u"mniNamesLanguage"_s)->actions()[1]->trigger(); });
    // The import started by the menu item reports in a single box. The item at position 1 is
    // English because NamesLanguages has just opened the menu and checked its order.
    ASSERT_EQ(boxes.size(), 1u);
    // Topics are compared by name, so a renamed topic counts as one removed and one added. Both
    // names differ between the languages, which gives two of each while the total stays at two.
    EXPECT_TRUE(boxes[0].informative.startsWith(u"共 2 个主题：新增 2 个，移除 2 个"_s))
        << boxes[0].informative.toStdString();
    EXPECT_EQ(m_window->GameConfig().ThemesName, u"Ninja,Space"_s);
    EXPECT_TRUE(ReadBytes(Ini()).contains("ThemesLanguage=EN"));
    EXPECT_EQ(NamesLanguages(*m_window), (QStringList{u"简体中文 (cn)"_s, u"English (EN) ✓"_s}));
}

TEST_F(LanguagesTest, AnEnglishWindowImportsEnglishNamesWhereTheGameHasThem)
{
    const QString game = MakeGameInTwoLanguages(m_dir.filePath(u"game"_s));
    const QString chineseOnly = MakeGameFolder(m_dir.filePath(u"old"_s), "<SKI>\n", "忍者\n");
    ASSERT_TRUE(ShowWindow(kLanguagesTable).empty());
    ApplyLanguage(u"en"_s);

    ImportThroughTheMenu(chineseOnly);
    // A game without English names still imports, with its Chinese ones. No language is recorded
    // for it, so the import that follows is free to go by the window's language.
    EXPECT_EQ(m_window->GameConfig().ThemesName, u"忍者"_s);
    EXPECT_EQ(m_window->GameConfig().ThemesLanguage, QString());

    ImportThroughTheMenu(game);
    EXPECT_EQ(m_window->GameConfig().ThemesName, u"Ninja,Space"_s);
    // Here the window's language decided, without a choice in the menu, and yet it is recorded in
    // the table.
    EXPECT_EQ(m_window->GameConfig().ThemesLanguage, u"EN"_s);
}

// Letter case does not matter in finding the language, but the folder's own spelling is what
// appears in brackets. CH and cn both give simplified Chinese, while a folder that matches no
// known language, such as XY or Mods, is shown by its bare name.
TEST(GameLanguageName, NamesAFolderByItsLanguageAndKeepsItsCode)
{
    const struct {
        QString folder, shown;
    } cases[] = {
        {u"CH"_s, u"简体中文 (CH)"_s}, {u"cn"_s, u"简体中文 (cn)"_s},
        {u"EN"_s, u"English (EN)"_s},  {u"GE"_s, u"Deutsch (GE)"_s},
        {u"CT"_s, u"繁體中文 (CT)"_s}, {u"XY"_s, u"XY"_s},
        {u"Mods"_s, u"Mods"_s},        {u"E"_s, u"E"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GameLanguageName(c.folder), c.shown) << c.folder.toStdString();
}

} // namespace
