/*
 * Drives the main window through its own widgets and compares what the selectors, sliders, labels
 * and text areas show with what the settings text says, then checks the wording of error messages
 * and advice without a window. A window test first shows the window, over the shared sample table,
 * an empty settings text or a folder that is not there, and only then chooses, types or clicks.
 * Message boxes are collected as values rather than left waiting for a person: those raised while
 * the window opens go to the fixture, later ones come back from the action that caused them.
 * Expected topics and genres follow from the sample table, so a change to it reaches many tests at
 * once.
 */
#include "ErrorAdvice.h"
#include "ErrorDisplay.h"
#include "FileLock.h"
#include "TableSession.h"
#include "uMain.h"
#include "WidgetSupport.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace {

// Several oddities here are deliberate inputs. SKI names a sub-genre XYZ that has no section, RPG
// has an empty item among its topics, SHORT has three scheme numbers instead of nine, and NONAME
// has neither a display name nor topics. Zoo and Zebra share a first letter for the completion
// test, and ARC lists its topics in another order than SKI. Tests choose by row number, so the
// order in GenresName counts: SKI is 0, ARC 1, RPG 2, SHORT 3.
const QByteArray kTable = "[Config]\n"
                          "GenresName=SKI,ARC,RPG,SHORT,NONAME\n"
                          "ThemesName=忍者,海盗,太空,Zoo,Zebra\n"
                          "[SKI]\n"
                          "DisplayName=技能\n"
                          "Customer=全年龄\n"
                          "MinorGenres=ARC,XYZ,RPG\n"
                          "Scheme=3,-2,0,5,1,40,30,20,10\n"
                          "Themes=忍者,海盗,太空,Zoo,Zebra\n"
                          "[ARC]\n"
                          "DisplayName=街机\n"
                          "Customer=青年\n"
                          "MinorGenres=SKI\n"
                          "Scheme=1,1,1,1,1,9,9,9,9\n"
                          "Themes=海盗,太空,忍者\n"
                          "[RPG]\n"
                          "DisplayName=角色扮演\n"
                          "MinorGenres=SHORT\n"
                          "Scheme=-1,-1,-1,-1,-1,2,2,2,2\n"
                          "Themes=忍者,,Zoo\n"
                          "[SHORT]\n"
                          "DisplayName=短\n"
                          "Scheme=4,4,4\n"
                          "Themes=太空\n"
                          "[NONAME]\n"
                          "Scheme=0,0,0,0,0,0,0,0,0\n";

// Reads the window's widgets back as plain values, so that a test can compare a whole list or the
// whole panel in one expectation.
class MainWindowTest : public TWindowTest {
protected:
    // Has to run before anything reads a widget. The boxes raised during the show are kept for the
    // test to judge, not checked here.
    void Open(const QByteArray &ini = kTable) { m_boxes = ShowWindow(ini); }

    QStringList Items(const QString &selector) const
    {
        QStringList items;
        for (int i = 0; i < Get(selector)->count(); ++i)
            items.append(Get(selector)->itemText(i));
        return items;
    }
    // The genre code is the item's data, apart from the text on show, so a genre without a name
    // can still be told by its code.
    QStringList Codes(const QString &selector) const
    {
        QStringList codes;
        for (int i = 0; i < Get(selector)->count(); ++i)
            codes.append(Get(selector)->itemData(i).toString());
        return codes;
    }

    // The design panel: nine slider positions, five labels, four boxes, the market.
    TPanelState Panel() const
    {
        TPanelState state;
        for (int k = 1; k <= 9; ++k)
            state.sliders[k - 1] = Get<QSlider>(u"trckbr%1"_s.arg(k))->value();
        // The labels are numbered from lbl20 to lbl24, hence 19 + k, and fill texts 0 to 4.
        for (int k = 1; k <= 5; ++k)
            state.texts[k - 1] = Get<QLabel>(u"lbl%1"_s.arg(19 + k))->text();
        // The edit boxes go on where the labels end: edt1 fills texts[5] and edt4 fills texts[8],
        // which gives the same nine-value order as the sliders.
        for (int k = 1; k <= 4; ++k)
            state.texts[4 + k] = Get<QLineEdit>(u"edt%1"_s.arg(k))->text();
        state.market = Get<QLineEdit>(u"edt5"_s)->text();
        return state;
    }

    // Chooses a row and returns the message boxes that the choice raised. Callers that expect none
    // may drop the result, but a box is then not noticed by the test.
    std::vector<SeenBox> Choosing(const QString &selector, int row)
    {
        return AnsweringBoxes([&] { Choose(Get(selector), row); });
    }

