#pragma once

#include "GenresList.h"
#include "GenreTable.h"
#include "SettingsFile.h"

#include <QMainWindow>

#include <functional>

class QComboBox;
class QFileDialog;
class QGroupBox;
class QScrollArea;
class QPushButton;
class TDesignPanelBox;
class TfrmCombos;
class TOutputArea;
class TSettingsWatcher;
class TStatusLine;
class TTopicSelector;

// The main window: the genre and topic selectors, the two output areas and the
// design panel. It owns the genre table for the whole run of the program.
class TfrmMain final : public QMainWindow {
    Q_OBJECT

public:
    // `appPath` is the folder that holds the settings file, ending with a separator.
    explicit TfrmMain(const QString &appPath, QWidget *parent = nullptr);

    const TGameConfig &GameConfig() const { return m_gameConfig; }

    // Once the window is on screen at the program's start: the first-run guide
    // where the table holds no genre data, and a look at whether the game has
    // changed since the last import (nothing is saved without the player).
    void OfferFirstRunGuide();
    void LookForGameUpdate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildMenu();
    void SetTabOrder();
    void ShowPlaceholders();
    void WidenForNames();
    QString ShownName(qsizetype entry) const;
    QWidget *BuildTypesColumn(QWidget *parent);

    QFileDialog *OpenFileDialog();
    TStatusLine *Status();

    // Event handlers.
    void FormShow();
    void AfterFirstShow();
    void cbbTypeChange(int index);
    void cbbSubTypeChange(int index);
    void cbbType1Change(int index);
    void cbb1Change(int index);
    void btn1Click();
    void btnMateClick();
    void mniLoadGFileClick();
    void mniOpenFolderClick();
    void mniSaveConfigClick();
    void mniExitClick();
    void mniEditGenresClick();
    void mniStandardGenresClick();
    // The commands behind the menu items, telling whether they went through.
    bool ChooseGameAndImport();
    // `namesLanguage`: of the topic names; empty, as NamesLanguageToImport says.
    bool ImportGame(const QString &game, const QString &namesLanguage = {});
    bool FillStandardGenres();
    void mniCheckTableClick();
    void mniCombosClick();
    void mniAboutClick();

    // Loads the table and fills the selectors, as the first show does.
    void LoadTable();
    // Fills the selectors from the table, keeping every choice whose genre is
    // still in it, and the topic typed.
    void ShowTable();
    void FillSubGenres(int mainIndex);
    // After a save: the table is what the file now holds; the keys that another
    // program changed too are told.
    void Saved(const QList<TSaveConflict> &conflicts);
    // Another program may have changed the settings file: the table is read
    // again when it did.
    void SettingsFileChanged();
    void ReloadIfChanged();

    void ShowScheme(const QString &code);
    // The pair chosen in the overview, as if the player had picked it.
    void ChoosePair(int mainIndex, const QString &subCode);

    TSettingsFile m_settings;
    TGameConfig m_gameConfig;
    TGenresList m_genresList;
    QStringList m_spacedTopics; // topic names with a blank, kept whole in the output areas
    bool m_shown = false;
    bool m_commonAnswered = false; // the upper area has shown an answer
    bool m_matchAnswered = false;  // the lower area has shown a match
    // The lower area's answer, asked again when the language changes.
    std::function<QStringList()> m_lowerAnswer;

    TSettingsWatcher *m_watcher = nullptr; // from the first show on
    TStatusLine *m_status = nullptr;       // stbMain, once it has something to say
    QFileDialog *m_openDialog = nullptr;   // dlgOpenFile
    TfrmCombos *m_combos = nullptr;        // frmCombos, from its first opening
    QString m_lastChosenGame;              // offered again by the next import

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
