/*
 * Drives the genre editor, the table check and the starter fill through the main window, as a
 * player would. The fixture writes a small INI table and shows the window, then InEditor triggers
 * the menu action and runs the test's steps while the modal dialog is open. Edits live in the
 * dialog until OK checks and saves them, so tests compare the widgets first and the bytes of the
 * file afterwards. Modal windows block the call that opened them, hence each click that may open
 * one is wrapped in a helper that answers it. A second fixture repeats the approach with a table
 * of the second game, whose genres have other fields.
 */
#include "uGenres.h"
#include "uMain.h"
#include "WidgetSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// SKI's scheme and sub-genres are what the editor cannot take as they stand: five
// items behind a full-width comma, and a code the table lacks.
const QByteArray kGenreEditorTable = "; the player's own notes\r\n"
                                     "[Config]\r\n"
                                     "GenresName=SKI,ARC\r\n"
                                     "ThemesName=Ninja,Space\r\n"
                                     "[SKI]\r\n"
                                     "FullName=Skill Game\r\n"
                                     "DisplayName = 技巧\r\n"
                                     "Customer=成人\r\n"
                                     "MinorGenres=ARC，XYZ\r\n"
                                     "Scheme=1，2,3,4,5\r\n"
                                     "Themes=Ninja,Space\r\n"
                                     "[ARC]\r\n"
                                     "FullName=Arcade\r\n"
                                     "DisplayName=街机\r\n"
                                     "Customer=青少年\r\n"
                                     "MinorGenres=SKI\r\n"
                                     "Scheme=0,0,0,0,0,0,0,0,0\r\n"
                                     "Themes=Space\r\n";

// Shared base of the editor tests. Before each test the window is shown with the table that
// Table() returns; a test that needs other data calls ShowWindow again with its own.
class GenreEditorTest : public TWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(ShowWindow(Table()).empty()); }
    // Virtual so that a derived fixture can start from another table. The call comes from SetUp,
    // when the object is fully built, so the override is the one that runs.
    virtual QByteArray Table() const { return kGenreEditorTable; }

    // Opens the editor from the menu and hands it to `work`, which closes it.
    void InEditor(const std::function<void(TfrmGenres *)> &work)
    {
        // Records that the editor came up and keeps its steps from being started twice. The
        // handler may see further modals while the work is running, and those belong to the
        // helpers used inside the work.
        bool opened = false;
        AnsweringModals([&] { m_window->findChild<QAction *>(u"mniEditGenres"_s)->trigger(); },
                        [&](QWidget *modal) {
                            auto *editor = qobject_cast<TfrmGenres *>(modal);
                            if (!editor || opened)
                                return; // a box the work itself answers
                            opened = true;
                            work(editor);
                        });
        // If the menu action opened no editor, the work and its checks would never run and the
        // test would pass without testing anything.
        EXPECT_TRUE(opened);
    }

    template <typename W>
    static W *Find(QWidget *parent, const QString &name)
    {
        auto *w = parent->findChild<W *>(name);
        // An ASSERT cannot be used in a function that returns a value, so a failed lookup is
        // reported here with the object name and null is returned.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    static void Select(TfrmGenres *editor, int row)
    {
        // Changing the current row is what makes the form switch to another genre, just as a click
        // in the list would.
        Find<QListWidget>(editor, u"lstGenres"_s)->setCurrentRow(row);
    }

    static void Retype(QLineEdit *edit, const QString &text)
    {
        // Uses key events instead of setText so that the line edit reports the change as made by
        // the user. Selecting first lets a single Delete clear the old text.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        Type(edit, text);
    }

    // Clicks a button of the editor and answers the message boxes it opens.
    static std::vector<SeenBox> Click(QAbstractButton *button,
                                      QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        // Returns the boxes that were seen, so a caller can check their number and text. An empty
        // result means the click went through without a question or an error.
        return AnsweringBoxes([&] { button->click(); }, answer);
    }

    static QAbstractButton *Ok(TfrmGenres *editor)
    {
        return Find<QDialogButtonBox>(editor, u"bbxGenres"_s)->button(QDialogButtonBox::Ok);
    }
};

