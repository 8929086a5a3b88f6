// What a screen reader reads: every control of every window named, no two alike,
// in the language chosen; and the keys that open menus and frame the focus.

#include "Controls.h"
#include "FirstRunGuide.h"
#include "Language.h"
#include "Translated.h"
#include "uGenres.h"
#include "WidgetSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kAccessibilityTable =
    "[Config]\n"
    "GenresName=SKI,ARC\n"
    "ThemesName=Ninja,Space\n"
    "[SKI]\nFullName=Skill Game\nDisplayName=技巧\nCustomer=成人\n"
    "MinorGenres=ARC\nScheme=0,0,0,0,0,10,20,30,40\nThemes=Ninja,Space\n"
    "[ARC]\nFullName=Arcade\nDisplayName=街机\nCustomer=青少年\n"
    "MinorGenres=SKI\nScheme=0,0,0,0,0,25,25,25,25\nThemes=Space\n";

const QByteArray kGame2Table = "[Config]\nGame=2\nGenresName=0,5\nThemesName=Ninja,Space\n"
                               "[0]\nFullName=Skill Game\nDisplayName=技巧\nCustomer=儿童\n"
                               "Themes=Ninja\nFocus=1,2,3,4,5,6,7,8\nAlign=1,2,3\n"
                               "Priorities=40,30,20,10\nUnlock=1976-01\n"
                               "[5]\nFullName=Action\nDisplayName=动作\nCustomer=成人\n"
                               "Themes=Space\n";

bool HoldsChinese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

// The controls a player works or reads a value from, as the window shows them:
// the parts that a selector or a number box is made of are read with it.
QList<QWidget *> Controls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || qobject_cast<QMenu *>(widget)
            || qobject_cast<QMenuBar *>(widget))
            continue;
        const bool part = qobject_cast<QComboBox *>(widget->parentWidget())
                          || qobject_cast<QAbstractSpinBox *>(widget->parentWidget())
                          || qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        if (part)
            continue;
        if (qobject_cast<QScrollBar *>(widget))
            continue; // a part of its area
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget))
            controls.append(widget);
    }
    return controls;
}

// Every control has a name of its own, in the language in use.
void ExpectEachNamedApart(QWidget *window, bool english)
{
    SCOPED_TRACE(window->objectName().toStdString());
    QHash<QString, QString> named; // name → object name of the control
    const QList<QWidget *> controls = Controls(window);
    EXPECT_GT(controls.size(), 3);
    for (QWidget *control : controls) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(reader, nullptr);
        const QString name = reader->text(QAccessible::Name);
        const std::string what = std::string(control->metaObject()->className()) + " "
                                 + control->objectName().toStdString() + " \"" + name.toStdString()
                                 + '"';
        EXPECT_FALSE(name.trimmed().isEmpty()) << what;
        if (const auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit()) {
            // Where the player types, a screen reader reads the box itself.
            EXPECT_FALSE(combo->accessibleName().isEmpty()) << what;
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
                combo->accessibleName())
                << what;
        }
        if (english) {
            EXPECT_FALSE(HoldsChinese(name)) << what;
        }
        const auto same = named.constFind(name);
        EXPECT_TRUE(same == named.cend()) << what << " also names " << same->toStdString();
        named.insert(name, control->objectName());
    }
}

class AccessibilityTest : public TWindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override { ApplyLanguage(QString::fromLatin1(GetParam())); }
    void TearDown() override
    {
        ApplyLanguage(kSourceLanguage.toString());
        QFile::remove(PreferencesPath());
    }
    bool English() const { return QLatin1StringView(GetParam()) != kSourceLanguage; }

    // Opens the editor and has `look` look at it before it closes.
    void InEditor(const std::function<void(QWidget *)> &look)
    {
        EXPECT_TRUE(LookAtDialog(Get<QAction>(u"mniEditGenres"_s), look));
    }
};

TEST_P(AccessibilityTest, EveryControlOfTheFirstGamesWindowsIsNamedApart)
{
    ASSERT_TRUE(ShowWindow(kAccessibilityTable).empty());
    Get(u"cbbType"_s)->setCurrentIndex(0);
    ExpectEachNamedApart(m_window.get(), English());
    InEditor([&](QWidget *editor) { ExpectEachNamedApart(editor, English()); });

    Get<QAction>(u"mniCombos"_s)->trigger();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto overview = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->objectName() == u"frmCombos"_s && w->isVisible();
    });
    ASSERT_NE(overview, windows.cend());
    ExpectEachNamedApart(*overview, English());
    (*overview)->close();

    TFirstRunGuide guide({}, u"/games/Mad Games Tycoon/MadGamesTycoon.exe"_s, m_window.get());
    ExpectEachNamedApart(&guide, English());
}

TEST_P(AccessibilityTest, EveryControlOfTheSecondGamesWindowsIsNamedApart)
{
    ASSERT_TRUE(ShowWindow(kGame2Table).empty());
    ExpectEachNamedApart(m_window.get(), English());
    InEditor([&](QWidget *editor) { ExpectEachNamedApart(editor, English()); });

    Get<QAction>(u"mniPlanner"_s)->trigger();
    auto *planner = m_window->findChild<QWidget *>(u"frmPlanner"_s);
    ASSERT_NE(planner, nullptr);
    ASSERT_TRUE(planner->isVisible());
    ExpectEachNamedApart(planner, English());
    planner->close();
}