    // Boxes seen while the window was being shown; those of later actions are not added here.
    std::vector<SeenBox> m_boxes;
};

TEST_F(MainWindowTest, FirstShowFillsTheSelectorsInTableOrder)
{
    Open();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_window->windowTitle(), u"Ludomatch"_s);
    // NONAME has no display name, so its text is empty, yet it keeps its row. Dropping it would
    // put names and codes out of step.
    const QStringList names{u"技能"_s, u"街机"_s, u"角色扮演"_s, u"短"_s, QString()};
    const QStringList codes{u"SKI"_s, u"ARC"_s, u"RPG"_s, u"SHORT"_s, u"NONAME"_s};
    for (const QString &selector : {u"cbbType"_s, u"cbbType1"_s, u"cbb1"_s}) {
        SCOPED_TRACE(selector.toStdString());
        EXPECT_EQ(Items(selector), names);
        EXPECT_EQ(Codes(selector), codes);
        EXPECT_EQ(Get(selector)->currentIndex(), -1);
    }
    EXPECT_EQ(Items(u"cbbSubType"_s), QStringList());
    EXPECT_EQ(Items(u"cbbGenres"_s),
              (QStringList{u"忍者"_s, u"海盗"_s, u"太空"_s, u"Zoo"_s, u"Zebra"_s}));
    EXPECT_EQ(Get(u"cbbGenres"_s)->currentIndex(), -1);
    EXPECT_EQ(Get(u"cbbGenres"_s)->currentText(), QString());
    // Before any choice the sliders and labels stand at zero and the four boxes are empty: the
    // text has eight slashes, so nine values, the last four of them empty.
    EXPECT_EQ(Panel(), PanelState({}, u"0/0/0/0/0////"_s, QString()));
}

TEST_F(MainWindowTest, TheWindowDrawsInAnInstalledChineseFontAt12Points)
{
    Open();
    const QFont font = m_window->font();
    EXPECT_EQ(font.pointSize(), 12);
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(font.families().size(), 1) << "the installed family alone";
    const QString family = font.families().front();
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
        << family.toStdString();
}

TEST_F(MainWindowTest, FirstRunCreatesTheSettingsFile)
{
    // With an empty settings text the window opens on a table of sixteen standard genres, and the
    // file exists afterwards.
    Open(QByteArray());
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(QFileInfo::exists(Ini()));
    EXPECT_EQ(Codes(u"cbbType"_s).join(u','),
              u"SKI,ARC,BRA,JUM,RPG,ADV,STR,SPO,KAM,SIM,WIS,BUI,RTS,EGO,TPS,MOV"_s);
}

TEST_F(MainWindowTest, AFirstRunThatCannotWriteShowsTheErrorAndAnEmptyWindow)
{
    // The folder is never created, so writing the settings file fails with ENOENT, the reason
    // expected in the text below.
    const QString appPath = m_dir.filePath(u"missing"_s) + u'/';
    m_boxes = ShowWindowAt(appPath);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    // The words every failed write has, then the system's reason.
    EXPECT_EQ(m_boxes[0].text, u"Unable to write to "_s + appPath + u"Ludomatch.ini; "_s
                                   + SystemReasonText(ENOENT) + u'.');
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Critical);
    // The failure is reported but does not stop the window from opening; it only leaves the
    // selectors without items.
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(Get(u"cbbType"_s)->count(), 0);
    EXPECT_EQ(Get(u"cbbGenres"_s)->count(), 0);
}