TEST_F(GenreEditorTest, ShowsWhatItCanReadAndSaysWhatItCannot)
{
    InEditor([&](TfrmGenres *editor) {
        EXPECT_EQ(editor->windowTitle(), u"类型资料"_s);
        auto *genres = Find<QListWidget>(editor, u"lstGenres"_s);
        ASSERT_EQ(genres->count(), 2);
        EXPECT_EQ(genres->item(0)->text(), u"SKI  技巧"_s);
        EXPECT_EQ(Find<QLineEdit>(editor, u"edtCode"_s)->text(), u"SKI"_s);
        EXPECT_TRUE(Find<QLineEdit>(editor, u"edtCode"_s)->isReadOnly());
        EXPECT_EQ(Find<QComboBox>(editor, u"cbbCustomer"_s)->currentText(), u"成人"_s);
        // isVisibleTo tells whether the field would be shown inside the editor, whatever the state
        // of the window itself.
        EXPECT_FALSE(Find<QLineEdit>(editor, u"edtUnlock"_s)->isVisibleTo(editor))
            << "the second game's fields are not the first game's";

        // The other genre, and the code the table lacks, ticked as the value has them.
        auto *minor = Find<QListWidget>(editor, u"lstMinorGenres"_s);
        // SKI is not offered as a sub-genre of itself, so the two rows are ARC and the unknown
        // XYZ. The form splits "ARC，XYZ" at the full-width comma to find both.
        ASSERT_EQ(minor->count(), 2);
        EXPECT_EQ(minor->item(0)->text(), u"XYZ（类型表中没有）"_s) << "first, to be seen";
        EXPECT_EQ(minor->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(minor->item(1)->text(), u"ARC  街机"_s);
        EXPECT_EQ(minor->item(1)->checkState(), Qt::Checked);

        // "1，2" reads as 0; the missing items as 0 too.
        const int expected[] = {0, 3, 4, 5, 0, 0, 0, 0, 0};
        for (int k = 1; k <= 9; ++k) {
            auto *spin = Find<QSpinBox>(editor, u"spnScheme%1"_s.arg(k));
            EXPECT_EQ(spin->value(), expected[k - 1]) << k;
            // The first five boxes end at 5 and the last four at 50, the same limits that
            // CheckValue applies to a scheme.
            EXPECT_EQ(spin->maximum(), k <= 5 ? 5 : 50);
        }
        EXPECT_EQ(Find<QLabel>(editor, u"lblThemes"_s)->text(), u"主题（2）"_s);
        const QString note = Find<QLabel>(editor, u"lblGenreProblems"_s)->text();
        // The notes follow the table's own reading, in which only the ASCII comma separates.
        // "1，2,3,4,5" is then four items, the first being "1，2", and "ARC，XYZ" is one unknown
        // code, although the list above shows it as two ticks.
        EXPECT_TRUE(note.contains(u"设计配方有 4 项，应为 9 项"_s)) << note.toStdString();
        EXPECT_TRUE(note.contains(u"子类型 ARC，XYZ 不在类型表中"_s)) << note.toStdString();

        Select(editor, 1);
        EXPECT_EQ(Find<QLineEdit>(editor, u"edtFullName"_s)->text(), u"Arcade"_s);
        EXPECT_FALSE(Find<QLabel>(editor, u"lblGenreProblems"_s)->isVisibleTo(editor));
        editor->reject();
    });
}

TEST_F(GenreEditorTest, NotesAreForWhatTheFormCannotShowAndFollowTheEdits)
{
    // MOV has a section with an empty display name and no scheme.
    QByteArray table = kGenreEditorTable;
    // Only the code list is changed here; MOV's section is appended to the table in the next call,
    // which replaces the window that SetUp showed.
    table.replace("GenresName=SKI,ARC", "GenresName=SKI,ARC,MOV");
    ASSERT_TRUE(ShowWindow(table + "[MOV]\r\nDisplayName=\r\nCustomer=儿童\r\n").empty());
    InEditor([&](TfrmGenres *editor) {
        auto *note = Find<QLabel>(editor, u"lblGenreProblems"_s);
        // A hidden label counts as no note, whatever text it may still hold.
        const auto noted = [&] { return note->isVisibleTo(editor) ? note->text() : QString(); };
        auto *customer = Find<QComboBox>(editor, u"cbbCustomer"_s);
        // Compares the shown text instead of value(), because a blank box has a number behind it
        // as well. Trimming turns the blank that such a box displays into an empty item.
        const auto schemeTexts = [&] {
            QStringList texts;
            for (int k = 1; k <= 9; ++k)
                texts.append(Find<QSpinBox>(editor, u"spnScheme%1"_s.arg(k))->text().trimmed());
            return texts.join(u',');
        };

        // SKI: its scheme of four items is noted until the boxes are changed.
        EXPECT_TRUE(noted().contains(u"设计配方有 4 项，应为 9 项"_s)) << noted().toStdString();
        EXPECT_FALSE(noted().contains(u"["_s)) << "no section syntax";
        // Once one box is changed, the scheme is taken from the nine boxes, so it has nine items
        // and its note goes away. The note about the sub-genres must stay, as that field was not
        // touched.
        Find<QSpinBox>(editor, u"spnScheme5"_s)->setValue(1);
        EXPECT_FALSE(noted().contains(u"设计配方"_s)) << noted().toStdString();
        EXPECT_TRUE(noted().contains(u"子类型 ARC，XYZ 不在类型表中"_s));

        // An empty display name and an empty scheme are shown as they are: empty.
        for (const int row : {2, 3}) {
            if (row == 2)
                Select(editor, 2);
            if (row == 3) { // a genre just added
                // Adding a genre selects its row, which is why row 3 needs no Select call. The
                // name dialog is modal and has to be answered while the click is still running.
                AnsweringModals([&] { Find<QPushButton>(editor, u"btnAddGenre"_s)->click(); },
                                [&](QWidget *modal) {
                                    auto *ask = qobject_cast<QInputDialog *>(modal);
                                    ASSERT_NE(ask, nullptr);
                                    ask->setTextValue(u"RTS"_s);
                                    ask->accept();
                                });
            }
            SCOPED_TRACE(row);
            ASSERT_EQ(Find<QListWidget>(editor, u"lstGenres"_s)->currentRow(), row);
            EXPECT_EQ(noted(), QString());
            // Eight commas join nine empty texts: blank boxes, not zeros that the table does not
            // hold.
            EXPECT_EQ(schemeTexts(), u",,,,,,,,"_s);
        }
        Retype(Find<QLineEdit>(editor, u"edtDisplayName"_s), u"即时战略"_s);
        EXPECT_EQ(noted(), QString());

        // The game's five markets are offered; another text is kept and marked.
        QStringList offered;
        for (int i = 0; i < customer->count(); ++i)
            offered.append(customer->itemText(i));
        EXPECT_EQ(offered,
                  (QStringList{u"儿童"_s, u"青少年"_s, u"成人"_s, u"老年"_s, u"全年龄"_s}));
        customer->lineEdit()->setFocus();
        // The new genre RTS has no market yet, so the text can be typed without clearing the box
        // first. A text outside the five markets is kept and marked by note and tooltip, not
        // rejected while typing.
        Type(customer->lineEdit(), u"大学生"_s);
        EXPECT_EQ(customer->currentText(), u"大学生"_s);
        EXPECT_TRUE(noted().contains(u"目标市场“大学生”不是游戏中的五种之一"_s))
            << noted().toStdString();
        EXPECT_TRUE(customer->toolTip().contains(u"大学生"_s));
        Choose(customer, 2);
        EXPECT_EQ(customer->currentText(), u"成人"_s);
        EXPECT_EQ(noted(), QString());
        EXPECT_EQ(customer->toolTip(), QString());

        // The first number in an empty scheme: the other boxes start at 0.
        Find<QSpinBox>(editor, u"spnScheme6"_s)->setValue(40);
        // A scheme is stored as nine numbers or as nothing, so entering 40 in the sixth box turns
        // the eight blanks into 0.
        EXPECT_EQ(schemeTexts(), u"0,0,0,0,0,40,0,0,0"_s);
        Click(Ok(editor));
    });
    const QByteArray saved = ReadBytes(Ini());
    // A newly added genre gets a section with its keys written out, empty ones included, while
    // MOV, which was only looked at, keeps its lines as they were.
    EXPECT_TRUE(saved.contains("[RTS]\r\nFullName=\r\nDisplayName=即时战略\r\nCustomer=成人\r\n"
                               "MinorGenres=\r\nScheme=0,0,0,0,0,40,0,0,0\r\n"))
        << saved.toStdString();
    // Box 5 was changed to 1, so SKI's whole scheme is written from the boxes: the 0 shown for
    // "1，2", then 3, 4, 5, the new 1 and four zeros.
    EXPECT_TRUE(saved.contains("Scheme=0,3,4,5,1,0,0,0,0\r\n"));
    EXPECT_TRUE(saved.contains("[MOV]\r\nDisplayName=\r\nCustomer=儿童\r\n"));
}

TEST_F(GenreEditorTest, TheNotesNeverPushTheListsButtonsOutOfView)
{
    // Many notes for SKI: twenty sub-genres and topics that the table lacks.
    QByteArray table = kGenreEditorTable;
    QByteArray codes, topics;
    for (int i = 0; i < 20; ++i) {
        codes += ",X" + QByteArray::number(i);
        topics += ",Lost" + QByteArray::number(i);
    }
    table.replace("MinorGenres=ARC，XYZ", "MinorGenres=ARC" + codes);
    table.replace("Themes=Ninja,Space\r\n[ARC]", "Themes=Ninja,Space" + topics + "\r\n[ARC]");
    ASSERT_TRUE(ShowWindow(table).empty());
    InEditor([&](TfrmGenres *editor) {
        auto *note = Find<QLabel>(editor, u"lblGenreProblems"_s);
        // Makes sure the note really is long; with a short one the layout checks below would pass
        // without proving anything.
        EXPECT_GT(note->text().count(u'\n'), 40);
        for (const QSize size : {QSize(820, 640), QSize(640, 420)}) {
            SCOPED_TRACE(size.height());
            editor->resize(size);
            // Resizing only queues part of the layout work. The pending events have to run before
            // positions are read, or the old geometry would be checked.
            QApplication::processEvents();
            for (const char *name :
                 {"btnAddGenre", "btnRemoveGenre", "btnMoveUp", "btnMoveDown", "lstGenres"}) {
                SCOPED_TRACE(name);
                auto *widget = Find<QWidget>(editor, QString::fromLatin1(name));
                // Widget positions are relative to their parents, so the corner is mapped to the
                // editor's coordinates before the rectangles are compared.
                const QRect shown(widget->mapTo(editor, QPoint(0, 0)), widget->size());
                EXPECT_TRUE(widget->isVisible());
                EXPECT_TRUE(editor->rect().contains(shown));
                // A rectangle inside the editor can still be covered or clipped by a parent. The
                // visible region is empty in that case, which the check before it would not
                // notice.
                EXPECT_FALSE(widget->visibleRegion().isEmpty());
            }
        }
        editor->reject();
    });
}

TEST_F(GenreEditorTest, ATopicNameWithABlankIsListedWhole)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI\nThemesName=\"Space Opera\",Ninja\n"
                           "[SKI]\nDisplayName=技巧\nThemes=\"Space Opera\",Ninja\n")
                    .empty());
    InEditor([&](TfrmGenres *editor) {
        // The quotes make "Space Opera" one topic, so the count is 2; splitting at blanks would
        // give 3. The text box shows the names without quotes, joined by a full-width comma.
        EXPECT_EQ(Find<QLabel>(editor, u"lblThemes"_s)->text(), u"主题（2）"_s);
        EXPECT_EQ(Find<QPlainTextEdit>(editor, u"mmoThemes"_s)->toPlainText(),
                  u"Space Opera，Ninja"_s);
        editor->reject();
    });
}

