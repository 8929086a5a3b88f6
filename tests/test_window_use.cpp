/*
 * Drives the program's main window and its dialogs as a player would, with synthesized keys,
 * resizes and menu actions, then reads back text, focus, geometry and line breaks. The fixture
 * shows a fresh window on one shared table before each of its tests, and controls are looked up by
 * object name. Tests that show a second window must look their controls up again, since a pointer
 * belongs to the window it came from. The tests at the end need no fixture: they check command
 * line parsing, a start from such a command line, and selector sizes. Language and remembered
 * preferences outlive a window, so tests that change them put them back through scope guards or
 * scoped objects.
 */
#include "AppSetup.h"
#include "Controls.h"
#include "FirstRunGuide.h"
#include "Language.h"
#include "OutputArea.h"
#include "ScreenFit.h"
#include "Startup.h"
#include "TableSession.h"
#include "TopicSelector.h"
#include "Translated.h"
#include "uMain.h"
#include "WidgetSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// How the window behaves in a player's hands: keys, sizes, screens, words.
const QByteArray kWindowUseTable = "[Config]\n"
                                   "GenresName=SKI,ARC\n"
                                   "ThemesName=Pirates,Zoology,Zoo\n"
                                   "[SKI]\n"
                                   "DisplayName=一个名字非常非常长的技巧类型\n"
                                   "Customer=全年龄，尤其是喜欢挑战又有耐心的成年玩家\n"
                                   "Scheme=0,0,0,0,0,0,0,0,0\n"
                                   "Themes=Pirates,Zoology,Zoo\n"
                                   "[ARC]\n"
                                   "DisplayName=街机\n";

// The shared table lists Pirates, Zoology and Zoo in that order, so their indexes are 0, 1 and 2,
// and Zoo is a prefix of a topic listed before it. SKI carries all three topics; ARC carries none.
class WindowUseTest : public TWindowTest {
protected:
    void SetUp() override
    {
        // An error text from ShowWindow fails here, and a fatal failure in SetUp makes GoogleTest
        // skip the test body, so no test runs on a half-opened window.
        ASSERT_TRUE(ShowWindow(kWindowUseTable).empty());
        m_topics = Get<QComboBox>(u"cbbGenres"_s);
    }

    // A key as the keyboard sends it: to the widget that has the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Some widget must have the focus before this is called, because focusWidget() returns
        // null otherwise. Asking anew for each key lets a Tab press move the target of the next
        // one.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Belongs to the window shown in SetUp and dies with it; a test that replaces the window must
    // not go on using it.
    QComboBox *m_topics = nullptr;
};

TEST_F(WindowUseTest, DeletingRemovesTheCompletionAndLeavesWhatWasTyped)
{
    m_topics->setFocus();
    Type(QApplication::focusWidget(), u"pi"_s);
    // The typed "pi" becomes "Pirates": the capital comes from the listed topic, and "rates" is
    // the completion.
    ASSERT_EQ(m_topics->currentText(), u"Pirates"_s);
    // The first Backspace takes away just the completion. Completing again after a deletion would
    // bring "Pirates" straight back, and the player could never shorten the text.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(m_topics->currentText(), u"Pi"_s) << "the first letter came from the completion";
    // No topic is called "Pi", so nothing may stay chosen.
    EXPECT_EQ(m_topics->currentIndex(), -1);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(m_topics->currentText(), QString());

    // A topic that begins a longer one can be looked up: what is left is chosen.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        // Each key starts from an empty box, so the second round does not build on what the first
        // one left.
        m_topics->clearEditText();
        Type(QApplication::focusWidget(), u"Zoo"_s);
        // Zoology is listed before Zoo, so typing the whole of "Zoo" still completes to the longer
        // name, with "logy" added.
        ASSERT_EQ(m_topics->currentText(), u"Zoology"_s);
        Press(key);
        EXPECT_EQ(m_topics->currentText(), u"Zoo"_s);
        // What remains is itself a topic, so the index must follow the text: 2 is Zoo, while 1
        // would still be Zoology.
        EXPECT_EQ(m_topics->currentIndex(), 2);
    }
    // Typing on completes again.
    Type(QApplication::focusWidget(), u"l"_s);
    // "Zoo" plus "l" gives "Zool", which just Zoology begins with, so the deletion before it must
    // not have switched completion off for good.
    EXPECT_EQ(m_topics->currentText(), u"Zoology"_s);
    EXPECT_EQ(m_topics->currentIndex(), 1);

    // Deleting from the context menu, or cutting, is deleting too.
    QLineEdit *edit = m_topics->lineEdit();
    // Both members are called directly, so no key event reaches the selector; it has to recognise
    // a deletion by other means than the key pressed.
    for (const auto &remove : {&QLineEdit::del, &QLineEdit::cut}) {
        m_topics->clearEditText();
        Type(QApplication::focusWidget(), u"Zoo"_s);
        (edit->*remove)();
        EXPECT_EQ(m_topics->currentText(), u"Zoo"_s);
    }
    // Typed over a whole selection, a letter completes as ever.
    edit->selectAll();
    // The text shrinks here from "Zoo" to one letter, yet it is typing. A shorter text alone is
    // therefore no proof of a deletion.
    Type(QApplication::focusWidget(), u"p"_s);
    EXPECT_EQ(m_topics->currentText(), u"Pirates"_s);
}

