/*
 * Plays the main window as a player would, from a table written for the test to what the
 * selectors, output areas, status line and settings file then hold. ShowWindow opens the window on
 * the given table text, and Get and Button find its widgets by object name. An action that may
 * raise a dialog is passed as a callable to AnsweringBoxes or AnsweringModals, along with the way
 * to answer what appears. Checks of the file go through Ini(), so they see what was really saved,
 * not just what the window shows.
 */
#include "ScreenFit.h"
#include "StatusLine.h"
#include "WidgetSupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// What a player meets in the first minutes: a table to fill, a game to import,
// names with blanks, keys into the menus, words on what happened.
class FirstMinutesTest : public TWindowTest {
protected:
    QString Status() const
    {
        // Without a status line this gives an empty string, so a comparison fails with a message
        // instead of crashing the test.
        const auto *status = m_window->findChild<TStatusLine *>();
        return status ? status->Text() : QString();
    }
    QPushButton *Button(const QString &name) const { return Get<QPushButton>(name); }

    // A game whose first topic fits SKI and ARC, its second SKI and its third ARC.
    QString MakeGame(const QByteArray &names, const QByteArray &fit = "<SKI><ARC>\n<SKI>\n<ARC>\n")
    {
        // The folder is the same at each call, so a second call in one test changes the game that
        // the table already names.
        return MakeGameFolder(m_dir.filePath(u"game"_s), fit, names);
    }
};

// Where the program asks the desktop to open a folder.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // Called by name through the meta-object, as setUrlHandler is given the text "Open". Renaming
    // it, or taking it out of the slots, would not be caught by the compiler.
    void Open(const QUrl &url) { urls.append(url); }
};

TEST_F(FirstMinutesTest, ATopicWithABlankStaysWholeInTheSelectorsAndAnswers)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI,ARC\n[SKI]\nDisplayName=滑雪\n"
                           "MinorGenres=ARC\nScheme=0,0,0,0,0,0,0,0,0\n[ARC]\nDisplayName=街机\n")
                    .empty());
    // The table starts without topics, so all three of the game's count as new in the summary.
    const std::vector<SeenBox> boxes =
        ImportThroughTheMenu(MakeGame("Space Opera\nPirates\nZoo\n"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].informative.startsWith(u"共 3 个主题：新增 3 个"_s))
        << boxes[0].informative.toStdString();

    auto *topics = Get<QComboBox>(u"cbbGenres"_s);
    QStringList offered;
    for (int i = 0; i < topics->count(); ++i)
        offered.append(topics->itemText(i));
    EXPECT_EQ(offered, (QStringList{u"Space Opera"_s, u"Pirates"_s, u"Zoo"_s}));
    EXPECT_TRUE(Status().startsWith(u"已导入。共 3 个主题"_s)) << Status().toStdString();

    topics->setEditText(u"Space Opera"_s);
    Button(u"btn1"_s)->click();
    // Space Opera stands on the first line of the fit data, <SKI><ARC>, so both genres are listed,
    // by display name and not by code.
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoText"_s)),
              (QStringList{u"主题：Space Opera"_s, u"合适的类型："_s, u"滑雪"_s, u"街机"_s}));

    // Index 0 is SKI, and its only minor genre is ARC. SKI fits Space Opera and Pirates, ARC fits
    // Space Opera and Zoo, which leaves one topic in common.
    Choose(Get(u"cbbType"_s), 0);
    Choose(Get(u"cbbSubType"_s), 0);
    EXPECT_EQ(TextOf(Get<QPlainTextEdit>(u"mmoGenres"_s)), u"Space Opera"_s)
        << "a blank cannot end a topic whose name holds one";
}

