// Every view of the main window shows what the table as it now stands gives for
// the player's selections, whatever changed the table: compared, after each kind
// of change, with a new window over the same file that the player takes through
// the same selections.

#include "FileLock.h"
#include "TableSession.h"
#include "WidgetSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A game whose fit file gives the table's topic lists, in two languages.
QString MakeGame(const QString &folder, const QByteArray &fitLines)
{
    const QString exe = MakeGameFolder(folder, fitLines, "忍者\n海盗\n太空\n");
    // The names stand in the same order as the Chinese ones above, so a topic keeps its place, and
    // with it its fit line, in either language.
    WriteFileAt(QDir(folder).filePath(u"MadGamesTycoon_Data/Text/EN/Themes_EN.txt"_s),
                "Ninja\nPirates\nSpace\n");
    return exe;
}

// Line by line the genres that suit Ninja, Pirates and Space. This agrees with the topics in
// Table: SKI has the first two, ARC all three and BRA only Pirates. A change to one needs the same
// change in the other.
constexpr const char *kFit = "<SKI><ARC>\n<SKI><ARC><BRA>\n<ARC>\n";

QByteArray Table(const QString &game)
{
    return u"[Config]\nGameFile=%1\nGenresName=SKI,ARC,BRA\nThemesName=Ninja,Pirates,Space\n"
           "ThemesLanguage=EN\n"
           "[SKI]\nDisplayName=技巧\nCustomer=成人\nMinorGenres=ARC,BRA\n"
           "Scheme=1,2,3,4,5,10,20,30,40\nThemes=Ninja,Pirates\n"
           "[ARC]\nDisplayName=街机\nMinorGenres=SKI\nScheme=2,2,2,2,2,25,25,25,25\n"
           "Themes=Ninja,Pirates,Space\n"
           "[BRA]\nDisplayName=益智\nScheme=0,0,0,0,0,5,5,5,5\nThemes=Pirates\n"_s.arg(game)
               .toUtf8();
}

// What a window shows: its selections by code, both areas and the design panel.
struct TShown {
    QStringList chosen;
    QString upper, lower;
    TPanelState panel;

    // Compares every field, so a new one takes part by itself, but Shown has to fill it and
    // PrintTo has to print it.
    friend bool operator==(const TShown &, const TShown &) = default;
    friend void PrintTo(const TShown &s, std::ostream *os)
    {
        *os << s.chosen.join(u'|').toStdString() << "\nupper: " << s.upper.toStdString()
            << "\nlower: " << s.lower.toStdString() << "\npanel: ";
        PrintTo(s.panel, os);
    }
};

TShown Shown(const TfrmMain &window)
{
    TShown shown;
    // The widgets are looked up by object name, so a name changed in the window has to be changed
    // here too.
    for (const QString &name : {u"cbbType"_s, u"cbbSubType"_s, u"cbbType1"_s, u"cbb1"_s}) {
        const auto *selector = window.findChild<QComboBox *>(name);
        // The code rather than the visible text, which changes when a genre is renamed.
        shown.chosen.append(selector->currentData().toString());
    }
    shown.upper = TextOf(window.findChild<QPlainTextEdit *>(u"mmoGenres"_s));
    shown.lower = TextOf(window.findChild<QPlainTextEdit *>(u"mmoText"_s));
    for (int k = 1; k <= 9; ++k)
        shown.panel.sliders[static_cast<std::size_t>(k - 1)] =
            window.findChild<QSlider *>(u"trckbr%1"_s.arg(k))->value();
    // Fills texts 0 to 4 from lbl20 to lbl24; the loop after it fills 5 to 8 from edt1 to edt4.
    for (int k = 0; k < 5; ++k)
        shown.panel.texts[static_cast<std::size_t>(k)] =
            window.findChild<QLabel *>(u"lbl%1"_s.arg(20 + k))->text();
    for (int k = 0; k < 4; ++k)
        shown.panel.texts[static_cast<std::size_t>(5 + k)] =
            window.findChild<QLineEdit *>(u"edt%1"_s.arg(1 + k))->text();
    shown.panel.market = window.findChild<QLineEdit *>(u"edt5"_s)->text();
    return shown;
}

// The player's selections: a main genre and its sub-genre, then a topic looked up.
void Select(TfrmMain &window, const QString &main, const QString &sub, const QString &topic)
{
    AnsweringBoxes([&] {
        auto *mainGenre = window.findChild<QComboBox *>(u"cbbType"_s);
        // findData gives -1 for a code the table no longer has. Nothing is chosen then, and the
        // window stays as it opened, which is what the case that removes ARC compares with.
        if (const int index = mainGenre->findData(main); index >= 0) {
            Choose(mainGenre, index);
            // Looked for after the main genre is chosen, since that choice may change what is on
            // offer here.
            auto *subGenre = window.findChild<QComboBox *>(u"cbbSubType"_s);
            if (const int subIndex = subGenre->findData(sub); subIndex >= 0)
                Choose(subGenre, subIndex);
        }
        auto *topics = window.findChild<QComboBox *>(u"cbbGenres"_s);
        topics->setEditText(topic);
        window.findChild<QPushButton *>(u"btn1"_s)->click();
    });
}

