#pragma once

#include "DesignPanel.h"
#include "GenresList.h"
#include "GenreTable.h"

#include <QMainWindow>

#include <array>

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class TTopicSelector;

// The main window: the genre and topic selectors, the two output areas and the
// design panel. It owns the genre table for the whole run of the program.
class TfrmMain final : public QMainWindow, private IDesignPanel {
    Q_OBJECT

public:
    // `appPath` is the folder that holds the settings file, ending with a separator.
    explicit TfrmMain(QString appPath, QWidget *parent = nullptr);

    const TGameConfig &GameConfig() const { return m_gameConfig; }
    const TGenresList &GenresList() const { return m_genresList; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildMenu();
    QWidget *BuildTypesColumn(QWidget *parent);
    QWidget *BuildDesignColumn(QWidget *parent);
    void BuildDesignSliders(QGroupBox *group);

    QString SettingsPath() const;
    QFileDialog *OpenFileDialog();

    // Event handlers.
    void FormShow();
    void cbbTypeChange(int index);
    void cbbSubTypeChange(int index);
    void cbbType1Change(int index);
    void cbb1Change(int index);
    void btn1Click();
    void btnMateClick();
    void mniLoadGFileClick();
    void mniSaveConfigClick();
    void mniExitClick();
    void mniAboutClick();

    void ShowScheme(const QString &code);

    // The design panel's operations.
    void SetSlider(int k, int value) override;
    int Slider(int k) const override;
    void SetValueText(int k, const QString &text) override;
    void SetMarket(const QString &text) override;

    QString m_appPath;
    TGameConfig m_gameConfig;
    TGenresList m_genresList;
    bool m_shown = false;

    QFileDialog *dlgOpenFile = nullptr;
    QString m_lastChosenGame; // offered again by the next import

    QComboBox *cbbType = nullptr;
    QComboBox *cbbSubType = nullptr;
    QPlainTextEdit *mmoGenres = nullptr;
    QComboBox *cbbType1 = nullptr;
    TTopicSelector *cbbGenres = nullptr;
    QPlainTextEdit *mmoText = nullptr;
    QPushButton *btnMate = nullptr;
    QPushButton *btn1 = nullptr;
    QComboBox *cbb1 = nullptr;
    QLineEdit *edt5 = nullptr;
    std::array<QSlider *, kSliders> m_sliders{};                        // trckbr1 .. trckbr9
    std::array<QLabel *, kBalanceSliders> m_valueLabels{};              // lbl20 .. lbl24
    std::array<QLineEdit *, kSliders - kBalanceSliders> m_focusBoxes{}; // edt1 .. edt4
};