TEST_F(WindowUseTest, EnterInTheTopicBoxLooksTheTopicUp)
{
    m_topics->setFocus();
    Type(QApplication::focusWidget(), u"Zoo"_s);
    // Drops "logy", so that Enter looks up Zoo and not the completed Zoology.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Return);
    // SKI is the one genre whose Themes name Zoo, so the answer is two heading lines and a single
    // genre.
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoText"_s)),
              (QStringList{u"主题：Zoo"_s, u"合适的类型："_s, u"一个名字非常非常长的技巧类型"_s}));
}

TEST_F(WindowUseTest, TabWalksTheControlsInReadingOrderBothWays)
{
    // Two text areas are part of the chain, so they must pass Tab on instead of taking it as
    // input.
    const QStringList chain{u"cbbType"_s,  u"cbbSubType"_s, u"mmoGenres"_s,
                            u"cbbType1"_s, u"cbbGenres"_s,  u"btn1"_s,
                            u"btnMate"_s,  u"mmoText"_s,    u"cbb1"_s};
    const auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        // An editable selector's focus is in its text box.
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        // With no focus at all this gives an empty name, which shows up as a mismatch in the list
        // rather than as a crash.
        return w ? w->objectName() : QString();
    };
    Get<QComboBox>(u"cbbType"_s)->setFocus();
    QStringList forward{focused()};
    // Nine presses from the first of nine controls give ten names, the last being the first
    // control again.
    for (int i = 1; i <= chain.size(); ++i) {
        Press(Qt::Key_Tab);
        forward.append(focused());
    }
    EXPECT_EQ(forward, chain + QStringList{chain.front()}) << "and round again";

    Get<QComboBox>(u"cbb1"_s)->setFocus();
    // Walks from the last control to the first in eight presses. Prepending each name puts the
    // list back in forward order, so it compares directly with the chain.
    QStringList backward{focused()};
    for (int i = 1; i < chain.size(); ++i) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focused());
    }
    EXPECT_EQ(backward, chain);
}

TEST_F(WindowUseTest, EscapeClosesTheAboutBox)
{
    // Starts false, so the test also fails if no modal box ever turns up to receive the key.
    bool closed = false;
    AnsweringModals([&] { Get<QAction>(u"mniAbout"_s)->trigger(); },
                    [&](QWidget *modal) {
                        QTest::keyClick(modal, Qt::Key_Escape);
                        closed = !modal->isVisible();
                        if (!closed)
                            modal->close(); // so that the test goes on and fails
                    });
    EXPECT_TRUE(closed);
}