TEST_F(GenreEditorTest, OkWritesOnlyTheFieldsThePlayerChanged)
{
    InEditor([&](TfrmGenres *editor) {
        Retype(Find<QLineEdit>(editor, u"edtDisplayName"_s), u"技能"_s);
        // The list row is rebuilt from the code and the display name while the player types,
        // before anything is saved.
        EXPECT_EQ(Find<QListWidget>(editor, u"lstGenres"_s)->item(0)->text(), u"SKI  技能"_s);
        Select(editor, 1);
        Find<QSpinBox>(editor, u"spnScheme9"_s)->setValue(50);
        Select(editor, 0); // an edit survives moving between genres
        EXPECT_EQ(Find<QLineEdit>(editor, u"edtDisplayName"_s)->text(), u"技能"_s);
        // SKI still has a scheme with the wrong number of items, yet OK raises no box: a field the
        // player did not touch does not stand in the way of saving.
        EXPECT_TRUE(Click(Ok(editor)).empty());
    });
    // The expected file is the original with single replacements, so the comparison also covers
    // the note at the top, the blanks around "=", the CRLF line ends and SKI's odd commas. The one
    // extra line is an empty GameFile key, which saving adds at the end of [Config].
    QByteArray expected = kGenreEditorTable;
    expected.replace("DisplayName = 技巧", "DisplayName = 技能");
    expected.replace("Scheme=0,0,0,0,0,0,0,0,0", "Scheme=0,0,0,0,0,0,0,0,50");
    expected.replace("ThemesName=Ninja,Space\r\n", "ThemesName=Ninja,Space\r\nGameFile=\r\n");
    EXPECT_EQ(ReadBytes(Ini()), expected);

    // The window is filled anew from the saved table.
    auto *mainGenre = m_window->findChild<QComboBox *>(u"cbbType"_s);
    EXPECT_EQ(mainGenre->itemText(0), u"技能"_s);
    // Refilling the selector leaves no genre chosen.
    EXPECT_EQ(mainGenre->currentIndex(), -1);
}