TEST_F(FirstMinutesTest, OutputAreasSayWhatTheyWillShowAndWhenAnAnswerIsEmpty)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI,ARC\nThemesName=Pirates,Zoo\n"
                           "[SKI]\nDisplayName=滑雪\nMinorGenres=ARC\nScheme=0,0,0,0,0,0,0,0,0\n"
                           "Themes=Pirates\n[ARC]\nDisplayName=街机\nThemes=Zoo\n")
                    .empty());
    auto *upper = Get<QPlainTextEdit>(u"mmoGenres"_s);
    auto *lower = Get<QPlainTextEdit>(u"mmoText"_s);
    EXPECT_EQ(upper->placeholderText(), u"选择主类型和子类型后，这里列出它们共同的主题"_s);
    EXPECT_FALSE(lower->placeholderText().isEmpty());

    Choose(Get(u"cbbType"_s), 0);
    Choose(Get(u"cbbSubType"_s), 0);
    // SKI has only Pirates and ARC only Zoo, so nothing is shared. The area stays empty, and its
    // placeholder changes from the instruction to the reason.
    EXPECT_EQ(TextOf(upper), QString());
    EXPECT_EQ(upper->placeholderText(), u"这两个类型没有共同的主题"_s);

    Get<QComboBox>(u"cbbGenres"_s)->setEditText(u"Ninja"_s);
    Button(u"btn1"_s)->click();
    // No genre lists Ninja, so the heading of the answer appears with nothing under it, and the
    // status line has to explain that.
    EXPECT_EQ(LinesOf(lower), (QStringList{u"主题：Ninja"_s, u"合适的类型："_s}));
    EXPECT_TRUE(Status().startsWith(u"没有找到合适的类型"_s)) << Status().toStdString();

    AnsweringBoxes([&] { Get<QAction>(u"mniSaveConfig"_s)->trigger(); });
    EXPECT_EQ(Status(), u"已保存到 "_s + QDir::toNativeSeparators(Ini()));
}

TEST_F(FirstMinutesTest, TheStarterFillAndTheEditorKeepEveryChoice)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=ACT,ADV\n[ACT]\nDisplayName=动作\n"
                           "MinorGenres=ADV\nScheme=1,1,1,1,1,1,1,1,1\n[ADV]\nDisplayName=冒险\n"
                           "Scheme=1,1,1,1,1,1,1,1,1\n")
                    .empty());
    Choose(Get(u"cbbType"_s), 0);
    Choose(Get(u"cbbSubType"_s), 0);
    Choose(Get(u"cbbType1"_s), 1);
    // Reads the selectors afresh at each call, so the same lambda serves before the fill, after it
    // and after the editor. The test never sets cbb1 itself: its 1 is already there after the
    // three choices above.
    const auto choices = [&] {
        return QList<int>{Get(u"cbbType"_s)->currentIndex(), Get(u"cbbSubType"_s)->currentIndex(),
                          Get(u"cbbType1"_s)->currentIndex(), Get(u"cbb1"_s)->currentIndex()};
    };
    const QList<int> chosen = choices();
    ASSERT_EQ(chosen, (QList<int>{0, 0, 1, 1}));

    AnsweringBoxes([&] { Get<QAction>(u"mniStandardGenres"_s)->trigger(); }, QMessageBox::Yes);
    // The table had no FullName for ADV, so this value shows that the fill really reached the file
    // before the choices are compared.
    ASSERT_EQ(LoadedTable(Ini()).GameGenres[1].FullName, u"Adventure"_s);
    EXPECT_EQ(choices(), chosen);

    AnsweringModals([&] { Get<QAction>(u"mniEditGenres"_s)->trigger(); },
                    [](QWidget *modal) {
                        // An editor is closed with its Ok button. A modal whose button box has no
                        // Ok is left to AnswerBox.
                        auto *ok =
                            modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
                        if (ok)
                            ok->click();
                        else
                            AnswerBox(modal);
                    });
    EXPECT_EQ(choices(), chosen);
}

TEST_F(FirstMinutesTest, AnErrorAPlayerCanMendSaysWhatToDo)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI\n[SKI]\nDisplayName=滑雪\n").empty());
    // SKI has no Scheme line, so the choice itself raises the error. It is made inside
    // AnsweringBoxes because the box opens before Choose returns.
    const std::vector<SeenBox> boxes = AnsweringBoxes([&] { Choose(Get(u"cbbType"_s), 0); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"List index out of bounds (0)"_s);
    EXPECT_EQ(boxes[0].informative,
              u"SKI 还没有设计配方：用 编辑 → 填入标准类型资料 填入它的标准配方"_s);
}

