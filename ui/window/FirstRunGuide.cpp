/*
 * Runs a modal dialog that helps a player get genre data into an empty table. OfferFirstRunGuide
 * returns early for a table that already holds some; otherwise it picks a game file, wraps the
 * window's commands as callbacks and blocks in exec(). A step's button calls its callback, and
 * Done marks the step when that returns true. The dialog only reads the table: ShowTable sets the
 * words and the visible steps from it, first for an empty table in the constructor, then from
 * Follow and at each TableChanged.
 */
#include "FirstRunGuide.h"

#include "Controls.h"
#include "ErrorDisplay.h"
#include "GameImport.h"
#include "GenreEdit.h"
#include "ImportFlow.h"
#include "KeyboardWays.h"
#include "SteamLibraries.h"
#include "TableCommands.h"
#include "TableSession.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFirstRunGuide::TFirstRunGuide(TFirstRunSteps steps, const QString &foundGame, QWidget *parent)
    : QDialog(parent)
    , m_steps(std::move(steps))
    , m_foundGame(foundGame)
    , m_foundSecondGame(!foundGame.isEmpty() && GameOfExecutable(foundGame) == TGame::Second)
    , m_intro(Named(new QLabel(this), u"lblGuideIntro"_s))
    , m_later(Named(new QLabel(this), u"lblGuideLater"_s))
    , m_fillState(Named(new QLabel(this), u"lblFillState"_s))
    , m_importState(Named(new QLabel(this), u"lblImportState"_s))
    , m_fill(Named(new QPushButton(tr("填入标准类型资料"), this), u"btnFillStandard"_s))
    , m_choose(Named(new QPushButton(tr("选择游戏程序…"), this), u"btnChooseGame"_s))
    , m_close(Named(new QPushButton(tr("跳过"), this), u"btnSkipGuide"_s))
{
    setObjectName(u"frmFirstRun"_s);
    setWindowTitle(tr("欢迎使用 Ludomatch"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // as large as the words of the table shown
    layout->addWidget(m_intro);
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // Both steps share one grid: rows 0 and 1 for the fill and its state, rows 2 and 3 for the
    // import. They come before ConnectButtons, which handles the buttons that exist by then, and
    // before ShowTable, which uses their labels without a null check.
    AddFillStep(grid);
    AddImportStep(grid);
    layout->addLayout(grid);
    layout->addWidget(m_later);

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_close);
    layout->addLayout(row);

    ConnectButtons();
    // Decides whether the fill step is hidden, which the choice of focus below depends on.
    // isHidden() already tells this before the dialog is on screen, when isVisible() is still
    // false for its children.
    ShowTable(TGameConfig());
    (m_fill->isHidden() && m_importFound ? m_importFound : m_fill)->setFocus();
}

void TFirstRunGuide::Follow(TTableSession &session)
{
    // The lambda holds the session by reference, so the session must outlive the guide.
    ConnectGuarded(&session, &TTableSession::TableChanged, this,
                   [this, &session] { ShowTable(session.Table()); });
    // The signal tells only of later changes, so the table as it is now is shown by hand. That may
    // hide the fill button the constructor gave the focus to, hence the second look at the focus.
    ShowTable(session.Table());
    if (m_fill->isHidden() && m_importFound)
        m_importFound->setFocus();
}

// The first step, filling in the starter table, for a table of the first game.
void TFirstRunGuide::AddFillStep(QGridLayout *grid)
{
    m_fillCaption = new QLabel(tr("第一步"), this);
    m_fillText = new QLabel(tr("填入第一代游戏（MadGamesTycoon）十六个标准类型的名称、\n目标市场、"
                               "子类型和设计配方（只填空白的字段）。"),
                            this);
    grid->addWidget(m_fillCaption, 0, 0, Qt::AlignTop);
    grid->addWidget(m_fillText, 0, 1);
    grid->addWidget(m_fill, 0, 2, Qt::AlignTop);
    grid->addWidget(m_fillState, 1, 1);
    // The caption of the second step is made here because ShowTable hides it together with the
    // first step: an import that stands alone needs no number.
    m_importCaption = new QLabel(tr("第二步"), this);
    grid->addWidget(m_importCaption, 2, 0, Qt::AlignTop);
}

// The import: from the game found in the Steam libraries, where there is one,
// or from the one the player chooses.
void TFirstRunGuide::AddImportStep(QGridLayout *grid)
{
    auto *buttons = new QVBoxLayout;
    auto *found = new QVBoxLayout;
    m_importText = Named(new QLabel(this), u"lblImportStep"_s);
    found->addWidget(m_importText);
    // Where no game was found, m_importFound stays null, and its users have to test for that.
    if (!m_foundGame.isEmpty()) {
        // The game's path on a line of its own, a long one shortened in its middle.
        found->addWidget(
            Named(PathLabel(QDir::toNativeSeparators(m_foundGame), 460, this), u"lblFoundGame"_s));
        m_importFound = Named(new QPushButton(tr("从这个游戏导入"), this), u"btnImportFound"_s);
        buttons->addWidget(m_importFound);
        ConnectGuarded(m_importFound, &QPushButton::clicked, this, &TFirstRunGuide::ImportFound);
    }
    grid->addLayout(found, 2, 1);
    buttons->addWidget(m_choose);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 2);
    grid->addWidget(m_importState, 3, 1);
}