TEST_F(GenreEditorTest, OkKeepsWhatChangedInTheFileSinceTheWindowLoadedIt)
{
    // The file changes after the window has loaded it, so the window's copy still says 街机. OK must
    // apply the player's edit to the file as it is now; writing the loaded copy back would undo
    // the other change.
    QByteArray changed = kGenreEditorTable;
    changed.replace("DisplayName=街机", "DisplayName=街机游戏");
    WriteBytes(Ini(), changed); // by another program, or the command line
    InEditor([&](TfrmGenres *editor) {
        Retype(Find<QLineEdit>(editor, u"edtFullName"_s), u"Skill"_s);
        Click(Ok(editor));
    });
    const QByteArray saved = ReadBytes(Ini());
    EXPECT_TRUE(saved.contains("\r\nFullName=Skill\r\n"));
    EXPECT_TRUE(saved.contains("\r\nDisplayName=街机游戏\r\n")) << saved.toStdString();
}

TEST_F(GenreEditorTest, TickingASubGenreKeepsTheUnknownCodeAndMendsTheCommas)
{
    InEditor([&](TfrmGenres *editor) {
        auto *minor = Find<QListWidget>(editor, u"lstMinorGenres"_s);
        // Row 0 is XYZ. Ticking it off and on ends with the same choice but makes the editor
        // rewrite the field, which replaces the full-width comma. The saved order ARC,XYZ follows
        // the old value, not the list, where XYZ comes first.
        minor->item(0)->setCheckState(Qt::Unchecked);
        minor->item(0)->setCheckState(Qt::Checked);
        Click(Ok(editor));
    });
    EXPECT_TRUE(ReadBytes(Ini()).contains("\r\nMinorGenres=ARC,XYZ\r\n"))
        << ReadBytes(Ini()).toStdString();
}

TEST_F(GenreEditorTest, CancelAsksBeforeItDropsChangesAndThenChangesNothing)
{
    // Kept so that, after the dialog is dropped, the window's table in memory can be compared as
    // well as the file.
    const TGameConfig before = m_window->GameConfig();
    InEditor([&](TfrmGenres *editor) {
        QAbstractButton *cancel =
            Find<QDialogButtonBox>(editor, u"bbxGenres"_s)->button(QDialogButtonBox::Cancel);
        Retype(Find<QLineEdit>(editor, u"edtFullName"_s), u"Other"_s);
        // SKI goes from row 0 to row 1, so a changed order is pending along with the changed text.
        Click(Find<QPushButton>(editor, u"btnMoveDown"_s));

        // No: the dialog stays, with the changes in it.
        std::vector<SeenBox> asked = Click(cancel, QMessageBox::No);
        // Must hold before asked[0] is read. Answering No has to leave both changes in place,
        // which the moved row below confirms.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].icon, QMessageBox::Question);
        EXPECT_EQ(asked[0].text, u"对类型资料的修改还没有保存。要放弃这些修改吗？"_s);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(Find<QListWidget>(editor, u"lstGenres"_s)->item(1)->text(), u"SKI  技巧"_s);

        asked = Click(cancel, QMessageBox::Yes);
        EXPECT_EQ(asked.size(), 1u);
        EXPECT_FALSE(editor->isVisible());
    });
    EXPECT_EQ(ReadBytes(Ini()), kGenreEditorTable);
    EXPECT_EQ(m_window->GameConfig(), before);

    // Without changes, or with a change undone, it closes without asking.
    InEditor([&](TfrmGenres *editor) {
        auto *fullName = Find<QLineEdit>(editor, u"edtFullName"_s);
        Retype(fullName, u"Other"_s);
        // Typing the old text back leaves nothing to lose. The question depends on whether the
        // data differs from what was opened, not on whether a key was pressed.
        Retype(fullName, u"Skill Game"_s);
        EXPECT_TRUE(AnsweringBoxes([&] { editor->reject(); }).empty());
        EXPECT_FALSE(editor->isVisible());
    });
}

