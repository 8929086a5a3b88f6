/*
 * Opens the pair overview from the main window's menu action over a small genre table, then checks
 * what a player sees and does there: rows and their order, sorting, filters, choosing a pair,
 * copying, CSV export, placement on the screen and updates after an outside edit. SetUp finds the
 * widgets once. The tests act on them by mouse, keyboard or setter and read the result back
 * through the view's own model, so expected rows are those left after sorting and filtering, in
 * shown order.
 */
#include "TableSession.h"
#include "uCombos.h"
#include "WidgetSupport.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// SKI lists a code the table lacks, itself, and a genre it shares nothing with.
// The counts run to 10, so that text order and number order differ; MOV's name
// holds a comma, quotes and blanks, and a topic of its holds a blank.
const QByteArray kCombosWindowTable = "[Config]\n"
                                      "GenresName=SKI,ARC,RPG,EMP,MOV\n"
                                      "[SKI]\n"
                                      "DisplayName=滑雪\n"
                                      "Customer=全年龄\n"
                                      "MinorGenres=ARC,RPG,XYZ,SKI,EMP\n"
                                      "Scheme=0,0,0,0,0,0,0,0,0\n"
                                      "Themes=a,b,c,d,e,f,g,h,i,j,\"x y\"\n"
                                      "[ARC]\n"
                                      "DisplayName=街机\n"
                                      "Customer=青少年\n"
                                      "MinorGenres=SKI\n"
                                      "Scheme=0,0,0,0,0,0,0,0,0\n"
                                      "Themes=b,A,z\n"
                                      "[RPG]\n"
                                      "DisplayName=角色扮演\n"
                                      "Scheme=0,0,0,0,0,0,0,0,0\n"
                                      "Themes=j,i,h,g,f,e,d,c,b,a\n"
                                      "[EMP]\n"
                                      "DisplayName=空\n"
                                      "Scheme=0,0,0,0,0,0,0,0,0\n"
                                      "[MOV]\n"
                                      "DisplayName=Movie, \"Big\" One\n"
                                      "MinorGenres=SKI\n"
                                      "Scheme=0,0,0,0,0,0,0,0,0\n"
                                      "Themes=\"X Y\",j,a\n";

// gtest builds a new fixture and runs SetUp for each test, so the sort order and filters that a
// test starts from are those of a newly opened overview.
class CombosWindowTest : public TWindowTest {
protected:
    void SetUp() override
    {
        // An assertion that fails in SetUp keeps the test body from running, so the tests use the
        // pointers found here without checking them.
        ASSERT_TRUE(ShowWindow(kCombosWindowTable).empty());
        ASSERT_TRUE(AnsweringBoxes([&] {
                        m_window->findChild<QAction *>(u"mniCombos"_s)->trigger();
                    }).empty());
        m_combos = m_window->findChild<TfrmCombos *>(u"frmCombos"_s);
        ASSERT_NE(m_combos, nullptr);
        m_view = m_combos->findChild<QTableView *>(u"tblCombos"_s);
        m_text = m_combos->findChild<QLineEdit *>(u"edtCombosText"_s);
        m_main = m_combos->findChild<QComboBox *>(u"cbbCombosMain"_s);
        m_min = m_combos->findChild<QSpinBox *>(u"spnCombosMin"_s);
        ASSERT_TRUE(m_view && m_text && m_main && m_min);
    }

    // The shown rows, each as its cells' texts joined by "|".
    QStringList Rows() const
    {
        // The tests cut cells out of a row again with section(u'|'), which works because no text
        // in kCombosWindowTable holds that character.
        QStringList rows;
        const QAbstractItemModel *model = m_view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells.join(u'|'));
        }
        return rows;
    }
    // The shown pairs, as "main sub" display names.
    QStringList Pairs() const
    {
        QStringList pairs;
        // Fields 0 to 1 keep the bar between them: 滑雪|街机|2|a、b|全年龄 gives 滑雪|街机.
        for (const QString &row : Rows())
            pairs.append(row.section(u'|', 0, 1));
        return pairs;
    }
    QPoint CellCentre(int row, int column) const
    {
        // visualRect answers in the viewport's coordinates, so a click at this point must go to
        // the viewport, not to the view.
        return m_view->visualRect(m_view->model()->index(row, column)).center();
    }

    // These point into the main window's object tree, which owns them; the fixture must not delete
    // them.
    TfrmCombos *m_combos = nullptr;
    QTableView *m_view = nullptr;
    QLineEdit *m_text = nullptr;
    QComboBox *m_main = nullptr;
    QSpinBox *m_min = nullptr;
};