// The words and steps for `table`: the starter table only for the first game's,
// and where the table is still empty, only where the game found is the first.
void TFirstRunGuide::ShowTable(const TGameConfig &table)
{
    const bool filled = HoldsGenreData(table);
    // The game found counts only while the table is empty. With the second game found, an empty
    // table gives true and hides the fill; once the table holds the first game's data, filled is
    // true and the fill shows again.
    const bool secondGame = GameOf(table) == TGame::Second || (!filled && m_foundSecondGame);
    const QList<QWidget *> fillStep{m_fillCaption, m_fillText, m_fill, m_fillState,
                                    m_importCaption};
    for (QWidget *part : fillStep)
        part->setVisible(!secondGame);
    if (filled)
        m_intro->setText(
            tr("类型表里已有%1的类型资料，可以开始查询了。").arg(GameName(GameOf(table))));
    else
        m_intro->setText(secondGame ? tr("类型表里还没有类型资料。从游戏导入后，就可以查询主类型"
                                         "\n与子类型的共同主题、主题合适的类型和推荐的设计。")
                                    : tr("类型表里还没有类型资料。做完下面两步，就可以查询主类型"
                                         "与子类型\n的共同主题、主题合适的类型和推荐的设计配方。"));
    // These words depend on the game found when the guide was made, not on the table, so they stay
    // the same from one table to the next.
    if (m_foundGame.isEmpty())
        m_importText->setText(tr("从游戏导入主题：在 Steam 库中没有找到游戏，\n请选择游戏安装"
                                 "文件夹中的 MadGamesTycoon.exe\n（第二代游戏为 Mad Games "
                                 "Tycoon 2.exe，导入会填入全部类型资料）。"));
    else if (m_foundSecondGame)
        m_importText->setText(tr("从游戏导入全部类型资料：名称、目标群体、子类型、推荐的设计、\n"
                                 "解锁时间和主题。在 Steam 库中找到了 Mad Games Tycoon 2："));
    else
        m_importText->setText(tr("从游戏导入主题。在 Steam 库中找到了游戏："));
    m_later->setText(secondGame ? tr("以后也可以在 文件 → 指定游戏 中再次导入。")
                                : tr("以后也可以在 编辑 → 填入标准类型资料 和 文件 → "
                                     "指定游戏 中\n做这两步。"));
}

void TFirstRunGuide::ConnectButtons()
{
    // QDialog makes its push buttons autoDefault, which lets Enter press one of them while the
    // focus is elsewhere. That is turned off, and PressOnEnter is applied to each button instead.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        PressOnEnter(button);
    }
    ConnectGuarded(m_fill, &QPushButton::clicked, this, &TFirstRunGuide::Fill);
    ConnectGuarded(m_choose, &QPushButton::clicked, this, &TFirstRunGuide::ChooseGame);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void TFirstRunGuide::Fill()
{
    // A false result, as when the player cancels, leaves the button enabled and the state empty,
    // so the step can be tried again.
    if (m_steps.fillStandard())
        Done(m_fillState, m_fill);
}

void TFirstRunGuide::ImportFound()
{
    if (m_steps.importFrom(m_foundGame))
        Done(m_importState, m_importFound);
}

void TFirstRunGuide::ChooseGame()
{
    // Where a game was found, its button is the one disabled, and choosing another file stays
    // possible. Without one, m_choose is itself the step and is disabled.
    if (m_steps.chooseAndImport())
        Done(m_importState, m_importFound ? m_importFound : m_choose);
}

void TFirstRunGuide::Done(QLabel *state, QPushButton *step)
{
    state->setText(tr("✓ 已完成"));
    // Disabling a button that has the focus makes Qt move the focus on, so it is put on the close
    // button afterwards.
    step->setEnabled(false);
    m_close->setText(tr("完成"));
    m_close->setFocus();
}

bool OfferFirstRunGuide(TTableSession &session, TImportFlow &imports, QWidget *window)
{
    if (HoldsGenreData(session.Table()))
        return false;
    QString found = session.Table().GameFile;
    // The table's own game file goes first, and the Steam libraries are searched only if it is not
    // an existing file. An empty GameFile fails this test too; if the search finds nothing, found
    // stays empty and the guide offers only the choice of a file.
    if (!QFileInfo(found).isFile()) {
        const QStringList games = LocateGames(TSteamUser::FromEnvironment()).games;
        found = games.isEmpty() ? QString() : games.constFirst();
    }
    // The callbacks capture by reference, which holds because the guide is a local object that
    // ends before this function returns.
    TFirstRunSteps steps{[&] { return FillStandardGenres(session, window); },
                         [&](const QString &game) { return imports.Import(game); },
                         [&] { return imports.ChooseGameAndImport(); }};
    TFirstRunGuide guide(std::move(steps), found, window);
    guide.Follow(session);
    guide.exec();
    // The table is asked, not the result of exec(): a guide closed with Escape after a successful
    // import still counts.
    return HoldsGenreData(session.Table());
}
