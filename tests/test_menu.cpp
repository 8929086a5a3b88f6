/*
 * Triggers the main window's menu items as a user would, answers the modal dialogs they open, and
 * compares the dialogs' texts, the settings file's bytes and the window's table with what is
 * expected. The fixture opens the window on a small table and puts a game executable in a
 * temporary folder. Import is the shared path for the import tests: it runs the file dialog,
 * leaves what the dialog showed in members and returns the message boxes that came after. Other
 * tests change the settings file behind the window's back to see both sides merged. The last test
 * needs no window and looks at a bare menu bar's overflow button.
 */
#include "AppIcon.h"
#include "ErrorDisplay.h"
#include "TableSession.h"
#include "uAbout.h"
#include "uMain.h"
#include "WidgetSupport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// GenresName lists ARC, but there is no [ARC] section. A save adds that section, so comparing the
// file's bytes with this text is enough to show whether a save took place.
const QByteArray kMenuTable = "[Config]\n"
                              "GenresName=SKI,ARC\n"
                              "ThemesName=Old\n"
                              "[SKI]\n"
                              "DisplayName=技能\n"
                              "Themes=Old\n";

class MenuTest : public TWindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // window that did not open as expected.
        ASSERT_TRUE(ShowWindow(kMenuTable).empty());
        m_exe = m_dir.filePath(u"game/MadGamesTycoon.exe"_s);
        // The folder has to be there first, because opening a file for writing does not create its
        // parent folder.
        QDir().mkpath(m_dir.filePath(u"game"_s));
        WriteBytes(m_exe, "MZ");
    }

    // The paths are derived from m_exe, so this is of use only after SetUp has set it.
    TGameTopicFiles GameFiles() const { return GameTopicFiles(m_exe); }

    // Uses EXPECT because ASSERT works only in functions that return void. An unknown name is
    // reported as a failure and the null pointer is still returned.
    QAction *Item(const QString &name) const
    {
        auto *action = m_window->findChild<QAction *>(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }

    // Chooses `file` in the import's file dialog (cancels for an empty one) and
    // answers the message boxes that follow.
    std::vector<SeenBox> Import(const QString &file)
    {
        std::vector<SeenBox> boxes;
        // The handler runs while trigger() is still inside the import's own modal loops, once for
        // the file dialog and once for each message box, so `boxes` is complete when this call
        // returns.
        AnsweringModals([&] { Item(u"mniLoadGFile"_s)->trigger(); },
                        [&](QWidget *modal) {
                            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                                m_dialogTitle = dialog->windowTitle();
                                // Read before selectFile below, which would overwrite the name
                                // offered. The object name is the one Qt gives the line edit
                                // inside its own, non-native file dialog.
                                m_offered =
                                    dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->text();
                                m_filters = dialog->nameFilters();
                                if (file.isEmpty()) {
                                    dialog->reject();
                                } else {
                                    dialog->selectFile(file);
                                    // QFileDialog makes accept() protected while QDialog has it
                                    // public, so the cast is what lets this compile. The call is
                                    // virtual and still runs the file dialog's own version.
                                    static_cast<QDialog *>(dialog)->accept();
                                }
                            } else {
                                boxes.push_back(AnswerBox(modal));
                            }
                        });
        return boxes;
    }

    QString m_exe;
    // These three hold what the latest file dialog showed. They are not cleared between imports,
    // so a test has to read them before its next Import.
    QString m_dialogTitle;
    QString m_offered;
    QStringList m_filters;
};