TEST_F(WindowUseTest, TheColumnsAndAreasTakeTheRoomOfALargerWindow)
{
    const auto heightOf = [&](const char16_t *name) {
        return Get<QWidget>(QString::fromUtf16(name))->height();
    };
    const auto widthOf = [&](const char16_t *name) {
        return Get<QWidget>(QString::fromUtf16(name))->width();
    };
    auto *client = Get<QScrollArea>(u"scrClient"_s);
    EXPECT_FALSE(client->verticalScrollBar()->isVisible()) << "the first look needs no scrolling";
    // Taken before the resize, as the baseline for the growth checked below.
    const int types = widthOf(u"grpTypes"), design = widthOf(u"grpDesign");
    const int upper = heightOf(u"mmoGenres"), lower = heightOf(u"mmoText");

    m_window->resize(1200, 900);
    // Lets pending layout and scroll bar changes happen before sizes are read.
    QApplication::processEvents();
    // The margins ask for a real share of the new room, not a stray pixel: a column that was 300
    // wide must now be at least 451.
    EXPECT_GT(widthOf(u"grpTypes"), types + 150);
    EXPECT_GT(widthOf(u"grpDesign"), design + 100);
    EXPECT_GT(heightOf(u"mmoGenres"), upper + 100);
    EXPECT_GT(heightOf(u"mmoText"), lower + 100);
    EXPECT_FALSE(client->verticalScrollBar()->isVisible());
}

TEST_F(WindowUseTest, TheWindowOpensInsideTheScreenAndScrollsWhatDoesNotFit)
{
    // Sizes are in the scaled pixels Qt lays out in. At 125%, 1024x700 is about 819x560, and 30
    // for the panel leaves 530; at 200%, 1600x1000 is 800x500. Between those two heights lies the
    // point where the areas can shrink no further and scrolling begins.
    const struct {
        const char *name;
        QRect available;
        bool scrolls;
    } screens[] = {
        {"1024x700 at 125%, below a panel: the areas give room", QRect(0, 30, 819, 530), false},
        {"1600x1000 at 200%", QRect(0, 0, 800, 500), true},
        {"a large screen", QRect(0, 0, 1920, 1050), false},
    };
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen.name);
        // Every screen starts from the same size; otherwise the window shrunk for one screen would
        // arrive at the next already small. At 600 high it is too tall for the first two.
        m_window->resize(731, 600);
        FitIntoScreen(*m_window, screen.available);
        QApplication::processEvents();
        EXPECT_TRUE(screen.available.contains(m_window->geometry()))
            << m_window->geometry().x() << ',' << m_window->geometry().y() << ' '
            << m_window->width() << 'x' << m_window->height();
        // geometry() leaves the frame out, so a top edge level with the screen's would put the
        // title bar outside it.
        EXPECT_GT(m_window->geometry().top(), screen.available.top()) << "room for a title bar";
        auto *client = Get<QScrollArea>(u"scrClient"_s);
        EXPECT_EQ(client->verticalScrollBar()->isVisible(), screen.scrolls);
    }
}