class TableViewsTest : public TWindowTest {
protected:
    void SetUp() override
    {
        m_game = MakeGame(m_dir.filePath(u"game"_s), kFit);
        ASSERT_TRUE(ShowWindow(Table(m_game)).empty());
        // ARC lists SKI as its only minor genre, so this pair can be chosen in the table above.
        Select(*m_window, u"ARC"_s, u"SKI"_s, u"Pirates"_s);
    }

    // What a new window over the file shows once the player made the same selections.
    TShown ShownAfresh()
    {
        // A second window over the same file, gone again when this returns. It knows only what the
        // file holds, so a change that stayed in the first window's memory would show as a
        // difference.
        TfrmMain fresh(m_dir.path() + u'/');
        AnsweringBoxes([&] { fresh.show(); });
        Select(fresh, u"ARC"_s, u"SKI"_s, u"Pirates"_s);
        return Shown(fresh);
    }

    QAction *Item(const QString &name) { return m_window->findChild<QAction *>(name); }

    QString m_game;
};

TEST_F(TableViewsTest, EveryViewFollowsEachChangeOfTheTable)
{
    const TShown before = Shown(*m_window);
    // Makes sure that the selections took effect and the areas have text; otherwise the cases
    // below would compare windows that show nothing.
    ASSERT_EQ(before.chosen, (QStringList{u"ARC"_s, u"SKI"_s, QString(), u"ARC"_s}));
    ASSERT_FALSE(before.upper.isEmpty());
    ASSERT_FALSE(before.lower.isEmpty());

    const struct {
        const char *name;
        std::function<void()> change;
    } cases[] = {
        {"another program changes a scheme and topic lists",
         [this] {
             // The spy stands before the edit, so the signal cannot slip by. Its wait runs the
             // event loop, in which the window can notice the changed file, for at most 10
             // seconds.
             QSignalSpy changed(&m_window->Session(), &TTableSession::TableChanged);
             EditElsewhere(Ini(), [](TGameConfig &table) {
                 // Index 1 is ARC, the chosen main genre. The two edits after it take Pirates, the
                 // topic looked up, away from SKI and BRA, so both the panel and the topic's
                 // result are affected.
                 table.GameGenres[1].Scheme = u"5,5,5,5,5,10,20,30,40"_s;
                 table.GameGenres[0].Themes = u"Ninja"_s;
                 table.GameGenres[2].Themes.clear();
             });
             // A failed assertion leaves only this lambda; the loop still goes on to its
             // comparisons.
             ASSERT_TRUE(changed.wait(10000));
         }},
        {"the editor's OK",
         [this] {
             AnsweringModals(
                 [&] { Item(u"mniEditGenres"_s)->trigger(); },
                 [](QWidget *modal) {
                     // Other boxes may open around the editor. Only the editor has this list,
                     // which tells them apart.
                     if (!modal->findChild<QListWidget *>(u"lstGenres"_s)) {
                         AnswerBox(modal);
                         return;
                     }
                     // Row 1 is ARC. The row comes first because the fields set next belong to the
                     // genre chosen in the list.
                     modal->findChild<QListWidget *>(u"lstGenres"_s)->setCurrentRow(1);
                     modal->findChild<QSpinBox *>(u"spnScheme1"_s)->setValue(-3);
                     modal->findChild<QLineEdit *>(u"edtDisplayName"_s)->setText(u"新街机"_s);
                     qobject_cast<QDialog *>(modal)->accept();
                 });
         }},
        {"the topic names in another language",
         [this] {
             auto *menu = m_window->findChild<QMenu *>(u"mniNamesLanguage"_s);
             // Sent by hand because the menu is never opened here; whatever the window prepares on
             // opening is then in place before the first action is used.
             Q_EMIT menu->aboutToShow();
             AnsweringBoxes([&] { menu->actions()[0]->trigger(); }); // cn
         }},
        {"another program removes the chosen main genre",
         [this] {
             QSignalSpy changed(&m_window->Session(), &TTableSession::TableChanged);
             // Only the list of codes loses ARC, and the selection that rested on it has to give
             // way.
             EditElsewhere(Ini(), [](TGameConfig &table) { table.GenresName = u"SKI,BRA"_s; });
             ASSERT_TRUE(changed.wait(10000));
         }},
        {"an import from a game whose topics changed",
         [this] {
             // Written over the same folder, so m_game still names the game. Now Ninja suits SKI,
             // Pirates suits BRA, and Space suits ARC and SKI.
             MakeGame(m_dir.filePath(u"game"_s), "<SKI>\n<BRA>\n<ARC><SKI>\n");
             ImportThroughTheMenu(m_game);
         }},
        {"the starter table's fill",
         [this] {
             AnsweringBoxes([&] { Item(u"mniStandardGenres"_s)->trigger(); }, QMessageBox::Yes);
         }},
    };
    const QByteArray table = ReadBytes(Ini());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each change starts from the same table and selections.
        WriteBytes(Ini(), table);
        ASSERT_TRUE(ShowWindow(table).empty());
        // Needed because the import case leaves other fit lines in this folder.
        MakeGame(m_dir.filePath(u"game"_s), kFit);
        Select(*m_window, u"ARC"_s, u"SKI"_s, u"Pirates"_s);
        // Shows that nothing is left over from the case before; without this a difference below
        // could come from the wrong change.
        ASSERT_EQ(Shown(*m_window), before);

        c.change();
        // Taken before the new window opens, so that window cannot influence it.
        const TShown after = Shown(*m_window);
        EXPECT_EQ(after, ShownAfresh());
        // Without this, a change that had no effect on either window would pass.
        EXPECT_NE(after, before) << "the change shows";
    }
}