TEST_F(MenuTest, TheMenuHoldsItsItemsInOrder)
{
    QStringList items;
    // Goes one level deep: an entry that opens a submenu is listed itself, its contents are not.
    for (QAction *menu : m_window->menuBar()->actions()) {
        items.append(menu->menu()->objectName() + u':' + menu->text());
        for (QAction *action : menu->menu()->actions()) {
            if (!action->isVisible()) // what a first game's table has no use for
                continue;
            // A separator has a name but no text, which is why entries such as "mniN2:" below end
            // at the colon.
            items.append(action->objectName() + u':' + action->text());
            EXPECT_TRUE(action->shortcut().isEmpty());
        }
    }
    EXPECT_EQ(items,
              (QStringList{u"mniFile:文件"_s, u"mniLoadGFile:指定游戏"_s,
                           u"mniNamesLanguage:主题名称的语言"_s, u"mniN2:"_s,
                           u"mniSaveConfig:保存配置"_s, u"mniN1:"_s, u"mniExit:退出"_s,
                           u"mniEdit:编辑"_s, u"mniEditGenres:类型资料…"_s,
                           u"mniStandardGenres:填入标准类型资料"_s, u"mniN3:"_s,
                           u"mniCheckTable:检查资料"_s, u"mniOpenFolder:打开配置文件所在文件夹"_s,
                           u"mniTools:工具"_s, u"mniCombos:组合总览"_s, u"mniHelp:帮助"_s,
                           u"mniLanguage:语言 / Language"_s, u"mniAbout:关于"_s}));
    EXPECT_EQ(m_window->menuBar()->objectName(), u"mmMain"_s);
}

TEST_F(MenuTest, ImportRebuildsTopicsSavesAndReports)
{
    // Line n of the first text lists the genre codes for the topic on line n of the second. 忍者
    // thus fits SKI, ARC and SIM, and 海盗 fits ARC, whose lower-case spelling still counts.
    MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI><ARC><SIM>\n<arc>\n", "忍者\n海盗\n");

    const std::vector<SeenBox> boxes = Import(m_exe);
    EXPECT_EQ(m_dialogTitle, u"指定游戏文件"_s);
    EXPECT_EQ(m_filters,
              QStringList{u"游戏执行文件(MadGamesTycoon.exe, Mad Games Tycoon 2.exe) (*.exe)"_s});
    EXPECT_EQ(m_offered, QString()) << "the first import offers no file";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"提示"_s);
    EXPECT_EQ(boxes[0].text, u"导入游戏设置完成！！！"_s);
    // SKI goes from Old to 忍者, one added and one removed. ARC goes from nothing to both topics,
    // two added. SIM is in the game's file but not in the table, so it is only reported.
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    // What changed against the table before: counts, and the code the table lacks.
    EXPECT_EQ(boxes[0].informative, u"共 2 个主题：新增 2 个，移除 1 个，2 个类型的主题有变化。\n"
                                    "类型表中没有游戏里的这些类型代码：SIM"_s);
    EXPECT_EQ(boxes[0].detailed, u"主题总数：2\n新增主题：忍者\n新增主题：海盗\n移除主题：Old\n"
                                 "主题有变化的类型：SKI +1 -1\n主题有变化的类型：ARC +2 -0\n"
                                 "类型表中没有的代码：SIM（1 行）"_s);

    EXPECT_EQ(m_window->GameConfig().GameFile, m_exe);
    const QByteArray saved = ReadBytes(Ini());
    EXPECT_TRUE(saved.contains("\nThemesName=忍者,海盗\n"));
    // ARC had no section before the import, so it is written whole, with its unknown fields left
    // empty.
    EXPECT_TRUE(saved.contains(
        "[ARC]\nFullName=\nDisplayName=\nCustomer=\nMinorGenres=\nScheme=\nThemes=忍者,海盗\n"));
    EXPECT_TRUE(saved.contains("GameFile=" + m_exe.toUtf8()));

    // The topic selector offers the topics the table now has.
    auto *topics = m_window->findChild<QComboBox *>(u"cbbGenres"_s);
    ASSERT_EQ(topics->count(), 2);
    EXPECT_EQ(topics->itemText(0), u"忍者"_s);
    EXPECT_EQ(topics->itemText(1), u"海盗"_s);

    // The next import offers the file chosen last.
    Import(QString());
    // The dialog's edit holds only the file name, not the path.
    EXPECT_EQ(m_offered, QFileInfo(m_exe).fileName());
}