TEST_F(CombosWindowTest, ShowsEveryListedPairMostCommonTopicsFirst)
{
    EXPECT_TRUE(m_combos->isVisible());
    EXPECT_TRUE(m_combos->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "it stays open beside the main window";
    EXPECT_EQ(m_combos->windowTitle(), u"组合总览"_s);
    QStringList headers;
    for (int column = 0; column < m_view->model()->columnCount(); ++column)
        headers.append(m_view->model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(headers, (QStringList{u"主类型"_s, u"子类型"_s, u"共同主题数"_s, u"共同主题"_s,
                                    u"目标市场"_s}));
    // SKI names five sub-genres but yields three rows, as XYZ is not in the table and SKI is
    // itself. Topics match whatever their letter case and stand in the main genre's order and
    // spelling: SKI with ARC shows a、b, ARC with SKI shows b、A. Those two tie at 2 and stay in
    // table order.
    EXPECT_EQ(Rows(), (QStringList{
                          u"滑雪|角色扮演|10|a、b、c、d、e、f、g、h、i、j|全年龄"_s,
                          u"Movie, \"Big\" One|滑雪|3|X Y、j、a|"_s,
                          u"滑雪|街机|2|a、b|全年龄"_s,
                          u"街机|滑雪|2|b、A|青少年"_s,
                          u"滑雪|空|0||全年龄"_s,
                      }));
    EXPECT_EQ(m_combos->findChild<QLabel *>(u"lblCombosShown"_s)->text(),
              u"显示 5 个组合，共 5 个"_s);
}

TEST_F(CombosWindowTest, AClickOnAColumnSortsItNumbersAsNumbers)
{
    QHeaderView *header = m_view->horizontalHeader();
    // sectionViewportPosition gives the section's left edge with scrolling counted in, so 5 pixels
    // further lies inside the column.
    const auto clickHeader = [&](int column) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    const auto column = [&](int c) {
        QStringList cells;
        for (const QString &row : Rows())
            cells.append(row.section(u'|', c, c));
        return cells;
    };
    // A click on the column already sorted turns its order round. Compared as text, 10 would come
    // between 0 and 2, so the expected order tells the two kinds of compare apart.
    clickHeader(2); // the count, which starts sorted highest first
    EXPECT_EQ(column(2), (QStringList{u"0"_s, u"2"_s, u"2"_s, u"3"_s, u"10"_s}));
    EXPECT_EQ(Pairs()[1], u"滑雪|街机"_s) << "alike counts keep the table's order";
    clickHeader(2);
    EXPECT_EQ(column(2), (QStringList{u"10"_s, u"3"_s, u"2"_s, u"2"_s, u"0"_s}));
    // Another column starts in ascending order, and MOV has no Customer, so its empty cell comes
    // first.
    clickHeader(4);
    EXPECT_EQ(column(4).first(), QString()) << "a text column sorts by its text";
}

TEST_F(CombosWindowTest, FiltersApplyAsThePlayerTypes)
{
    // X finds one row because x y is common to SKI and MOV alone; emp can match a code only, as
    // that genre's display name is 空. In the last case b would also fit ARC with SKI, but the main
    // genre choice drops that row, and SKI with EMP has no common topic.
    const struct {
        const char *name;
        QString typed;
        int mainItem; // in the main-genre choice, 0 for every main genre
        int min;
        QStringList pairs;
    } cases[] = {
        {"a common topic, letter case ignored", u"X"_s, 0, 0, {u"Movie, \"Big\" One|滑雪"_s}},
        {"a display name", u"街"_s, 0, 0, {u"滑雪|街机"_s, u"街机|滑雪"_s}},
        {"a code, letter case ignored", u"emp"_s, 0, 0, {u"滑雪|空"_s}},
        {"one main genre", {}, 1, 0, {u"滑雪|角色扮演"_s, u"滑雪|街机"_s, u"滑雪|空"_s}},
        {"at least N common topics", {}, 0, 3, {u"滑雪|角色扮演"_s, u"Movie, \"Big\" One|滑雪"_s}},
        {"all together", u"b"_s, 1, 1, {u"滑雪|角色扮演"_s, u"滑雪|街机"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Typed letters join what the field already holds, so without this the second case would
        // look for X街. The other two filters are set anew for each case.
        m_text->clear();
        m_min->setValue(0);
        Choose(m_main, c.mainItem);
        m_text->setFocus();
        Type(m_text, c.typed);
        m_min->setValue(c.min);
        EXPECT_EQ(Pairs(), c.pairs);
    }
    EXPECT_EQ(m_main->itemText(0), u"全部主类型"_s);
    // The last case left the least count at 1, which this text shows.
    EXPECT_EQ(m_min->text(), u"至少 1 个共同主题"_s);
}

TEST_F(CombosWindowTest, ChoosingARowSetsTheMainWindowsPairAsThePlayerWould)
{
    auto *mainGenre = Get(u"cbbType"_s);
    auto *subGenre = Get(u"cbbSubType"_s);
    auto *design = Get(u"cbb1"_s);
    auto *common = Get<TOutputArea>(u"mmoGenres"_s);
    // As the system sends it: a click, then the second press as a double click.
    const auto doubleClick = [&](int row) {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, CellCentre(row, 1));
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, CellCentre(row, 1));
    };
    const auto enter = [&](int row) {
        m_view->setFocus();
        m_view->setCurrentIndex(m_view->model()->index(row, 0));
        QTest::keyClick(m_view, Qt::Key_Return);
    };
    const struct {
        const char *name;
        std::function<void(int)> choose;
        int row;
        // An index in cbbType, which has no entry for all genres: SKI is 0 here but 1 in
        // cbbCombosMain.
        int main;
        QString sub;
        QString common;
    } cases[] = {
        // The table holds the topic "X Y": the answer separates its topics.
        {"a double click", doubleClick, 3, 1, u"滑雪"_s, u"b、A"_s},
        {"Enter", enter, 0, 0, u"角色扮演"_s, u"a、b、c、d、e、f、g、h、i、j"_s},
    };
    // The second case goes back from ARC to SKI, so a choice that did nothing would leave index 1
    // where 0 is expected.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AnsweringBoxes([&] { c.choose(c.row); }).empty());
        EXPECT_EQ(mainGenre->currentIndex(), c.main);
        EXPECT_EQ(subGenre->currentText(), c.sub);
        EXPECT_EQ(design->currentIndex(), c.main) << "the design panel follows the main genre";
        EXPECT_EQ(TextOf(common), c.common);
    }
}

TEST_F(CombosWindowTest, CopiesTheSelectedRowsAsTabSeparatedText)
{
    // A widget has the keyboard focus only while its window is active, so the window is activated
    // before setFocus.
    QApplication::setActiveWindow(m_combos);
    m_view->setFocus();
    // Row 2 is selected before row 0, yet the expected text has row 0 first: the copy follows the
    // shown order, not the order of selection. Ctrl makes the click add to the selection instead
    // of replacing it.
    m_view->selectRow(2);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(0, 0));
    const QString expected = u"滑雪\t角色扮演\t10\ta、b、c、d、e、f、g、h、i、j\t全年龄\n"
                             "滑雪\t街机\t2\ta、b\t全年龄\n"_s;
    // Emptied so that a match must come from the key press. Qt's item views by themselves answer
    // Ctrl+C with the current cell's text, which would not match.
    QApplication::clipboard()->clear();
    QTest::keyClick(m_view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), expected) << "Ctrl+C";

    // Without this, the text left by Ctrl+C would pass for the action's.
    QApplication::clipboard()->clear();
    QAction *copy = m_combos->findChild<QAction *>(u"actCombosCopy"_s);
    ASSERT_TRUE(m_view->actions().contains(copy)) << "in the context menu";
    EXPECT_EQ(copy->text(), u"复制"_s);
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), expected) << "the context menu";
}