// Every window and dialog of the program, as it is shown on the screens players
// have, in the pixels Qt lays out in: it stands wholly inside the screen, title
// bar included, at no less than the size its content needs.
TEST_F(WindowUseTest, EveryWindowOpensWhollyInsideAPlayersScreen)
{
    // At 150%, 1280x800 comes to about 853x533; the other two lose 32 at the top to a panel.
    const struct {
        const char *name;
        QRect available;
    } screens[] = {
        {"1280x800 below a panel", QRect(0, 32, 1280, 768)},
        {"1024x768 below a panel", QRect(0, 32, 1024, 736)},
        {"1280x800 at 150%", QRect(0, 0, 853, 533)},
    };
    const auto expectInside = [&](QWidget *window) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Kept because placing may shrink the window; each screen then begins with the size the
        // window opened at.
        const QSize natural = window->size();
        for (const auto &screen : screens) {
            SCOPED_TRACE(screen.name);
            window->resize(natural);
            window->move(screen.available.bottomRight()); // where a window manager might
            PlaceIntoScreen(*window, screen.available);
            const QRect placed = window->frameGeometry();
            EXPECT_TRUE(screen.available.contains(placed))
                << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x'
                << placed.height();
            // Being inside the screen is not enough, as a window squeezed to nothing would pass
            // that too. The frame's size is compared with what the content needs at least.
            const QSize needed = window->minimumSizeHint();
            EXPECT_GE(placed.width(), needed.width());
            EXPECT_GE(placed.height(), needed.height());
        }
    };
    const auto inModal = [&](const QString &action) {
        EXPECT_TRUE(LookAtDialog(Get<QAction>(action), expectInside)) << action.toStdString();
    };

    // Set up before the first language change, so it also runs when the ASSERT below leaves the
    // test early. Without it later tests would inherit English or a leftover preferences file.
    const auto chinese = qScopeGuard([] {
        ApplyLanguage(kSourceLanguage.toString());
        QFile::remove(PreferencesPath());
    });
    for (const char *language : {"zh_CN", "en"}) {
        SCOPED_TRACE(language);
        ApplyLanguage(QString::fromLatin1(language));
        inModal(u"mniEditGenres"_s);
        inModal(u"mniCheckTable"_s);
        inModal(u"mniAbout"_s);
        // The overview is looked at directly after the trigger instead of through inModal, and
        // found as a child of the main window.
        Get<QAction>(u"mniCombos"_s)->trigger();
        auto *overview = m_window->findChild<QWidget *>(u"frmCombos"_s);
        ASSERT_NE(overview, nullptr);
        expectInside(overview);
        overview->close();
        // Lives on the stack although it has a parent: it is destroyed at the end of each round
        // and then takes itself off the parent's list of children. Being shown and not executed,
        // it does not block the test.
        TFirstRunGuide guide({}, u"/games/Mad Games Tycoon/MadGamesTycoon.exe"_s, m_window.get());
        // The name is what the trace in expectInside prints on a failure.
        guide.setObjectName(u"guide"_s);
        guide.show();
        expectInside(&guide);
    }
}

// Before a window is made, Qt takes where it is moved as its frame's place: a
// window placed then stands inside the screen with the frame guessed for it.
TEST_F(WindowUseTest, AWindowPlacedBeforeItIsMadeStandsInsideWithItsFrame)
{
    const QRect available(0, 0, 853, 533);
    QDialog dialog(m_window.get());
    // Larger than the screen and moved beyond its right and bottom edges, so both size and place
    // have to be corrected.
    dialog.resize(2000, 2000);
    dialog.move(900, 600);
    // Guards the premise of the test: once the native window exists, Qt knows the real frame and a
    // different case would be tested.
    ASSERT_FALSE(dialog.testAttribute(Qt::WA_WState_Created));
    PlaceIntoScreen(dialog, available);
    // pos() is the frame's corner but size() leaves the frame out, so the margins are added by
    // hand. With a 30 pixel title bar and no other border, a dialog 500 high takes up 530.
    const QRect framed(dialog.pos(), dialog.size().grownBy(WindowFrame(dialog)));
    EXPECT_TRUE(available.contains(framed))
        << framed.x() << ',' << framed.y() << ' ' << framed.width() << 'x' << framed.height();
    EXPECT_GE(WindowFrame(dialog).top(), 20) << "room for a title bar";
}

// A window of its own opens over the window it belongs to, not where a window
// manager puts a new window: the overview, centred over the main window.
TEST_F(WindowUseTest, TheOverviewOpensCentredOverTheMainWindow)
{
    // Moves the main window to a known spot, so that an overview placed without regard to it is
    // less likely to land right by chance.
    m_window->move(60, 50);
    Get<QAction>(u"mniCombos"_s)->trigger();
    auto *overview = m_window->findChild<QWidget *>(u"frmCombos"_s);
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(overview->isVisible());
    // The tolerance counts both directions together: an offset of 25 across and 10 down makes 35
    // and passes, 25 and 20 makes 45 and fails.
    const QPoint off = overview->geometry().center() - m_window->geometry().center();
    EXPECT_LE(off.manhattanLength(), 40) << off.x() << ',' << off.y();
    EXPECT_TRUE(overview->screen()->availableGeometry().contains(overview->geometry()));
}