TEST_F(MenuTest, SaveAndImportKeepAnOutsideEditAndTheChoices)
{
    auto *mainGenre = m_window->findChild<QComboBox *>(u"cbbType"_s);
    AnsweringBoxes([&] { Choose(mainGenre, 0); }); // the table has no scheme: an error box
    // The file now differs from what the window loaded. The window has no edit of its own to this
    // name, so the save has to take over the outside one instead of writing its older copy.
    EditElsewhere(Ini(), [](TGameConfig &t) { t.GameGenres[0].DisplayName = u"改过的名字"_s; });

    EXPECT_TRUE(AnsweringBoxes([&] { Item(u"mniSaveConfig"_s)->trigger(); }).empty());
    EXPECT_TRUE(ReadBytes(Ini()).contains("DisplayName=改过的名字\n"));
    EXPECT_EQ(mainGenre->itemText(0), u"改过的名字"_s);
    // The names in the selector were refreshed, and this must not drop the selected entry.
    EXPECT_EQ(mainGenre->currentIndex(), 0);

    EditElsewhere(Ini(), [](TGameConfig &t) { t.GameGenres[1].DisplayName = u"街机"_s; });
    MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI>\n", "忍者\n");
    // Just one box, the import's report: the outside edit raises no question or error.
    ASSERT_EQ(Import(m_exe).size(), 1u);
    const QByteArray saved = ReadBytes(Ini());
    // The file must hold both outside edits and the imported topics together, so the import too
    // merges with the file before writing.
    EXPECT_TRUE(saved.contains("DisplayName=改过的名字\n"));
    EXPECT_TRUE(saved.contains("DisplayName=街机\n"));
    EXPECT_TRUE(saved.contains("Themes=忍者\n"));
    EXPECT_EQ(mainGenre->itemText(1), u"街机"_s);
    EXPECT_EQ(mainGenre->currentIndex(), 0);
}

TEST_F(MenuTest, AnOutsideChangeIsPickedUpKeepingTheChoices)
{
    auto *mainGenre = m_window->findChild<QComboBox *>(u"cbbType"_s);
    auto *matchGenre = m_window->findChild<QComboBox *>(u"cbbType1"_s);
    AnsweringBoxes([&] {
        Choose(mainGenre, 1);
        Choose(matchGenre, 0);
    });
    // The spy has to be connected before the edit, or it could not record the signal the edit
    // causes.
    QSignalSpy changed(&m_window->Session(), &TTableSession::TableChanged);
    EditElsewhere(Ini(), [](TGameConfig &t) {
        t.GameGenres[0].DisplayName = u"新名字"_s;
        // The code list and the genre records are changed together, with NEW first in both, so
        // that they still agree.
        t.GenresName = u"NEW,SKI,ARC"_s;
        t.GameGenres.prepend({u"NEW"_s, {}, u"新类型"_s, {}, {}, {}, {}});
    });
    // Returns as soon as the signal arrives; the ten seconds are only the limit after which the
    // wait gives up.
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(mainGenre->count(), 3);
    EXPECT_EQ(mainGenre->itemText(0), u"新类型"_s);
    EXPECT_EQ(matchGenre->itemText(1), u"新名字"_s);
    // Choices follow the genre and not the position: ARC moves from index 1 to 2 and SKI from 0 to
    // 1. Had the index been kept, the main genre would now be SKI.
    EXPECT_EQ(mainGenre->currentIndex(), 2) << "ARC, which moved";
    EXPECT_EQ(matchGenre->currentIndex(), 1) << "SKI, which moved";
    EXPECT_EQ(m_window->GameConfig().GenresName, u"NEW,SKI,ARC"_s);
}