TEST_F(MainWindowTest, TheConflictNoticeIsInformationInTheLanguageInUse)
{
    Open();
    const struct {
        const char *name;
        QString language;
        QString ending;
    } cases[] = {
        {"Chinese ends with its own full stop", u"zh_CN"_s, u"SKI 的目标市场。"_s},
        {"English with its own", u"en"_s, u"."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TWindowLanguageInUse language(c.language);
        const std::vector<SeenBox> boxes = AnsweringBoxes([&] {
            // The signal is emitted by hand, so the notice is tested without two real saves that
            // collide.
            Q_EMIT m_window->Session().SavedOverOthers({{u"SKI"_s, u"Customer"_s}});
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
        EXPECT_EQ(boxes[0].title, u"Ludomatch"_s);
        EXPECT_TRUE(boxes[0].text.endsWith(c.ending)) << boxes[0].text.toStdString();
        // Guards against a second full stop being added after a Chinese one, which already ends
        // the sentence.
        EXPECT_FALSE(boxes[0].text.endsWith(u"。."_s));
    }
}

TEST_F(MainWindowTest, ChoosingAMainGenreShowsItsDesignAndSubGenres)
{
    Open();
    Choosing(u"cbbType"_s, 1); // ARC first, then SKI: only SKI's sub-genres remain
    EXPECT_TRUE(Choosing(u"cbbType"_s, 0).empty());
    // SKI names ARC, XYZ and RPG; XYZ is no genre of the table and is passed over, and the others
    // keep their order.
    EXPECT_EQ(Items(u"cbbSubType"_s), (QStringList{u"街机"_s, u"角色扮演"_s}));
    EXPECT_EQ(Codes(u"cbbSubType"_s), (QStringList{u"ARC"_s, u"RPG"_s}));
    EXPECT_EQ(Get(u"cbbSubType"_s)->currentIndex(), -1);
    // The design selector follows the choice, while the lower main-genre selector stays unchosen.
    EXPECT_EQ(Get(u"cbb1"_s)->currentIndex(), 0);
    EXPECT_EQ(Get(u"cbbType1"_s)->currentIndex(), -1);
    EXPECT_EQ(Panel(), PanelState({3, -2, 0, 5, 1, 40, 30, 20, 10}, u"3/-2/0/5/1/40/30/20/10"_s,
                                  u"全年龄"_s));
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoGenres"_s)), QStringList{QString()})
        << "the upper area waits for a sub-genre";

    Choosing(u"cbbSubType"_s, 0);
    auto *area = Get<QPlainTextEdit>(u"mmoGenres"_s);
    // ARC lists the same three topics in another order; the line keeps SKI's order, since the main
    // genre leads. Each topic is followed by a blank, the last one too.
    EXPECT_EQ(TextOf(area), u"忍者 海盗 太空 "_s);
    EXPECT_EQ(area->textCursor().position(), 0);
    EXPECT_FALSE(area->textCursor().hasSelection());
    EXPECT_TRUE(area->hasFocus());
}

TEST_F(MainWindowTest, AShortSchemeStopsTheHandlerWithAnError)
{
    Open();
    Choosing(u"cbbType"_s, 0);
    const TPanelState before = Panel();
    // Row 3 is SHORT, whose scheme is 4,4,4. Reading the fourth number, index 3, fails, and that
    // index is the one in the message.
    const std::vector<SeenBox> boxes = Choosing(u"cbbType"_s, 3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"List index out of bounds (3)"_s) << "no full stop after \")\"";
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    // Sliders 1-3 moved; labels, boxes and market still show SKI; the sub-genre
    // selector stays empty and the design selector stays on SKI.
    EXPECT_EQ(Panel(), PanelState({4, 4, 4, 5, 1, 40, 30, 20, 10}, u"3/-2/0/5/1/40/30/20/10"_s,
                                  u"全年龄"_s));
    // Shows that the handler had already begun to change the panel: what was done before the error
    // is not undone.
    EXPECT_NE(Panel(), before);
    EXPECT_EQ(Get(u"cbbSubType"_s)->count(), 0);
    EXPECT_EQ(Get(u"cbb1"_s)->currentIndex(), 0);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(MainWindowTest, TheTopicSelectorFollowsTheLowerMainGenre)
{
    Open();
    Choosing(u"cbbType1"_s, 2);
    // RPG's topics are written with two commas in a row, and the empty item between them gets a
    // row of its own.
    EXPECT_EQ(Items(u"cbbGenres"_s), (QStringList{u"忍者"_s, QString(), u"Zoo"_s}));
    EXPECT_EQ(Get(u"cbbGenres"_s)->currentIndex(), -1);
    EXPECT_EQ(Get(u"cbb1"_s)->currentIndex(), 2);
    EXPECT_EQ(Get(u"cbbType"_s)->currentIndex(), -1);
    EXPECT_EQ(Panel(),
              PanelState({-1, -1, -1, -1, -1, 2, 2, 2, 2}, u"-1/-1/-1/-1/-1/2/2/2/2"_s, QString()));

    // Choosing in the design selector moves neither main-genre selector.
    Choosing(u"cbb1"_s, 1);
    EXPECT_EQ(Panel(), PanelState({1, 1, 1, 1, 1, 9, 9, 9, 9}, u"1/1/1/1/1/9/9/9/9"_s, u"青年"_s));
    EXPECT_EQ(Get(u"cbbType1"_s)->currentIndex(), 2);
    // Still the three topics of RPG: the design selector changed the panel to ARC but did not
    // refill the topic list.
    EXPECT_EQ(Items(u"cbbGenres"_s).size(), 3);
}

TEST_F(MainWindowTest, TypingCompletesToTheFirstMatchingTopic)
{
    Open();
    auto *topics = Get(u"cbbGenres"_s);
    topics->setFocus();
    Type(topics->lineEdit(), u"海"_s);
    EXPECT_EQ(topics->currentText(), u"海盗"_s);
    EXPECT_EQ(topics->currentIndex(), 1);
    // The completed part is left highlighted, so the next key typed replaces it instead of landing
    // behind it.
    EXPECT_EQ(topics->lineEdit()->selectedText(), u"盗"_s);

    topics->clearEditText();
    Type(topics->lineEdit(), u"z"_s);
    EXPECT_EQ(topics->currentText(), u"Zoo"_s) << "letter case is ignored, the first item wins";
    EXPECT_EQ(topics->currentIndex(), 3);
    Type(topics->lineEdit(), u"E"_s); // replaces the highlighted "oo"
    EXPECT_EQ(topics->currentText(), u"Zebra"_s);
    EXPECT_EQ(topics->currentIndex(), 4);

    // Typing x replaces the highlighted "bra". What remains is "Ze" in the item's own writing, not
    // the typed "zE", and as no topic begins with "Zex" no item is chosen.
    Type(topics->lineEdit(), u"x"_s);
    EXPECT_EQ(topics->currentText(), u"Zex"_s) << "the completed part was the item's";
    EXPECT_EQ(topics->currentIndex(), -1);
}

TEST_F(MainWindowTest, FindListsTheGenresOfTheTopicText)
{
    Open();
    auto *topics = Get(u"cbbGenres"_s);
    auto *output = Get<QPlainTextEdit>(u"mmoText"_s);
    // The output begins with the topic as it was typed, then a heading, then the matching genres
    // in table order. For 太空 these are SKI, ARC and SHORT; RPG does not list it. The empty text
    // finds RPG alone, because NONAME has no topics at all, which is not the same as having an
    // empty one.
    const struct {
        const char *name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"a topic", u"太空"_s, {u"主题：太空"_s, u"合适的类型："_s, u"技能"_s, u"街机"_s, u"短"_s}},
        {"letter case ignored",
         u"zoo"_s,
         {u"主题：zoo"_s, u"合适的类型："_s, u"技能"_s, u"角色扮演"_s}},
        {"not trimmed", u"太空 "_s, {u"主题：太空 "_s, u"合适的类型："_s}},
        {"empty text finds lists with an empty item",
         QString(),
         {u"主题："_s, u"合适的类型："_s, u"角色扮演"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the text directly, past the completion, so that "zoo" is not turned into "Zoo"
        // before the search.
        topics->setEditText(c.text);
        QTest::mouseClick(Get<QPushButton>(u"btn1"_s), Qt::LeftButton);
        EXPECT_EQ(LinesOf(output), c.lines);
    }
}

TEST_F(MainWindowTest, MatchNeedsAChosenGenreAndTopic)
{
    Open();
    auto *output = Get<QPlainTextEdit>(u"mmoText"_s);
    auto *match = Get<QPushButton>(u"btnMate"_s);
    // A marker text: if it is still there after a click, the button wrote nothing.
    output->setPlainText(u"before"_s);

    Get(u"cbbGenres"_s)->setCurrentIndex(1);
    QTest::mouseClick(match, Qt::LeftButton);
    EXPECT_EQ(output->toPlainText(), u"before"_s) << "no main genre chosen";

    // Choosing a main genre refills the topic list, so the text is remembered to show that the
    // choice survives the refill.
    const QString chosen = Get(u"cbbGenres"_s)->currentText();
    Choosing(u"cbbType1"_s, 0);
    EXPECT_EQ(Get(u"cbbGenres"_s)->currentText(), chosen) << "the genre keeps the topic";
    // Text put into the box, as no player types (typing goes through the
    // completion), with no item chosen.
    Get(u"cbbGenres"_s)->setCurrentIndex(-1);
    Get(u"cbbGenres"_s)->setEditText(u"海盗"_s);
    QTest::mouseClick(match, Qt::LeftButton);
    EXPECT_EQ(output->toPlainText(), u"before"_s) << "a typed topic is no chosen item";

    Choosing(u"cbbGenres"_s, 1);
    QTest::mouseClick(match, Qt::LeftButton);
    // For SKI and 海盗 only ARC fits, and the two share 忍者 and 太空 besides the topic itself. RPG
    // gives no block because it does not list 海盗. The block ends with an empty line.
    EXPECT_EQ(LinesOf(output),
              (QStringList{u"子类型：街机"_s, u"副主题："_s, u"忍者 太空 "_s, QString()}));
    // Cursor and scroll bar are back at the top, so a long result is read from its beginning.
    EXPECT_EQ(output->textCursor().position(), 0);
    EXPECT_EQ(output->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(output->hasFocus());
}

TEST(ErrorDisplay, TitleComesFromTheExecutableName)
{
    // Folder and everything from the first dot on are dropped, and letters after the first become
    // small. The first letter is left as it is, so "ludomatch" below does not gain a capital.
    EXPECT_EQ(ApplicationTitle(u"C:/tools/TopicTool.Beta.exe"_s), u"Topictool"_s);
    EXPECT_EQ(ApplicationTitle(u"/opt/ludomatch/ludomatch"_s), u"ludomatch"_s);
    EXPECT_EQ(ApplicationTitle(u"/x/LUDOMATCH"_s), u"Ludomatch"_s);
    // A full stop is added to a plain message, but not after a closing bracket, and an empty text
    // stays empty.
    EXPECT_EQ(ErrorDisplayText(u"Unable to write to a.ini"_s), u"Unable to write to a.ini."_s);
    EXPECT_EQ(ErrorDisplayText(u"List index out of bounds (5)"_s),
              u"List index out of bounds (5)"_s);
    EXPECT_EQ(ErrorDisplayText(QString()), QString());
}

TEST(ErrorDisplay, AdviceIsChosenByTheErrorsKindAndNamesItsFile)
{
    // A folder name that holds what an error's text puts after its path.
    const QString path = u"/games/a; it can only be written in place/Ludomatch.ini"_s;
    // For a scheme error the advice depends on the genre and on the index that failed. Index 0 for
    // a standard genre means that not even the first number is there, so filling in the standard
    // data is enough; index 3 means that some numbers exist, and they must be completed or cleared
    // first. Genre codes match in any letter case but are shown as given.
    const struct {
        const char *name;
        LudoError error;
        QString advice; // empty: none
    } cases[] = {
        {"cannot write, with a reason after the path",
         UnableToWriteError(path, u"the folder cannot be written"_s),
         u"无法写入“%1”：请检查这个文件是否只读、它所在的文件夹能否写入，以及磁盘是否已满"_s.arg(
             path)},
        {"cannot read", CannotOpenFileError(path, u"Permission denied."_s),
         u"无法读取“%1”：请检查这个文件是否存在、能否读取，或是否被其他程序占用"_s.arg(path)},
        {"not a regular file", NotARegularFileError(path),
         u"“%1”不是普通文件：请把它移走或改名，再试一次"_s.arg(path)},
        {"busy", LudoError(LockNotHadText(path), TErrorKind::Busy, path),
         u"另一个 Ludomatch 窗口或命令正在保存“%1”：请稍候再试"_s.arg(path)},
        {"a short scheme of no genre named", ListIndexError(3),
         u"这个类型的设计配方不完整：在 编辑 → 类型资料… 里补全，或用 编辑 → 填入标准类型资料"_s},
        {"a genre the starter table lacks is mended by hand", ListIndexError(0, u"MMO"_s),
         u"MMO 的设计配方不完整：在 编辑 → 类型资料… 里给它的“设计配方”填入九个数（五个 -5 到 "
         "5，再四个 0 到 50）"_s},
        {"a standard genre without a scheme is filled", ListIndexError(0, u"ski"_s),
         u"ski 还没有设计配方：用 编辑 → 填入标准类型资料 填入它的标准配方"_s},
        {"a standard genre's short scheme is mended or emptied first", ListIndexError(3, u"SKI"_s),
         u"SKI 的设计配方不完整：在 编辑 → 类型资料… 里补全它的“设计配方”，或把它清空后用 编辑 → "
         "填入标准类型资料"_s},
        {"a text that merely reads like one: no advice", LudoError(u"Unable to write to "_s + path),
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The advice is drawn from the failure record alone. The last case has the words of a
        // write error but was built from text only, and so gets none.
        EXPECT_EQ(AdviceFor(c.error.failure()), c.advice);
    }
    EXPECT_EQ(UnableToWriteError(path, u"why"_s).text(),
              u"Unable to write to "_s + path + u"; why"_s);
}

} // namespace
