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
    , m_fillState(Named(new QLabel(this), u"lblFillState"_s))
    , m_importState(Named(new QLabel(this), u"lblImportState"_s))
    , m_fill(Named(new QPushButton(tr("填入标准类型资料"), this), u"btnFillStandard"_s))
    , m_choose(Named(new QPushButton(tr("选择游戏程序…"), this), u"btnChooseGame"_s))
    , m_close(Named(new QPushButton(tr("跳过"), this), u"btnSkipGuide"_s))
{
    setObjectName(u"frmFirstRun"_s);
    setWindowTitle(tr("欢迎使用 Ludomatch"));
    auto *layout = new QVBoxLayout(this);
    // The starter table is the first game's: the second game's own files fill the
    // whole table, so where that game was found its import is the only step.
    const bool secondGame =
        !m_foundGame.isEmpty() && GameOfExecutable(m_foundGame) == TGame::Second;
    layout->addWidget(new QLabel(secondGame
                                     ? tr("类型表里还没有类型资料。从游戏导入后，就可以查询主类型"
                                          "\n与子类型的共同主题、主题合适的类型和推荐的设计。")
                                     : tr("类型表里还没有类型资料。做完下面两步，就可以查询主类型"
                                          "与子类型\n的共同主题、主题合适的类型和推荐的设计配方。"),
                                 this));

    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    AddFillStep(grid, secondGame);
    AddImportStep(grid, secondGame);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(secondGame ? tr("以后也可以在 文件 → 指定游戏 中再次导入。")
                                            : tr("以后也可以在 编辑 → 填入标准类型资料 和 文件 → "
                                                 "指定游戏 中\n做这两步。"),
                                 this));

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_close);
    layout->addLayout(row);

    ConnectButtons();
    (secondGame ? m_importFound : m_fill)->setFocus();
}

// The first step, filling in the starter table, for a table of the first game.
void TFirstRunGuide::AddFillStep(QGridLayout *grid, bool secondGame)
{
    if (secondGame) {
        m_fill->hide();
        m_fillState->hide();
        return;
    }
    grid->addWidget(new QLabel(tr("第一步"), this), 0, 0, Qt::AlignTop);
    grid->addWidget(new QLabel(tr("填入游戏十六个标准类型的名称、目标市场、\n子类型和设计配方"
                                  "（只填空白的字段）。"),
                               this),
                    0, 1);
    grid->addWidget(m_fill, 0, 2, Qt::AlignTop);
    grid->addWidget(m_fillState, 1, 1);
    grid->addWidget(new QLabel(tr("第二步"), this), 2, 0, Qt::AlignTop);
}

// The import: from the game found in the Steam libraries, where there is one,
// or from the one the player chooses.
void TFirstRunGuide::AddImportStep(QGridLayout *grid, bool secondGame)
{
    auto *buttons = new QVBoxLayout;
    if (m_foundGame.isEmpty()) {
        grid->addWidget(new QLabel(tr("从游戏导入主题：在 Steam 库中没有找到游戏，\n请选择游戏安装"
                                      "文件夹中的 MadGamesTycoon.exe\n（第二代游戏为 Mad Games "
                                      "Tycoon 2.exe，导入会填入全部类型资料）。"),
                                   this),
                        2, 1);
    } else {
        // The game's path on a line of its own, a long one shortened in its middle.
        auto *found = new QVBoxLayout;
        found->addWidget(new QLabel(
            secondGame ? tr("从游戏导入全部类型资料：名称、目标群体、子类型、推荐的设计、\n"
                            "解锁时间和主题。在 Steam 库中找到了 Mad Games Tycoon 2：")
                       : tr("从游戏导入主题。在 Steam 库中找到了游戏："),
            this));
        found->addWidget(
            Named(PathLabel(QDir::toNativeSeparators(m_foundGame), 460, this), u"lblFoundGame"_s));
        grid->addLayout(found, 2, 1);
        m_importFound = Named(new QPushButton(tr("从这个游戏导入"), this), u"btnImportFound"_s);
        buttons->addWidget(m_importFound);
        ConnectGuarded(m_importFound, &QPushButton::clicked, this, &TFirstRunGuide::ImportFound);
    }
    buttons->addWidget(m_choose);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 2);
    grid->addWidget(m_importState, 3, 1);
}

void TFirstRunGuide::ConnectButtons()
{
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
    if (m_steps.chooseAndImport())
        Done(m_importState, m_importFound ? m_importFound : m_choose);
}

void TFirstRunGuide::Done(QLabel *state, QPushButton *step)
{
    state->setText(tr("✓ 已完成"));
    step->setEnabled(false);
    m_close->setText(tr("完成"));
    m_close->setFocus();
}

bool OfferFirstRunGuide(TTableSession &session, TImportFlow &imports, QWidget *window)
{
    if (HoldsGenreData(session.Table()))
        return false;
    QString found = session.Table().GameFile;
    if (!QFileInfo(found).isFile()) {
        const QStringList games = LocateGames(TSteamUser::FromEnvironment()).games;
        found = games.isEmpty() ? QString() : games.constFirst();
    }
    TFirstRunSteps steps{[&] { return FillStandardGenres(session, window); },
                         [&](const QString &game) { return imports.Import(game); },
                         [&] { return imports.ChooseGameAndImport(); }};
    TFirstRunGuide guide(std::move(steps), found, window);
    guide.exec();
    return HoldsGenreData(session.Table());
}