TEST_F(MenuTest, AFieldChangedOnBothSidesIsToldAfterTheSave)
{
    std::vector<SeenBox> boxes;
    AnsweringModals([&] { Item(u"mniStandardGenres"_s)->trigger(); },
                    [&](QWidget *modal) {
                        auto *box = qobject_cast<QMessageBox *>(modal);
                        // Only the question has a Yes button, which tells it from the notice that
                        // follows.
                        if (box && box->button(QMessageBox::Yes)) {
                            // While the player reads the question, the command line
                            // fills one of the same fields.
                            EditElsewhere(Ini(), [](TGameConfig &t) {
                                t.GameGenres[1].FullName = u"Theirs"_s;
                            });
                            AnswerBox(modal, QMessageBox::Yes);
                        } else {
                            boxes.push_back(AnswerBox(modal));
                        }
                    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information) << "a notice, not an error";
    EXPECT_EQ(boxes[0].title, u"Ludomatch"_s);
    EXPECT_TRUE(boxes[0].text.endsWith(u"ARC 的英文名称。"_s)) << boxes[0].text.toStdString();
    // On a conflict the window's value is the one written, so Arcade replaces Theirs and the
    // notice names the field.
    EXPECT_TRUE(ReadBytes(Ini()).contains("FullName=Arcade\n"));
}

TEST_F(MenuTest, ALongUnknownCodeIsShownCutAfter64Characters)
{
    // The limit counts whole characters, not UTF-16 units. The emoji is the 64th character but
    // takes units 64 and 65, so a cut after 64 units would split its surrogate pair.
    const QString code = QString(u"X"_s).repeated(63) + u"😀TAIL"_s;
    MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI><" + code.toUtf8() + ">\n", "忍者\n");

    const std::vector<SeenBox> boxes = Import(m_exe);
    ASSERT_EQ(boxes.size(), 1u);
    const QString shown = QString(u"X"_s).repeated(63) + u"😀…"_s;
    EXPECT_TRUE(boxes[0].informative.endsWith(u"类型表中没有游戏里的这些类型代码："_s + shown))
        << boxes[0].informative.toStdString();
    EXPECT_TRUE(boxes[0].detailed.endsWith(u"类型表中没有的代码："_s + shown + u"（1 行）"_s))
        << boxes[0].detailed.toStdString();
}

TEST_F(MenuTest, AMissingTopicFileIsNamedInAnErrorBox)
{
    const QString fit = GameFiles().fit;
    const QString names = GameFiles().names;

    // SetUp made only the executable, so neither topic file exists yet. The fit file is checked
    // first.
    std::vector<SeenBox> boxes = Import(m_exe);
    ASSERT_EQ(boxes.size(), 1u) << "with both missing, only the first box";
    EXPECT_EQ(boxes[0].title, u"错误"_s);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text, u"加载题材设置文件错误，\""_s + fit + u"\"文件不存在！"_s);

    WriteFileAt(GameFiles().fit, "<SKI>");
    boxes = Import(m_exe);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"加载题材名称文件错误，\""_s + names + u"\"文件不存在！"_s);

    // Neither failed import may have touched the file or the table in memory.
    EXPECT_EQ(ReadBytes(Ini()), kMenuTable);
    EXPECT_EQ(m_window->GameConfig().ThemesName, u"Old"_s);
}

TEST_F(MenuTest, CancellingTheDialogChangesNothing)
{
    // The folder holds both topic files, so an unchanged table comes from the cancel and not from
    // an import that failed.
    MakeGameFolder(m_dir.filePath(u"game"_s), "<SKI>", "x");
    EXPECT_TRUE(Import(QString()).empty());
    EXPECT_EQ(m_dialogTitle, u"指定游戏文件"_s);
    EXPECT_EQ(ReadBytes(Ini()), kMenuTable);
    EXPECT_EQ(m_window->GameConfig().ThemesName, u"Old"_s);
}