TEST_F(WindowUseTest, NamesAreShownWholeAndMarketsFromTheirStart)
{
    // Each genre selector's drop-down list is wide enough for the longest name,
    // however narrow the selector; and asks for that room itself, as a style
    // that leaves the list as wide as the selector needs it to.
    for (const QString &name : {u"cbbType"_s, u"cbbType1"_s, u"cbb1"_s}) {
        auto *selector = Get<QComboBox>(name);
        // The list has to be open for its viewport to have the width the player sees.
        selector->showPopup();
        const int longest = selector->view()->sizeHintForColumn(0);
        EXPECT_GE(selector->view()->viewport()->width(), longest) << name.toStdString();
        EXPECT_GE(selector->view()->minimumWidth(), longest) << name.toStdString();
        selector->hidePopup();
    }

    Choose(Get<QComboBox>(u"cbbType"_s), 0);
    // A line edit scrolls to keep its cursor in view, and setText() leaves the cursor at the end.
    // At position 0 a long text shows its beginning.
    EXPECT_EQ(Get<QLineEdit>(u"edt5"_s)->cursorPosition(), 0);
}

TEST_F(WindowUseTest, ALineWrapsOnlyBetweenTopics)
{
    TOutputArea area;
    // Narrow enough to force several breaks in the line below.
    area.resize(130, 300);
    const QString line = u"吸血鬼 蒸汽朋克 Wild West 海盗 忍者 太空歌剧 Role-Playing 武侠 "_s;
    // Names that contain a space are passed along, since the text alone does not tell a space
    // inside a name from one between two names.
    area.ShowText(line, {u"Wild West"_s});
    area.show();
    QApplication::processEvents();
    // Text() must give back exactly what was put in, without the joiners the document holds to
    // keep names together.
    EXPECT_EQ(area.Text(), line);

    const QTextBlock block = area.document()->firstBlock();
    const QString shown = block.text();
    QTextLayout *layout = block.layout();
    ASSERT_GT(layout->lineCount(), 2) << "the line must wrap for the test to tell anything";
    // Starts at the second line, so there is always a character before the break to look at.
    for (int i = 1; i < layout->lineCount(); ++i) {
        const int start = layout->lineAt(i).textStart();
        // Catches a break inside a Chinese name or after the hyphen of Role-Playing.
        EXPECT_EQ(shown[start - 1], u' ') << "line " << i << " begins inside a name";
        // A break between "Wild" and "West" also follows a space and passes the check above, so it
        // is tested on its own.
        EXPECT_FALSE(WithoutJoiners(shown.left(start)).endsWith(u"Wild "_s));
    }

    // The marks are invisible to the keyboard: one key, one character.
    area.setFocus();
    area.moveCursor(QTextCursor::Start);
    QTest::keyClick(&area, Qt::Key_Right);
    QTest::keyClick(&area, Qt::Key_Right);
    // Two presses must pass two visible characters, whatever joiners lie between them.
    EXPECT_EQ(WithoutJoiners(area.toPlainText().left(area.textCursor().position())), u"吸血"_s);
    // Removes 血, the character before the cursor, together with any mark that belongs to it.
    QTest::keyClick(&area, Qt::Key_Backspace);
    EXPECT_EQ(area.Text(), u"吸鬼 蒸汽朋克 Wild West 海盗 忍者 太空歌剧 Role-Playing 武侠 "_s);
    // Steps back before 吸, so that the two Delete presses take 吸 and then 鬼 and leave the line
    // beginning with its space.
    QTest::keyClick(&area, Qt::Key_Left);
    QTest::keyClick(&area, Qt::Key_Delete);
    EXPECT_EQ(area.Text(), u"鬼 蒸汽朋克 Wild West 海盗 忍者 太空歌剧 Role-Playing 武侠 "_s);
    QTest::keyClick(&area, Qt::Key_Delete);
    EXPECT_EQ(area.Text(), u" 蒸汽朋克 Wild West 海盗 忍者 太空歌剧 Role-Playing 武侠 "_s);
}