TEST_F(CombosWindowTest, ExportsTheShownRowsAsCsvWithAByteOrderMark)
{
    Type(m_text, u"a"_s); // every row but the one without common topics
    const QString path = m_dir.filePath(u"组合.csv"_s);
    AnsweringModals([&] { m_combos->findChild<QPushButton *>(u"btnCombosExport"_s)->click(); },
                    [&](QWidget *modal) {
                        auto *dialog = qobject_cast<QFileDialog *>(modal);
                        ASSERT_NE(dialog, nullptr);
                        // The test drives the dialog as a widget, which needs Qt's own dialog and
                        // not the platform's.
                        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
                        dialog->selectFile(path);
                        // QFileDialog declares accept protected while QDialog's is public, hence
                        // the cast. The call is virtual, so QFileDialog's own accept still runs.
                        static_cast<QDialog *>(dialog)->accept();
                    });
    // The file joins topics with commas where the window shows 、, so a cell of several topics
    // needs quotes. MOV's cell is quoted at two levels: X Y gets quotes for its blank, then the
    // CSV cell doubles those and adds its own around the whole. That row ends in a comma because
    // its market is empty.
    EXPECT_EQ(ReadBytes(path), QByteArray("\xEF\xBB\xBF"
                                          "主类型,子类型,共同主题数,共同主题,目标市场\r\n"
                                          "滑雪,角色扮演,10,\"a,b,c,d,e,f,g,h,i,j\",全年龄\r\n"
                                          "\"Movie, \"\"Big\"\" One\",滑雪,3,"
                                          "\"\"\"X Y\"\",j,a\",\r\n"
                                          "滑雪,街机,2,\"a,b\",全年龄\r\n"
                                          "街机,滑雪,2,\"b,A\",青少年\r\n"));
}