TEST_F(MenuTest, SaveWritesTheTableAndShowsAFailure)
{
    std::vector<SeenBox> boxes = AnsweringBoxes([&] { Item(u"mniSaveConfig"_s)->trigger(); });
    EXPECT_TRUE(boxes.empty());
    // This section was not in the starting table, so finding it proves that the file was written.
    EXPECT_TRUE(ReadBytes(Ini()).contains("[ARC]\nFullName=\nDisplayName=\n"));

    // A folder standing where the settings file should be.
    ASSERT_TRUE(QFile::remove(Ini()));
    ASSERT_TRUE(QDir().mkdir(Ini()));
    boxes = AnsweringBoxes([&] { Item(u"mniSaveConfig"_s)->trigger(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(boxes[0].text, u"Unable to write to "_s + Ini() + u'.');
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
}

TEST_F(MenuTest, ExitClosesWithoutSaving)
{
    Item(u"mniExit"_s)->trigger();
    EXPECT_FALSE(m_window->isVisible());
    // A save would have added an [ARC] section, so equal bytes mean that none happened.
    EXPECT_EQ(ReadBytes(Ini()), kMenuTable);
}

// A dialog lies inside its screen's available area and each of its texts has the
// room it needs: nothing is cut off.
void ExpectShownWhole(const QWidget *dialog)
{
    // frameGeometry includes the window's frame and title bar, so these must fit on the screen
    // too.
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        // A wrapped label's height depends on its width, so it is asked what it needs at its
        // present width. A label on fixed lines is held to its size hint both ways.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->sizeHint().height());
        }
        // mapTo gives the position in the dialog's coordinates, as a label may sit inside a nested
        // widget.
        EXPECT_TRUE(dialog->rect().contains(QRect(label->mapTo(dialog, QPoint()), label->size())));
    }
}

TEST_F(MenuTest, TheAboutBoxShowsTheProgramAndCloses)
{
    QApplication::setWindowIcon(LudomatchIcon());
    // Copied out while the dialog is open, because it no longer exists once trigger() has
    // returned.
    QString title, version, name, gameVersion;
    QSize picture;
    AnsweringModals([&] { Item(u"mniAbout"_s)->trigger(); },
                    [&](QWidget *modal) {
                        title = modal->windowTitle();
                        ExpectShownWhole(modal);
                        version = modal->findChild<QLabel *>(u"lblVersion"_s)->text();
                        name = modal->findChild<QLabel *>(u"lblExeName"_s)->text();
                        gameVersion = modal->findChild<QLabel *>(u"lblGameVersion"_s)->text();
                        picture = modal->findChild<QLabel *>(u"img1"_s)->pixmap().size();
                        EXPECT_EQ(modal->parentWidget(), m_window.get());
                        QTest::mouseClick(modal->findChild<QPushButton *>(u"btn1"_s),
                                          Qt::LeftButton);
                    });
    EXPECT_EQ(title, u"关于"_s);
    EXPECT_EQ(version, u"Ludomatch 1.00"_s);
    EXPECT_EQ(name, u"Ludomatch"_s);
    EXPECT_EQ(gameVersion, u"所有版本"_s);
    EXPECT_EQ(picture, QSize(32, 32));
    EXPECT_EQ(m_window->findChild<TfrmAbout *>(), nullptr) << "destroyed once closed";
    EXPECT_FALSE(LudomatchIcon().isNull());
}

TEST(MenuBar, TheButtonForMenusThatDoNotFitShowsTheStylesArrow)
{
    QMenuBar bar;
    for (const QString &title : {u"文件"_s, u"编辑"_s, u"工具"_s, u"帮助"_s})
        bar.addMenu(title);
    // Far too narrow for four titles, so Qt hides some of them behind its extension button.
    bar.resize(60, 30);
    bar.show();
    // Lets the pending layout and show events run before the button is looked for.
    QCoreApplication::processEvents();
    const auto *button = bar.findChild<QToolButton *>(u"qt_menubar_ext_button"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
    ASSERT_NE(style, nullptr);
    // Asking the base style goes round the application's proxy style and gives the arrow the
    // button should show.
    const QIcon plain =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon shown = button->icon();
    EXPECT_FALSE(shown.isNull());
    // The ratio multiplies the pixels: 16 at 2.0 is a 32-pixel image. Comparing the ratio as well
    // catches an image with the right pixels that would be drawn at the wrong size.
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int side : {16, 32}) {
            SCOPED_TRACE(testing::Message() << side << " px at " << ratio);
            const QPixmap got = shown.pixmap(QSize(side, side), ratio);
            const QPixmap want = plain.pixmap(QSize(side, side), ratio);
            EXPECT_EQ(got.toImage(), want.toImage());
            EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio());
        }
    }
    // Asks for more than the sizes above, to see that both icons answer a large request alike.
    EXPECT_EQ(shown.actualSize(QSize(64, 64)), plain.actualSize(QSize(64, 64)));
    EXPECT_EQ(shown.availableSizes(), plain.availableSizes());
}

} // namespace