TEST_F(WindowUseTest, SeparatedTopicsWrapAfterTheSeparatorAndNeverInsideAName)
{
    // The separator differs by language: 、 in Chinese, a comma and a space in English. The quoted
    // English name contains that separator itself.
    const struct {
        const char *name;
        QString language;
        QString line;
    } cases[] = {
        {"Chinese", u"zh_CN"_s,
         u"吸血鬼、蒸汽朋克、Wild West、海盗、忍者、太空歌剧、Role-Playing、武侠、魔法学院"_s},
        {"English", u"en"_s,
         u"Vampires, Steampunk, Wild West, Pirates, Ninja, \"Cops, Robbers\", Wild West"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the language in force until the end of this round, so the area and ListSeparator()
        // below work in the same one.
        const TWindowLanguageInUse language(c.language);
        TOutputArea area;
        area.resize(200, 300);
        area.ShowText(c.line, {u"Wild West"_s, u"Cops, Robbers"_s});
        area.show();
        QApplication::processEvents();
        EXPECT_EQ(area.Text(), c.line);

        const QTextBlock block = area.document()->firstBlock();
        const QString shown = block.text();
        QTextLayout *layout = block.layout();
        ASSERT_GT(layout->lineCount(), 2) << "the line must wrap for the test to tell anything";
        for (int i = 1; i < layout->lineCount(); ++i) {
            const QString before = WithoutJoiners(shown.left(layout->lineAt(i).textStart()));
            // A break after "Vampires, " passes, while one after "Wild " or "Role-" leaves a text
            // that does not end in the separator.
            EXPECT_TRUE(before.endsWith(ListSeparator())) << before.toStdString();
        }
    }
}

TEST_F(WindowUseTest, EveryWindowSpeaksChineseInTheWindowsFont)
{
    // The buttons are requested by role and without a text, so their labels show whether Qt's own
    // words are translated too.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), u"确定"_s);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"取消"_s);

    const QFont font = m_window->font();
    QMenu *menu = m_window->menuBar()->actions().front()->menu();
    // The button box has no parent to inherit from, so it matches the window just when the font is
    // set for the whole application.
    for (const QWidget *w :
         {static_cast<const QWidget *>(menu), static_cast<const QWidget *>(m_topics->view()),
          static_cast<const QWidget *>(&buttons)}) {
        EXPECT_EQ(w->font().family(), font.family()) << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSize(), font.pointSize()) << w->metaObject()->className();
    }
}

// A topic typed before the lower main genre is chosen stays typed: choosing the
// genre only changes the topics offered.
TEST_F(WindowUseTest, ChoosingTheLowerMainGenreKeepsTheTopicTyped)
{
    ASSERT_TRUE(ShowWindow(kWindowUseTable).empty());
    // Fetched again, because m_topics was taken from the window shown in SetUp.
    QComboBox *topics = Get(u"cbbGenres"_s);
    // Zoo is among the topics offered and Mars is not; both must survive the change of list.
    for (const QString &typed : {u"Zoo"_s, u"Mars"_s}) {
        SCOPED_TRACE(typed.toStdString());
        topics->setEditText(typed);
        Choose(Get(u"cbbType1"_s), 0);
        EXPECT_EQ(topics->currentText(), typed);
        // Three also after Mars: a typed text that is kept must not be added to the list as a
        // fourth topic.
        EXPECT_EQ(topics->count(), 3) << "SKI's topics are offered";
    }
}

