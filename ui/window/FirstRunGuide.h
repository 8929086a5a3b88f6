#pragma once

#include <QDialog>

#include <functional>

class QGridLayout;
class QLabel;
class TImportFlow;
class TTableSession;
struct TGameConfig;
class QPushButton;

// What the first-run guide does through the window's own commands, each
// returning whether it went through (the player may cancel on the way).
struct TFirstRunSteps {
    std::function<bool()> fillStandard;                  // as 编辑 → 填入标准类型资料
    std::function<bool(const QString &game)> importFrom; // as 文件 → 指定游戏, this file chosen
    std::function<bool()> chooseAndImport;               // as 文件 → 指定游戏
};

// A short guide for a table without genre data: fill the starter table, then
// import the topics from the game found in the player's Steam libraries (or from
// the game's executable the player chooses). Each step can be skipped, and so can
// the guide. It is a view of the table: after each step its words and steps are
// those of the table as it then is (the starter table is the first game's, and
// is not offered for a table of the second). Its texts are broken into lines by
// hand: a label that wraps by itself leaves a dialog's height too small for its
// text at some scales, and the text is cut.
class TFirstRunGuide final : public QDialog {
    Q_OBJECT

public:
    // `foundGame` is the game found in the Steam libraries, or empty. Until it
    // follows a table, the guide is that of a table without genre data.
    TFirstRunGuide(TFirstRunSteps steps, const QString &foundGame, QWidget *parent = nullptr);

    // Shows the session's table, and follows it.
    void Follow(TTableSession &session);

private:
    void AddFillStep(QGridLayout *grid);
    void AddImportStep(QGridLayout *grid);
    void ConnectButtons();
    void ShowTable(const TGameConfig &table);
    void Fill();
    void ImportFound();
    void ChooseGame();
    void Done(QLabel *state, QPushButton *step);

    TFirstRunSteps m_steps;
    QString m_foundGame;
    bool m_foundSecondGame = false;
    QLabel *m_intro;
    QLabel *m_fillCaption = nullptr;
    QLabel *m_fillText = nullptr;
    QLabel *m_importCaption = nullptr;
    QLabel *m_importText = nullptr;
    QLabel *m_later;
    QLabel *m_fillState;
    QLabel *m_importState;
    QPushButton *m_fill;
    QPushButton *m_importFound = nullptr;
    QPushButton *m_choose;
    QPushButton *m_close;
};

// Once the window is on screen at the program's start: the guide, where the
// session's table holds no genre data, its steps done through `imports` and the
// 编辑 menu's fill. Whether it ran and left a table with genre data.
bool OfferFirstRunGuide(TTableSession &session, TImportFlow &imports, QWidget *window);