TEST_F(FirstMinutesTest, TheFirstRunGuideFillsImportsAndOpensOnAGenre)
{
    // The game the guide offers is the one the table names, where it exists.
    const QString game = MakeGame("Ninja\nPirates\nZoo\n");
    // The genres are named but have no sections, so the table holds no data yet and the guide has
    // a reason to appear.
    ASSERT_TRUE(
        ShowWindow(u"[Config]\nGameFile=%1\nGenresName=SKI,ARC\n"_s.arg(game).toUtf8()).empty());

    std::vector<SeenBox> boxes;
    const QStringList steps{u"btnFillStandard"_s, u"btnImportFound"_s, u"btnSkipGuide"_s};
    // Counts the guide's steps across calls of the handler below, which runs anew for each modal
    // that comes up.
    qsizetype step = 0;
    AnsweringModals([&] { m_window->OfferFirstRunGuide(); },
                    [&](QWidget *modal) {
                        // The boxes that a step raises come through the same handler. They are
                        // answered and kept, and do not use up a step.
                        if (modal->objectName() != u"frmFirstRun"_s) {
                            boxes.push_back(AnswerBox(modal, QMessageBox::Yes));
                            return;
                        }
                        // Each time the guide is on top again, its next step.
                        ASSERT_LT(step, steps.size());
                        // The step is advanced before its button is looked up. A failed ASSERT
                        // here leaves only the lambda, not the test, so the count is checked again
                        // afterwards.
                        auto *button = modal->findChild<QPushButton *>(steps[step++]);
                        ASSERT_NE(button, nullptr);
                        // The click waits for the event loop, so this handler has returned before
                        // the click opens the next box or closes the guide.
                        QTimer::singleShot(0, button, &QPushButton::click);
                    });
    EXPECT_EQ(step, steps.size());
    ASSERT_EQ(boxes.size(), 2u) << "the fill's question and the import's summary";
    EXPECT_EQ(boxes[1].text, u"导入游戏设置完成！！！"_s);
    const TGameConfig saved = LoadedTable(Ini());
    EXPECT_FALSE(saved.GameGenres[0].DisplayName.isEmpty());
    EXPECT_EQ(saved.ThemesName, u"Ninja,Pirates,Zoo"_s);
    EXPECT_EQ(Get(u"cbbType"_s)->currentIndex(), 0) << "opens on the first main genre";
    EXPECT_GT(Get(u"cbbSubType"_s)->count(), 0);

    // With data in the table, the guide does not come back.
    AnsweringModals([&] { m_window->OfferFirstRunGuide(); },
                    [&](QWidget *modal) {
                        // Any modal is a failure here, but it still has to be closed, or the call
                        // that opened it would not return.
                        ADD_FAILURE() << modal->objectName().toStdString();
                        modal->close();
                    });
}

TEST_F(FirstMinutesTest, TheGuideCanBeSkippedAndChangesNothing)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=ACT,ADV\n").empty());
    const QByteArray before = ReadBytes(Ini());
    AnsweringModals([&] { m_window->OfferFirstRunGuide(); },
                    [&](QWidget *modal) {
                        EXPECT_EQ(modal->objectName(), u"frmFirstRun"_s);
                        EXPECT_EQ(modal->findChild<QPushButton *>(u"btnImportFound"_s), nullptr)
                            << "no game in the table nor in a Steam library here";
                        modal->findChild<QPushButton *>(u"btnSkipGuide"_s)->click();
                    });
    // Compared byte for byte, so even a save that only reordered or completed the keys would show.
    EXPECT_EQ(ReadBytes(Ini()), before);
    EXPECT_EQ(Get(u"cbbType"_s)->currentIndex(), -1);
}

TEST_F(FirstMinutesTest, AChangedGameIsNoticedAndNothingIsSaved)
{
    const QString game = MakeGame("Ninja\nPirates\nZoo\n");
    // The table has Ninja and Pirates while the game also has Zoo: three topics, one of them new.
    ASSERT_TRUE(
        ShowWindow(u"[Config]\nGameFile=%1\nGenresName=SKI,ARC\nThemesName=Ninja,Pirates\n"
                   "[SKI]\nDisplayName=滑雪\nThemes=Ninja,Pirates\n[ARC]\nDisplayName=街机\n"
                   "Themes=Ninja\n"_s.arg(game)
                       .toUtf8())
            .empty());
    const QByteArray before = ReadBytes(Ini());
    m_window->LookForGameUpdate();
    EXPECT_TRUE(Status().contains(u"共 3 个主题：新增 1 个"_s)) << Status().toStdString();
    EXPECT_TRUE(Button(u"btnImportAgain"_s)->isVisible());
    EXPECT_EQ(ReadBytes(Ini()), before);
    // On a narrow window the notice wraps beside its button, every line of it shown.
    m_window->resize(420, m_window->height());
    // The resize reaches the layout through events, so the label's height is only worth reading
    // after they have run.
    QApplication::processEvents();
    const auto *notice = Get<QLabel>(u"lblStatus"_s);
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
    // Half a line of slack tells one line from two. With a font height of 16 the limit is 24: one
    // line of 16 stays below it, two lines of 32 pass it.
    EXPECT_GT(notice->heightForWidth(notice->width()), notice->fontMetrics().height() * 3 / 2)
        << "more than one line at this width";

    // A game that holds what the table holds: nothing to say.
    MakeGame("Ninja\nPirates\n", "<SKI><ARC>\n<SKI>\n");
    // Saving puts another text in the status line, so the comparison below starts from that and
    // not from the update notice.
    AnsweringBoxes([&] { Get<QAction>(u"mniSaveConfig"_s)->trigger(); });
    const QString shown = Status();
    m_window->LookForGameUpdate();
    EXPECT_EQ(Status(), shown);
    EXPECT_FALSE(Button(u"btnImportAgain"_s)->isVisible());
}

