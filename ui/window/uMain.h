#pragma once

#include "CommaList.h"

#include <QMainWindow>
#include <QStringList>

class QComboBox;
class TDesignPanelBox;
class TfrmCombos;
class TfrmPlanner;
class TImportFlow;
class TOutputArea;
class TStatusLine;
class TTableSession;
class TTopicSelector;
class QPushButton;
enum class TTableChange;
struct TGameConfig;
struct TImportSummary;

// A settings file named by its whole path.
struct TSettingsFileAt {
    QString path;
};

// The main window: the genre and topic selectors, the two output areas and the
// design panel. It lays them out and wires them; the table comes from the table
// session, and every view shows what that table and the player's selections give.
class TfrmMain final : public QMainWindow {
    Q_OBJECT

public:
    // `appPath` is the folder that holds the settings file, ending with a separator.
    explicit TfrmMain(const QString &appPath, QWidget *parent = nullptr);
    // On the settings file at a path of its own (ludomatch --ini FILE).
    explicit TfrmMain(const TSettingsFileAt &settingsFile, QWidget *parent = nullptr);

    TTableSession &Session() const { return *m_session; }
    const TGameConfig &GameConfig() const;

    // Once the window is on screen at the program's start: the first-run guide
    // where the table holds no genre data, and a look at whether the game has
    // changed since the last import (nothing is saved without the player).
    void OfferFirstRunGuide();
    void LookForGameUpdate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The client area below the menu bar, as the window first opens.
    static constexpr QSize kClientSize{731, 541};

    QWidget *BuildTypesColumn(QWidget *parent);
    void BuildMenu();
    void SetTabOrder();
    void NameForScreenReaders();
    void ShowPlaceholders();
    void WidenForNames();
    void GrowToFit();
    QString ShownName(qsizetype entry) const;
    TStatusLine *Status();

    // Event handlers.
    void FormShow();
    void cbbTypeChange(int index);
    void cbbSubTypeChange(int index);
    void cbbType1Change(int index);
    void cbb1Change(int index);
    void btn1Click();
    void btnMateClick();
    void mniCombosClick();
    void mniPlannerClick();
    void KeepGameDate(const QString &month);

    // While the session waits for another program: the window keeps painting,
    // takes no command but the status line's cancel, and shows that it waits.
    void WaitForOthers();
    bool m_cancelWait = false;

    // The table is another: every view shows it, for the selections still possible.
    void TableChanged(TTableChange why);
    // Fills the selectors from the table, keeping every choice whose genre is
    // still in it, and the topic typed.
    void ShowTable();
    // Asks again what the areas and the design panel show, for the selections
    // as they are; a view whose selection is gone is cleared.
    void AskAgain();
    void ShowCommonTopics();
    // The number of lines of the answer shown.
    qsizetype ShowLowerAnswer();
    void FillSubGenres(int mainIndex);
    // The topic selector's list, the text typed kept in its box.
    void ShowTopics(const QStringList &topics, const QString &typed);
    void ShowScheme(const QString &code);
    // The status line names a topic the table lacks, with its nearest names.
    void TellUnknownTopic(const QString &topic);
    // The choices made, kept for the table; and at start-up, made again.
    void NoteChoices();
    void ChooseAsLastTime();
    // The pair chosen in the overview, as if the player had picked it.
    void ChoosePair(int mainIndex, const QString &subCode);

    // The question the lower area answers, asked again when the table or the
    // language changes.
    struct TLowerQuestion {
        enum class Kind { None, Find, Match } kind = Kind::None;
        QString topic;
        QString code; // the main genre of a match
    };

    TTableSession *m_session;
    TImportFlow *m_imports;
    QStringList m_spacedTopics; // topic names with a blank, kept whole in the output areas
    TSplitLists m_genreTopics;  // each genre's topics as the topic selector was filled with them
    bool m_shown = false;
    bool m_commonAnswered = false; // the upper area has shown an answer
    bool m_matchAnswered = false;  // the lower area has shown a match
    TLowerQuestion m_lower;

    TStatusLine *m_status = nullptr;  // stbMain, once it has something to say
    TfrmCombos *m_combos = nullptr;   // frmCombos, from its first opening
    TfrmPlanner *m_planner = nullptr; // frmPlanner, from its first opening

    // The controls, with the object names they are found by.
    QComboBox *m_mainGenre = nullptr;      // cbbType
    QComboBox *m_subGenre = nullptr;       // cbbSubType
    TOutputArea *m_commonTopics = nullptr; // mmoGenres
    QComboBox *m_matchGenre = nullptr;     // cbbType1
    TTopicSelector *m_topics = nullptr;    // cbbGenres
    TOutputArea *m_results = nullptr;      // mmoText
    QPushButton *m_matchButton = nullptr;  // btnMate
    QPushButton *m_findButton = nullptr;   // btn1
    TDesignPanelBox *m_design = nullptr;   // grpDesign, with cbb1, edt5 and the sliders
};