TEST_F(GenreEditorTest, AFailedSaveKeepsTheDialogAndItsEdits)
{
    // A read-only file makes the save fail while the table can still be read into the editor.
    ASSERT_TRUE(QFile::setPermissions(Ini(), QFileDevice::ReadOwner));
    InEditor([&](TfrmGenres *editor) {
        Retype(Find<QLineEdit>(editor, u"edtFullName"_s), u"Skill"_s);
        const std::vector<SeenBox> boxes = Click(Ok(editor));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].text, u"Unable to write to "_s + Ini() + u'.');
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(Find<QLineEdit>(editor, u"edtFullName"_s)->text(), u"Skill"_s);

        // With write access back, the second OK saves the edit that the dialog kept; nothing is
        // typed again in between.
        ASSERT_TRUE(QFile::setPermissions(Ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_TRUE(Click(Ok(editor)).empty());
    });
    EXPECT_TRUE(ReadBytes(Ini()).contains("\r\nFullName=Skill\r\nDisplayName = 技巧\r\n"));
}

TEST_F(GenreEditorTest, ARefusedValueNamesTheGenreAndFieldAndWritesNothing)
{
    InEditor([&](TfrmGenres *editor) {
        Select(editor, 1);
        // Key presses would not put a line break into a single-line edit, so the text is set
        // directly.
        Find<QLineEdit>(editor, u"edtFullName"_s)->setText(u"a\nb"_s); // as a paste could
        const std::vector<SeenBox> boxes = Click(Ok(editor));
        ASSERT_EQ(boxes.size(), 1u);
        // The message is built from the list row of the genre, the label of the field and the
        // reason. The genre matters because OK checks the table as a whole, not just the genre in
        // view.
        EXPECT_EQ(boxes[0].text, u"ARC  街机：英文名称：不能包含换行符或空字符"_s);
        // The refused text is still an unsaved change, so closing asks once and Yes drops it.
        EXPECT_EQ(AnsweringBoxes([&] { editor->reject(); }, QMessageBox::Yes).size(), 1u);
    });
    EXPECT_EQ(ReadBytes(Ini()), kGenreEditorTable);
}

TEST_F(GenreEditorTest, AddsRemovesAndMovesGenres)
{
    InEditor([&](TfrmGenres *editor) {
        // A code that is no code is refused and offered again to be mended; a
        // new one is added at the end.
        for (const QString &code : {u"A B"_s, u"RTS"_s}) {
            // Two things are recorded for each code: the boxes that refused it, and the text found
            // in the name dialog whenever it opens.
            std::vector<SeenBox> boxes;
            QStringList offered;
            AnsweringModals([&] { Find<QPushButton>(editor, u"btnAddGenre"_s)->click(); },
                            [&](QWidget *modal) {
                                auto *ask = qobject_cast<QInputDialog *>(modal);
                                if (!ask) {
                                    boxes.push_back(AnswerBox(modal));
                                    return;
                                }
                                offered.append(ask->textValue());
                                // The first time the dialog opens the code is entered; the second
                                // time it is cancelled. After a refusal the dialog returns with
                                // the text still in it, so entering "A B" again would go round
                                // without end.
                                if (offered.size() == 1) {
                                    ask->setTextValue(code);
                                    ask->accept();
                                } else {
                                    ask->reject();
                                }
                            });
            const bool refused = code == u"A B"_s;
            EXPECT_EQ(boxes.size(), refused ? 1u : 0u);
            // A refused code is seen twice, first as an empty box and then as the offered "A B".
            // An accepted one is seen only as the empty box.
            const QStringList expected =
                refused ? QStringList{QString(), code} : QStringList{QString()};
            EXPECT_EQ(offered, expected);
        }
        auto *genres = Find<QListWidget>(editor, u"lstGenres"_s);
        ASSERT_EQ(genres->count(), 3);
        // The added genre is the current one, so the display name typed next belongs to RTS.
        EXPECT_EQ(genres->currentRow(), 2);
        Retype(Find<QLineEdit>(editor, u"edtDisplayName"_s), u"即时战略"_s);
        // Enter on the focused button presses it; the dialog stays open.
        auto *up = Find<QPushButton>(editor, u"btnMoveUp"_s);
        up->setFocus();
        // Return in a dialog normally goes to the default button. If it reached OK here, the
        // editor would save and close instead of moving the genre from row 2 to row 1.
        QTest::keyClick(up, Qt::Key_Return);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(genres->item(1)->text(), u"RTS  即时战略"_s);

        Select(editor, 0);
        // Removing asks first and names the genres that still list the code. The removal itself
        // does not touch ARC's sub-genres.
        const std::vector<SeenBox> asked =
            Click(Find<QPushButton>(editor, u"btnRemoveGenre"_s), QMessageBox::Yes);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].text.contains(u"SKI"_s));
        // ARC lists SKI as a sub-genre; RTS, the one just added, does not.
        EXPECT_TRUE(asked[0].text.contains(u"“ARC  街机”仍把它列为子类型"_s))
            << asked[0].text.toStdString();
        EXPECT_FALSE(asked[0].text.contains(u"RTS"_s));
        Click(Ok(editor));
    });
    const QByteArray saved = ReadBytes(Ini());
    // The order before removal was SKI,RTS,ARC, so taking SKI out leaves RTS,ARC.
    EXPECT_TRUE(saved.contains("\r\nGenresName=RTS,ARC\r\n"));
    EXPECT_TRUE(saved.contains("[SKI]\r\nFullName=Skill Game\r\n")); // kept for a later add
    EXPECT_TRUE(saved.contains("[RTS]\r\nFullName=\r\nDisplayName=即时战略\r\n"));
}