TEST_F(FirstMinutesTest, TheUpdateCheckKeepsTheTablesNamesLanguage)
{
    const QString game = MakeGame("忍者\n海盗\n动物园\n");
    // The game now offers its topics in two languages, while the table holds the Chinese names.
    WriteFileAt(GameTopicFiles(game, u"EN").names, "Ninja\nPirates\nZoo\n");
    ASSERT_TRUE(
        ShowWindow(u"[Config]\nGameFile=%1\nGenresName=SKI,ARC\n"
                   "ThemesName=忍者,海盗,动物园\n[SKI]\nDisplayName=滑雪\n"
                   "Themes=忍者,海盗\n[ARC]\nDisplayName=街机\nThemes=忍者,动物园\n"_s.arg(game)
                       .toUtf8())
            .empty());
    // Switches only the window to English. If the check read the names in the window's language,
    // all three topics would seem replaced.
    const TWindowLanguageInUse english(u"en"_s);
    const QString shown = Status();
    m_window->LookForGameUpdate();
    EXPECT_EQ(Status(), shown) << "the game did not change";
}

TEST_F(FirstMinutesTest, F10AndALoneAltOpenTheFirstMenuAndEnterPressesAButton)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI\n[SKI]\nDisplayName=滑雪\n").empty());
    auto *find = Button(u"btn1"_s);
    // Both ways of opening the menu go through the same checks. The keys are sent to the widget
    // that has the focus when they are pressed, so the focus is set first each time.
    for (const auto &[name, press] : std::vector<std::pair<const char *, std::function<void()>>>{
             {"F10", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); }},
             {"Alt", [&] {
                  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
                  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
              }}}) {
        SCOPED_TRACE(name);
        find->setFocus();
        press();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), u"mniFile"_s);
        QTest::keyClick(menu, Qt::Key_Right);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), u"mniEdit"_s);
        // Escape may close one menu level at a time, so it is repeated, but at most three times so
        // that a popup that stays open cannot hang the test.
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // Alt held for another key is not a way into the menus.
    find->setFocus();
    // Another key comes between the press and the release of Alt, which makes this a shortcut
    // attempt and not a lone Alt.
    QTest::keyPress(find, Qt::Key_Alt);
    QTest::keyClick(find, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(find, Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    Get<QComboBox>(u"cbbGenres"_s)->setEditText(u"Ninja"_s);
    find->setFocus();
    QTest::keyClick(find, Qt::Key_Return);
    // value(0) gives an empty string when there are no lines, so an Enter that did nothing fails
    // the check without an index error.
    EXPECT_EQ(LinesOf(Get<QPlainTextEdit>(u"mmoText"_s)).value(0), u"主题：Ninja"_s);
}

TEST_F(FirstMinutesTest, NoDialogOpensLargerThanASmallScreen)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI\n").empty());
    // 1024×700 at twice the scale: 512×350 to lay out in.
    const QRect small(0, 0, 512, 350);
    QFileDialog dialog(m_window.get());
    // Qt's own dialog is a plain widget whose size and frame can be set and read here, which a
    // native one would not allow.
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.resize(1224, 842);
    FitDialogIntoScreen(dialog, small);
    EXPECT_TRUE(small.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();

    // Every dialog, as it is shown.
    QDialog large(m_window.get());
    // FitDialogIntoScreen is not called for this one: showing the dialog has to be enough to bring
    // it within the screen.
    large.resize(5000, 4000);
    large.show();
    EXPECT_TRUE(large.screen()->availableGeometry().contains(large.frameGeometry()));
}

TEST_F(FirstMinutesTest, TheSettingsFolderOpensInTheFileManager)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI\n").empty());
    OpenedUrls opened;
    // While the handler is set, file URLs go to `opened` and no file manager starts. It is unset
    // before the checks, as `opened` lives only in this test.
    QDesktopServices::setUrlHandler(u"file"_s, &opened, "Open");
    Get<QAction>(u"mniOpenFolder"_s)->trigger();
    QDesktopServices::unsetUrlHandler(u"file"_s);
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});
}

} // namespace

#include "test_first_minutes.moc"