// The window opens on the choices last made on its table, as far as the table
// still allows them; another table opens on its own.
TEST_F(WindowUseTest, TheWindowOpensOnTheChoicesLastMadeOnItsTable)
{
    const QByteArray table = "[Config]\nGenresName=SKI,ARC\nThemesName=Ninja,Space\n"
                             "[SKI]\nDisplayName=技巧\nMinorGenres=ARC\n"
                             "Scheme=1,2,3,4,5,6,7,8,9\nThemes=Ninja,Space\n"
                             "[ARC]\nDisplayName=街机\nMinorGenres=SKI\n"
                             "Scheme=0,0,0,0,0,25,25,25,25\nThemes=Space\n";
    ASSERT_TRUE(ShowWindow(table).empty());
    Choose(Get(u"cbbType"_s), 0);
    Choose(Get(u"cbbSubType"_s), 0);
    Choose(Get(u"cbb1"_s), 1);
    Get(u"cbbGenres"_s)->setEditText(u"Space"_s);
    Get<QPushButton>(u"btn1"_s)->click();

    // Looks the controls up at every call, so the same lambda serves each window shown below.
    const auto chosen = [&] {
        return QStringList{ChosenCode(Get(u"cbbType"_s)), ChosenCode(Get(u"cbbSubType"_s)),
                           ChosenCode(Get(u"cbb1"_s)), Get(u"cbbGenres"_s)->currentText()};
    };
    // The first window is gone before the next one opens, so the choices cannot simply be carried
    // over in its controls.
    m_window.reset();
    ASSERT_TRUE(ShowWindow(QByteArray()).empty()); // the same table, as it was left
    EXPECT_EQ(chosen(), (QStringList{u"SKI"_s, u"ARC"_s, u"ARC"_s, u"Space"_s}));
    EXPECT_EQ(TextOf(Get<QPlainTextEdit>(u"mmoGenres"_s)), u"Space "_s) << "answered again";
    // SKI's scheme runs from 1 to 9, so 25 can come from ARC's alone.
    EXPECT_EQ(Get<QLineEdit>(u"edt4"_s)->text(), u"25"_s) << "ARC's design shown";

    // Another table: nothing chosen on it yet.
    const QTemporaryDir other;
    // The same bytes in another folder: choices belong to the table's place, not to its content.
    WriteBytes(other.filePath(u"Ludomatch.ini"_s), table);
    ASSERT_TRUE(ShowWindowAt(other.path() + u'/').empty());
    EXPECT_EQ(chosen(), (QStringList{QString(), QString(), QString(), QString()}));

    // A genre the table no longer has is not chosen; the rest is.
    WriteBytes(Ini(), QByteArray(table).replace("SKI,ARC", "SKI").replace("MinorGenres=ARC\n", ""));
    ASSERT_TRUE(ShowWindow(QByteArray()).empty());
    EXPECT_EQ(chosen(), (QStringList{u"SKI"_s, QString(), QString(), u"Space"_s}));
}

// The window's command line: its options read by one parser, Qt's own left to Qt.
TEST(WindowCall, TheOptionsAreReadAsDesktopProgramsReadTheirs)
{
    using TKind = TWindowCall::TKind;
    // A relative name is expected back as an absolute path, resolved against the current
    // directory.
    const QString ini = QDir::current().absoluteFilePath(u"mine.ini"_s);
    const struct {
        const char *name;
        QStringList args;
        TKind kind;
        QString iniPath, language;
    } cases[] = {
        {"nothing: the program's own table", {}, TKind::Window, {}, {}},
        {"a table and a language",
         {u"--ini"_s, u"mine.ini"_s, u"--lang"_s, u"en"_s},
         TKind::Window,
         ini,
         u"en"_s},
        {"one dash as well", {u"-lang"_s, u"zh_CN"_s}, TKind::Window, {}, u"zh_CN"_s},
        {"help, whatever stands beside it", {u"--bogus"_s, u"--help"_s}, TKind::Help, {}, {}},
        {"the version", {u"--version"_s}, TKind::Version, {}, {}},
        {"an unknown option", {u"--bogus"_s}, TKind::Mistake, {}, {}},
        {"a language the program lacks", {u"--lang"_s, u"fr"_s}, TKind::Mistake, {}, u"fr"_s},
        {"a file without its option", {u"mine.ini"_s}, TKind::Mistake, {}, {}},
        {"an option without its value", {u"--ini"_s}, TKind::Mistake, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The program's name comes first, as in a real argument list, and must not be taken for a
        // stray file name.
        const TWindowCall call = ReadWindowCall(QStringList{u"ludomatch"_s} + c.args);
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.iniPath, c.iniPath);
        EXPECT_EQ(call.language, c.language);
        // A message is present exactly when the call is a mistake. An unknown option beside --help
        // counts as help and so carries none.
        EXPECT_EQ(call.mistake.isEmpty(), c.kind != TKind::Mistake) << call.mistake.toStdString();
    }
}