TEST_F(GenreEditorTest, TheStarterTableFillsEmptyFieldsAfterAskingAndNeverOverwrites)
{
    ASSERT_TRUE(
        ShowWindow("[Config]\nGenresName=RPG,Mine\n[RPG]\nDisplayName=我的角色扮演\n").empty());
    auto *fill = m_window->findChild<QAction *>(u"mniStandardGenres"_s);

    std::vector<SeenBox> boxes;
    // Each call replaces the recorded boxes, so the checks after it concern that one run of the
    // action.
    const auto answer = [&](QMessageBox::StandardButton button) {
        boxes = AnsweringBoxes([&] { fill->trigger(); }, button);
    };
    answer(QMessageBox::No);
    ASSERT_EQ(boxes.size(), 1u);
    // The four fields are RPG's full name, market, sub-genres and scheme. Its display name is
    // already set, and Mine is no standard genre, so it adds nothing to the count.
    EXPECT_TRUE(boxes[0].text.contains(u"填入 4 个空白字段"_s)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(u"并不是推荐值"_s));
    EXPECT_EQ(ReadBytes(Ini()), "[Config]\nGenresName=RPG,Mine\n[RPG]\nDisplayName=我的角色扮演\n");

    answer(QMessageBox::Yes);
    const QByteArray saved = ReadBytes(Ini());
    // New keys follow the lines the section already had, with the file's own line ends. The
    // sub-genres are filled in although this table lists none of those codes.
    EXPECT_TRUE(saved.contains("[RPG]\nDisplayName=我的角色扮演\nFullName=Role-Playing Game\n"
                               "Customer=成人\nMinorGenres=JUM,SPO,ADV,EGO,TPS\n"
                               "Scheme=-1,-3,-5,-2,-5,25,25,25,25\n"))
        << saved.toStdString();
    EXPECT_EQ(m_window->GameConfig().GameGenres[0].Customer, u"成人"_s);

    answer(QMessageBox::Yes); // nothing left to fill: said, and nothing written
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(ReadBytes(Ini()), saved);
}

TEST_F(GenreEditorTest, TheCheckListsEachProblemWithTheGenreOrSaysThereIsNone)
{
    QStringList rows;
    const auto check = [&] {
        // The rows are collected anew for each check, because the lambda runs twice in this test.
        rows.clear();
        AnsweringModals(
            [&] { m_window->findChild<QAction *>(u"mniCheckTable"_s)->trigger(); },
            [&](QWidget *modal) {
                // The check answers in one of two ways: a message box when there is nothing to
                // report, otherwise a dialog with a list. Either way one or more texts end up in
                // rows.
                if (qobject_cast<QMessageBox *>(modal)) {
                    rows.append(AnswerBox(modal).text);
                    return;
                }
                auto *list = modal->findChild<QTreeWidget *>(u"lstProblems"_s);
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *item = list->topLevelItem(i);
                    rows.append(
                        QStringList{item->text(0), item->text(1), item->text(2)}.join(u'|'));
                }
                static_cast<QDialog *>(modal)->reject();
            });
    };
    check();
    // A single full-width comma can cause several rows. In "1，2,3,4,5" it leaves four items, makes
    // the first one no number and is reported itself; in "ARC，XYZ" it is reported and joins two
    // codes into one unknown one.
    EXPECT_EQ(rows, (QStringList{u"技巧|SKI|设计配方有 4 项，应为 9 项"_s,
                                 u"技巧|SKI|设计配方第 1 项“1，2”不是数字，会显示为 0"_s,
                                 u"技巧|SKI|子类型中有全角逗号“，”，它不能分隔各项"_s,
                                 u"技巧|SKI|设计配方中有全角逗号“，”，它不能分隔各项"_s,
                                 u"技巧|SKI|子类型 ARC，XYZ 不在类型表中"_s}));

    QByteArray sound = kGenreEditorTable;
    sound.replace("MinorGenres=ARC，XYZ", "MinorGenres=ARC");
    // Nine plain numbers and a known sub-genre clear all five problems.
    sound.replace("Scheme=1，2,3,4,5", "Scheme=1,2,3,4,5,0,0,0,0");
    ASSERT_TRUE(ShowWindow(sound).empty());
    check();
    EXPECT_EQ(rows, QStringList{u"没有发现问题"_s});
}

// A problem chosen in the check's list opens the editor at its genre, the
// focus in the field that holds it.
TEST_F(GenreEditorTest, AProblemChosenInTheCheckOpensTheEditorAtItsField)
{
    ASSERT_TRUE(ShowWindow("[Config]\nGenresName=SKI,ARC\n"
                           "[SKI]\nDisplayName=技巧\nScheme=0,0,0,0,0,0,0,0,0\n"
                           "[ARC]\nDisplayName=\nMinorGenres=XYZ\nCustomer=火星人\n"
                           "Scheme=0,0,0,0,0,0,0,x,0\n")
                    .empty());
    const struct {
        int row; // in the check's list: ARC's empty name, market, scheme item 8, sub-genre
        const char *field;
    } cases[] = {
        {0, "edtDisplayName"}, {1, "cbbCustomer"}, {2, "spnScheme8"}, {3, "lstMinorGenres"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        QString genre, focused;
        // Two modals appear in turn: the check's list, where a row is chosen, and then the editor
        // it opens. The handler serves both and tells them apart by type.
        AnsweringModals(
            [&] { m_window->findChild<QAction *>(u"mniCheckTable"_s)->trigger(); },
            [&](QWidget *modal) {
                if (auto *editor = qobject_cast<TfrmGenres *>(modal)) {
                    genre = Find<QListWidget>(editor, u"lstGenres"_s)->currentItem()->text();
                    // focusWidget gives the child that holds the focus within this window, even if
                    // the window itself is not the active one, as can happen offscreen.
                    QWidget *focus = editor->focusWidget();
                    // A selector's typing box stands for the selector.
                    if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
                        focus = focus->parentWidget();
                    focused = focus ? focus->objectName() : QString();
                    editor->reject();
                    return;
                }
                auto *list = modal->findChild<QTreeWidget *>(u"lstProblems"_s);
                ASSERT_NE(list, nullptr);
                QTreeWidgetItem *item = list->topLevelItem(c.row);
                ASSERT_NE(item, nullptr);
                // Return chooses a row as a double click does (which QTest's
                // synthetic double click does not make an activation offscreen).
                list->setCurrentItem(item);
                QTest::keyClick(list, Qt::Key_Return);
                // If the key press did not choose the row, the list is still open. It has to be
                // closed here, or the call that opened it would never return and the test would
                // hang instead of failing.
                if (modal->isVisible()) {
                    ADD_FAILURE() << "the row chose nothing";
                    static_cast<QDialog *>(modal)->reject();
                }
            });
        // ARC's display name is empty, so its row is the bare code. SKI comes first in the table,
        // so this also shows that the editor did not just open at the first genre.
        EXPECT_EQ(genre, u"ARC"_s);
        EXPECT_EQ(focused, QString::fromLatin1(c.field));
    }
}

} // namespace