// The name a screen reader says of a control.
QString ReadName(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// Each selector is read by a name of its own, whatever genre it shows, and the
// genre it shows as its value; the design panel's by the same name in both games.
TEST_P(AccessibilityTest, SelectorsKeepTheirOwnNamesWhateverTheyShow)
{
    for (const QByteArray &table : {kAccessibilityTable, kGame2Table}) {
        SCOPED_TRACE(table.left(20).toStdString());
        ASSERT_TRUE(ShowWindow(table).empty());
        for (const char *name : {"cbbType", "cbbType1", "cbb1"})
            Choose(Get(QString::fromLatin1(name)), 1);
        ExpectEachNamedApart(m_window.get(), English());
        for (QComboBox *selector : m_window->findChildren<QComboBox *>()) {
            SCOPED_TRACE(selector->objectName().toStdString());
            EXPECT_FALSE(selector->accessibleName().isEmpty());
            EXPECT_EQ(ReadName(selector), selector->accessibleName());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(selector)->text(QAccessible::Value),
                      selector->currentText());
        }
        EXPECT_EQ(ReadName(Get(u"cbb1"_s)),
                  English() ? u"Main genre (game design)"_s : u"主类型（游戏设置）"_s);
    }
}

// A label that shows one of the second game's values is read with its caption.
TEST_P(AccessibilityTest, TheSecondGamesValuesAreReadWithTheirCaptions)
{
    ASSERT_TRUE(ShowWindow(kGame2Table).empty());
    // Nothing shown yet: the caption alone.
    EXPECT_EQ(ReadName(Get<QLabel>(u"lblPriority0"_s)), English() ? u"Gameplay"_s : u"游戏性"_s);
    Choose(Get(u"cbb1"_s), 0);
    const struct {
        const char *label;
        QString chinese, english;
    } cases[] = {
        {"lblGroups", u"目标群体 儿童"_s, u"Target groups Children"_s},
        {"lblUnlock", u"解锁时间 1976-01"_s, u"Unlocks 1976-01"_s},
        {"lblPriority0", u"游戏性 40%"_s, u"Gameplay 40%"_s},
        {"lblPriority3", u"操控 10%"_s, u"Control 10%"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ReadName(Get<QLabel>(QString::fromLatin1(c.label))),
                  English() ? c.english : c.chinese);
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, AccessibilityTest, ::testing::Values("zh_CN", "en"));

class KeysTest : public TWindowTest {};

// A submenu opens on Return or Enter as it does on Right.
TEST_F(KeysTest, ReturnOpensASubmenuAsRightDoes)
{
    ASSERT_TRUE(ShowWindow(kAccessibilityTable).empty());
    auto *help = Get<QMenu>(u"mniHelp"_s);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        m_window->menuBar()->setActiveAction(help->menuAction());
        ASSERT_EQ(QApplication::activePopupWidget(), help);
        help->setActiveAction(Get<QMenu>(u"mniLanguage"_s)->menuAction());
        QTest::keyClick(help, key);
        QTRY_VERIFY(QApplication::activePopupWidget()
                    && QApplication::activePopupWidget()->objectName() == u"mniLanguage"_s);
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
}

// The pixels of the highlight colour in a control as drawn.
int HighlightPixels(QWidget *control)
{
    const QImage image = control->grab().toImage();
    const QRgb highlight = control->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (highlight & 0xffffff);
    }
    return count;
}

// The control with the focus is framed, a button or an area alike, however the
// focus came to it.
TEST(FocusFrame, TheControlWithTheFocusIsFramedInTheHighlightColour)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(u"查找"_s, &window);
    auto *area = new QPlainTextEdit(&window);
    area->setReadOnly(true);
    auto *elsewhere = new QPushButton(u"匹配"_s, &window);
    for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(area),
                       static_cast<QWidget *>(elsewhere)})
        layout->addWidget(w);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QWidget *control : {static_cast<QWidget *>(button), static_cast<QWidget *>(area)}) {
        SCOPED_TRACE(control->metaObject()->className());
        elsewhere->setFocus();
        const int plain = HighlightPixels(control);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        const int framed = HighlightPixels(control);
        // Two pixels round all four sides, the rounded corners aside.
        EXPECT_GE(framed - plain, 2 * (control->width() + control->height()));
    }
}

// A name or a path longer than its place is cut with "…" and shown whole in a
// tooltip; one that fits is shown whole, with no tooltip.
TEST(LongNames, ASelectorAndAPathTooLongForTheirPlaceAreCutAndToldWhole)
{
    QWidget window;
    const QString name = u"Third-Person Shooter"_s;
    QComboBox *selector = GenreSelector(u"cbbTest"_s, &window);
    AddGenreItem(selector, name, u"TPS"_s);
    selector->setCurrentIndex(0);
    const QString path = u"/home/player/.steam/steam/steamapps/common/Mad Games Tycoon 2/"
                         "Mad Games Tycoon 2.exe"_s;
    for (const int width : {900, 90}) {
        SCOPED_TRACE(width);
        selector->resize(width, selector->sizeHint().height());
        const QString shown = ShownSelectorText(selector);
        const std::unique_ptr<QLabel> label(PathLabel(path, width, &window));
        if (width == 900) {
            EXPECT_EQ(shown, name);
            EXPECT_EQ(label->text(), path);
            EXPECT_TRUE(label->toolTip().isEmpty());
        } else {
            EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
            EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_TRUE(label->text().contains(u'…'));
            EXPECT_TRUE(label->text().startsWith(u"/"_s) && label->text().endsWith(u".exe"_s))
                << "its middle left out";
            EXPECT_EQ(label->toolTip(), path);
        }
    }
}

} // namespace