// --ini opens the table named, and --lang speaks for this run only: the
// language the player chose stays as it was.
TEST(WindowCall, TheWindowOpensTheTableNamedInTheLanguageAskedFor)
{
    // Declared before the window, so the folder is removed after the window on its table is gone.
    const QTemporaryDir dir;
    const QString ini = dir.filePath(u"elsewhere.ini"_s);
    // The two names differ so that the item text tells which language the window speaks: Skill in
    // English, 技巧 in Chinese.
    WriteBytes(ini, "[Config]\nGenresName=SKI\n[SKI]\nFullName=Skill\nDisplayName=技巧\n");
    // Without this the last check would prove nothing, since a language remembered earlier could
    // be mistaken for one stored by --lang.
    ASSERT_EQ(RememberedLanguage(), QString());
    const std::unique_ptr<TfrmMain> window =
        StartLudomatch(ReadWindowCall({u"ludomatch"_s, u"--ini"_s, ini, u"--lang"_s, u"en"_s}));
    // Stands before the null check, so the language is put back even if no window was made.
    const auto chinese = qScopeGuard([] { ApplyLanguage(kSourceLanguage.toString()); });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Session().Path(), ini);
    EXPECT_EQ(window->findChild<QComboBox *>(u"cbbType"_s)->itemText(0), u"Skill"_s);
    EXPECT_EQ(WindowLanguage().Code(), u"en"_s);
    EXPECT_EQ(RememberedLanguage(), QString()) << "nothing remembered";
}

// The genre and topic selectors size themselves as Qt sizes a selector whose
// size-adjust policy is AdjustToMinimumContentsLengthWithIcon: in any font, for
// any number of characters, whatever their items, with a placeholder or none.
TEST(SelectorSize, IsTheSizeOfTheMinimumContentsLengthPolicy)
{
    // Three fonts, three lengths and two placeholders make 18 combinations, each tried on both
    // selectors.
    for (const int points : {9, 12, 20}) {
        for (const int characters : {1, 6, 15}) {
            for (const QString &placeholder : {QString(), u"选择一个名字很长的类型"_s}) {
                SCOPED_TRACE(testing::Message()
                             << points << " pt, " << characters << " characters, placeholder "
                             << placeholder.toStdString());
                // Parent of every selector made below, so leaving the round deletes them all.
                QWidget window;
                QFont font = LudomatchFont();
                font.setPointSize(points);
                // Set before the selectors are made, so that all of them measure their text in the
                // same font.
                window.setFont(font);
                QComboBox *genres = GenreSelector(u"cbbTest"_s, &window);
                AddGenreItem(genres, u"一个名字非常非常长的技巧类型"_s, u"SKI"_s);
                auto *topics = new TTopicSelector(&window);
                topics->SetTopics({u"Pirates"_s, u"一个名字非常非常长的主题"_s});
                for (QComboBox *ours : {genres, static_cast<QComboBox *>(topics)}) {
                    ours->setMinimumContentsLength(characters);
                    ours->setPlaceholderText(placeholder);
                    // Qt's own selector serves as the yardstick. It is left without items while
                    // ours hold long names, so a size that depended on the items would differ.
                    auto *policy = new QComboBox(&window);
                    // An editable selector is measured differently from a plain one, so the
                    // yardstick has to match in this too.
                    policy->setEditable(ours->isEditable());
                    policy->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                    policy->setMinimumContentsLength(characters);
                    policy->setPlaceholderText(placeholder);
                    EXPECT_EQ(ours->sizeHint(), policy->sizeHint()) << ours->isEditable();
                    EXPECT_EQ(ours->minimumSizeHint(), policy->minimumSizeHint())
                        << ours->isEditable();
                }
            }
        }
    }
}

} // namespace