namespace {

// Answers whatever a step opens: a code for the add dialog, Yes or OK for a box.
void AnswerAnything(QWidget *modal)
{
    // NEW is a valid code that the table does not have, so the add dialog accepts it at once and
    // does not come back for another try.
    if (auto *ask = qobject_cast<QInputDialog *>(modal)) {
        ask->setTextValue(u"NEW"_s);
        ask->accept();
    } else if (qobject_cast<QMessageBox *>(modal)) {
        AnswerBox(modal, QMessageBox::Yes);
    }
}

// A failed save, then a folder where the file was: the editor and each of its
// buttons still work or say what failed, and the program goes on.
TEST_F(GenreEditorTest, EveryButtonWorksAfterTheFileIsGone)
{
    ASSERT_TRUE(QFile::setPermissions(Ini(), QFileDevice::ReadOwner));
    // Saving from the main window already fails once before the file is replaced, so the editor is
    // opened after an earlier error.
    EXPECT_EQ(AnsweringBoxes([&] {
                  m_window->findChild<QAction *>(u"mniSaveConfig"_s)->trigger();
              }).size(),
              1u);
    ASSERT_TRUE(QFile::remove(Ini()));
    // A folder under the file's name can neither be read nor written as a file, which is harsher
    // than a file that is simply gone.
    ASSERT_TRUE(QDir().mkdir(Ini()));

    bool opened = false;
    // InEditor is not used because it leaves other modals alone; here a box may also come up on
    // the way to the editor and has to be answered.
    AnsweringModals(
        [&] { m_window->findChild<QAction *>(u"mniEditGenres"_s)->trigger(); },
        [&](QWidget *modal) {
            auto *editor = qobject_cast<TfrmGenres *>(modal);
            if (!editor) {
                AnswerAnything(modal);
                return;
            }
            opened = true;
            // The order matters: the add comes first and gives the move buttons a fresh genre to
            // work on, and the removal comes last.
            for (const char *name : {"btnAddGenre", "btnMoveUp", "btnMoveDown", "btnRemoveGenre"}) {
                SCOPED_TRACE(name);
                AnsweringModals(
                    [&] { Find<QPushButton>(editor, QString::fromLatin1(name))->click(); },
                    AnswerAnything);
            }
            std::vector<SeenBox> boxes = AnsweringBoxes([&] { Ok(editor)->click(); });
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, u"Unable to write to "_s + Ini() + u'.');
            // Whether closing asks about unsaved changes is left open; a question, if it comes, is
            // answered with Yes.
            AnsweringModals([&] { editor->reject(); }, AnswerAnything);
        });
    EXPECT_TRUE(opened);
    // The failed save must not have replaced the folder with a file.
    EXPECT_TRUE(QFileInfo(Ini()).isDir());
}

// A table of the second game: its genres' target groups, design and unlock month
// in place of a market and a recipe. Genre 5 holds no design yet.
const QByteArray kGame2Table = "[Config]\r\n"
                               "Game=2\r\n"
                               "GenresName=0,5\r\n"
                               "ThemesName=Ninja,Space\r\n"
                               "ThemesLanguage=CH\r\n"
                               "[0]\r\n"
                               "FullName=Skill Game\r\n"
                               "DisplayName=技巧\r\n"
                               "Customer=儿童,青少年\r\n"
                               "MinorGenres=5\r\n"
                               "Scheme=\r\n"
                               "Themes=Ninja\r\n"
                               "Focus=3,2,7,6,4,4,10,4\r\n"
                               "Align=5,7,9\r\n"
                               "Priorities=10,40,30,20\r\n"
                               "Unlock=1976-01\r\n"
                               "[5]\r\n"
                               "FullName=Action\r\n"
                               "DisplayName=动作\r\n"
                               "Customer=成人\r\n"
                               "MinorGenres=\r\n"
                               "Scheme=\r\n"
                               "Themes=Space\r\n";

// Runs the same helpers on a table of the second game; only the starting table differs.
class Game2EditorTest : public GenreEditorTest {
protected:
    QByteArray Table() const override { return kGame2Table; }

    static QSpinBox *Box(TfrmGenres *editor, const char *name)
    {
        return Find<QSpinBox>(editor, QString::fromLatin1(name));
    }
};