// Each time it opens, the overview stands inside its screen, frame and all,
// wherever the player left it and however large they made it.
TEST_F(CombosWindowTest, OpensInsideTheScreenEachTime)
{
    const QRect available = m_combos->screen()->availableGeometry();
    // The first place leaves about 50 pixels of the window on the screen, the second starts beyond
    // the top left corner, and the third is twice the screen's size, so moving it is not enough.
    for (const QRect &left : {QRect(available.bottomRight() - QPoint(50, 50), QSize(600, 400)),
                              QRect(available.topLeft() - QPoint(300, 200), QSize(600, 400)),
                              QRect(available.topLeft(), available.size() * 2)}) {
        SCOPED_TRACE(left.x());
        m_combos->close();
        // setGeometry places the window without its frame while frameGeometry counts it in, so a
        // fit has to allow for the title bar and borders.
        m_combos->setGeometry(left);
        m_window->findChild<QAction *>(u"mniCombos"_s)->trigger();
        ASSERT_TRUE(m_combos->isVisible());
        EXPECT_TRUE(available.contains(m_combos->frameGeometry()))
            << m_combos->frameGeometry().x() << ',' << m_combos->frameGeometry().y() << ' '
            << m_combos->frameGeometry().width() << 'x' << m_combos->frameGeometry().height();
    }
}

TEST_F(CombosWindowTest, FollowsTheTableWhenItChangesKeepingTheFilters)
{
    Choose(m_main, 1);
    // The spy must exist before the edit, or it could miss the signal.
    QSignalSpy changed(&m_window->Session(), &TTableSession::TableChanged);
    EditElsewhere(Ini(), [](TGameConfig &t) { t.GameGenres[3].Themes = u"A,b"_s; });
    ASSERT_TRUE(changed.wait(10000));
    // Genre 3 is EMP, which had no topics. With A,b it shares two with SKI, shown in SKI's
    // spelling; it ties with ARC at 2 and comes later in the table, so it stays last.
    EXPECT_EQ(Rows().last(), u"滑雪|空|2|a、b|全年龄"_s);
    EXPECT_EQ(m_main->currentIndex(), 1);
    EXPECT_EQ(Pairs().size(), 3);
}

} // namespace