TEST_F(TableViewsTest, TheStatusLineSaysTheLastThingThatHappened)
{
    const auto find = [&](const QString &topic) {
        Get(u"cbbGenres"_s)->setEditText(topic);
        Get<QPushButton>(u"btn1"_s)->click();
        return m_window->statusBar()->findChild<QLabel *>(u"lblStatus"_s)->text();
    };
    // The four answers in turn: a topic with no near name, one with a near name, a known topic and
    // an empty field. Space gives 1 because only ARC lists it.
    EXPECT_EQ(find(u"诗歌"_s), u"没有找到合适的类型。主题“诗歌”不在类型表中"_s);
    EXPECT_EQ(find(u"Spac"_s), u"没有找到合适的类型。主题“Spac”不在类型表中；最接近的是：Space"_s);
    EXPECT_EQ(find(u"Space"_s), u"合适的类型：Space（1 个）"_s);
    EXPECT_EQ(find(QString()), u"请输入主题"_s);

    // A match after a find: the line says what the match answered.
    Choose(Get(u"cbbType1"_s), 0);
    Choose(Get(u"cbbGenres"_s), 0);
    // Entry 0 is SKI in one selector and Ninja in the other. Of SKI's minor genres ARC and BRA
    // only ARC lists Ninja, hence the count of 1 below.
    Get<QPushButton>(u"btnMate"_s)->click();
    EXPECT_EQ(m_window->statusBar()->findChild<QLabel *>(u"lblStatus"_s)->text(),
              u"技巧 与主题 Ninja：1 个可搭配的子类型"_s);
}

TEST_F(TableViewsTest, ARemovedFileIsNotMadeAgainUntilTheTableIsSaved)
{
    QSignalSpy gone(&m_window->Session(), &TTableSession::FileGone);
    ASSERT_TRUE(QFile::remove(Ini()));
    ASSERT_TRUE(gone.wait(10000));
    // The signal has been handled by now, so a window that wrote its table back in answer to it
    // would be caught here.
    EXPECT_FALSE(QFile::exists(Ini()));
    EXPECT_EQ(m_window->GameConfig().GenresName, u"SKI,ARC,BRA"_s) << "the table stays";
    EXPECT_TRUE(m_window->statusBar()
                    ->findChild<QLabel *>(u"lblStatus"_s)
                    ->text()
                    .contains(u"配置文件已不在"_s));

    AnsweringBoxes([&] { Item(u"mniSaveConfig"_s)->trigger(); });
    // The empty FullName is not in the text the test began with; it shows that the file was
    // written anew from the table in memory.
    EXPECT_TRUE(ReadBytes(Ini()).contains("[ARC]\nFullName=\nDisplayName=街机\n"));
}

TEST_F(TableViewsTest, TheWindowKeepsAnsweringWhileItWaitsAndTheWaitCanBeCancelled)
{
    const QByteArray before = ReadBytes(Ini());
    // Held to the end of the test, so the save cannot get through and only the cancel button ends
    // the wait.
    const TFileLock other(Ini(), std::chrono::milliseconds(0)); // another program saving
    int ticks = 0;
    bool waitShown = false;
    QTimer clock;
    clock.setInterval(10);
    // The timer can fire during the save only if the waiting window still runs its event loop, so
    // this handler is itself the proof that it answers.
    QObject::connect(&clock, &QTimer::timeout, &clock, [&] {
        // Passes over the first four ticks, which leaves the wait some 50 ms to show itself.
        if (++ticks < 5)
            return;
        auto *cancel = m_window->statusBar()->findChild<QPushButton *>(u"btnCancelWait"_s);
        if (cancel && cancel->isVisible() && !waitShown) {
            waitShown = !m_window->menuBar()->isEnabled()
                        && QApplication::overrideCursor() != nullptr
                        && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            // Clicked even when one of the checks above fails, so the test then ends with a failed
            // expectation instead of waiting on.
            cancel->click();
        }
    });
    clock.start();
    const std::vector<SeenBox> boxes = AnsweringBoxes([&] { Item(u"mniSaveConfig"_s)->trigger(); });
    clock.stop();
    EXPECT_TRUE(waitShown) << "the window said that it waits, and took no command meanwhile";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(u"cancelled"_s)) << boxes[0].text.toStdString();
    EXPECT_EQ(ReadBytes(Ini()), before);
    EXPECT_TRUE(m_window->menuBar()->isEnabled());
    // Qt keeps override cursors on a stack; none left means that each one set for the wait was
    // taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