TEST_F(Game2EditorTest, ShowsTheSecondGamesFieldsInTheirRanges)
{
    InEditor([&](TfrmGenres *editor) {
        EXPECT_FALSE(Find<QComboBox>(editor, u"cbbCustomer"_s)->isVisibleTo(editor));
        EXPECT_FALSE(Box(editor, "spnScheme1")->isVisibleTo(editor));
        // In the order of the group boxes 0 to 4: 儿童, 青少年, 成人, 老年, 全年龄. Genre 0 holds the first
        // two.
        const bool ticked[] = {true, true, false, false, false}; // 儿童, 青少年
        for (int k = 0; k < 5; ++k) {
            auto *group = Find<QCheckBox>(editor, u"chkGroup%1"_s.arg(k));
            EXPECT_TRUE(group->isVisibleTo(editor));
            EXPECT_EQ(group->isChecked(), ticked[k]) << group->text().toStdString();
        }
        const struct {
            const char *name;
            int value;
            int maximum;
        } boxes[] = {{"spnFocus0", 3, 10},     {"spnFocus6", 10, 10}, {"spnFocus7", 4, 10},
                     {"spnAlign0", 5, 10},     {"spnAlign2", 9, 10},  {"spnPriority0", 10, 100},
                     {"spnPriority3", 20, 100}};
        // Focus and align boxes end at 10 and priority boxes at 100. Values at a limit, such as
        // the 10 in spnFocus6, are shown unchanged.
        for (const auto &box : boxes) {
            EXPECT_EQ(Box(editor, box.name)->value(), box.value) << box.name;
            EXPECT_EQ(Box(editor, box.name)->maximum(), box.maximum) << box.name;
        }
        EXPECT_EQ(Box(editor, "spnFocus0")->accessibleName(), u"游戏时长"_s);
        EXPECT_EQ(Box(editor, "spnAlign1")->accessibleName(), u"和平向 ↔ 成人内容"_s);
        // 10, 40, 30 and 20 add up to 100, the only sum that OK accepts for the priorities.
        EXPECT_EQ(Find<QLabel>(editor, u"lblPrioritySum"_s)->text(), u"合计 100%"_s);
        EXPECT_EQ(Find<QLineEdit>(editor, u"edtUnlock"_s)->text(), u"1976-01"_s);

        // A genre without a design shows blank boxes, not zeros it does not hold.
        Select(editor, 1);
        EXPECT_EQ(Box(editor, "spnFocus0")->text(), u" "_s);
        EXPECT_EQ(Box(editor, "spnPriority0")->text(), u" "_s);
        // Without priorities there is no sum to show, so the label is empty and does not claim 0%.
        EXPECT_TRUE(Find<QLabel>(editor, u"lblPrioritySum"_s)->text().isEmpty());
        editor->reject();
    });
}

TEST_F(Game2EditorTest, OkWritesTheChangedFieldsInTheTablesForm)
{
    InEditor([&](TfrmGenres *editor) {
        Box(editor, "spnFocus1")->setValue(9);
        Find<QCheckBox>(editor, u"chkGroup2"_s)->setChecked(true); // 成人
        Select(editor, 1);
        // The first number in an empty field: the others start at 0.
        Box(editor, "spnPriority0")->setValue(100);
        // As with the first game's scheme, one number in an empty field sets its neighbours to 0.
        // The result 100,0,0,0 adds up to 100 and can therefore be saved.
        EXPECT_EQ(Box(editor, "spnPriority1")->value(), 0);
        // A month with one digit is accepted and stored with two, so 1980-3 is saved as 1980-03.
        Retype(Find<QLineEdit>(editor, u"edtUnlock"_s), u"1980-3"_s);
        EXPECT_TRUE(Click(Ok(editor)).empty());
    });
    QByteArray expected = kGame2Table;
    // Only the second of the eight focus numbers changes, and the other seven are written back as
    // they were.
    expected.replace("Focus=3,2,7", "Focus=3,9,7");
    expected.replace("Customer=儿童,青少年", "Customer=儿童,青少年,成人");
    // Genre 5 gains just the two keys that were filled in, after its last line. Its focus and
    // align boxes stayed blank, so no such keys are written.
    expected.replace("Themes=Space\r\n",
                     "Themes=Space\r\nPriorities=100,0,0,0\r\nUnlock=1980-03\r\n");
    expected.replace("ThemesLanguage=CH\r\n", "ThemesLanguage=CH\r\nGameFile=\r\n");
    EXPECT_EQ(ReadBytes(Ini()), expected);
}

TEST_F(Game2EditorTest, ARefusedValueNamesTheGenreAndFieldAndWritesNothing)
{
    // Each case makes one edit, then gives the sum label that should follow and the refusal that
    // OK should show. Raising the first priority from 10 to 20 gives 110, which the label shows at
    // once but only OK refuses; month 13 leaves the sum at 100.
    const struct {
        std::function<void(TfrmGenres *)> edit;
        QString sum;
        QString refusal;
    } cases[] = {
        {[](TfrmGenres *e) { Box(e, "spnPriority0")->setValue(20); }, u"合计 110%，应为 100%"_s,
         u"0  技巧：开发重点：各项之和应为 100，而不是 110"_s},
        {[](TfrmGenres *e) { Retype(Find<QLineEdit>(e, u"edtUnlock"_s), u"1976-13"_s); },
         u"合计 100%"_s, u"0  技巧：解锁时间：“1976-13”不是“年-月”形式的月份，例如 1979-08"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        InEditor([&](TfrmGenres *editor) {
            c.edit(editor);
            EXPECT_EQ(Find<QLabel>(editor, u"lblPrioritySum"_s)->text(), c.sum);
            const std::vector<SeenBox> boxes = Click(Ok(editor));
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.refusal);
            // Drops the refused edit, so the next case opens the editor on the unchanged table.
            AnsweringBoxes([&] { editor->reject(); }, QMessageBox::Yes);
        });
        EXPECT_EQ(ReadBytes(Ini()), kGame2Table);
    }
}

} // namespace
