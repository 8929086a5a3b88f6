#pragma once

#include "DesignPanel.h"
#include "GenreTable.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSlider;
class QVBoxLayout;
class TGame2DesignPanel;

// The design panel of the main window: its own genre selector, then the design
// of the table's game. For the first game: the target market, nine display-only
// sliders, a value label above each balance slider and a number box beside each
// focus slider; for the second, that game's own design (TGame2DesignPanel).
class TDesignPanelBox final : public QGroupBox, public IDesignPanel {
    Q_OBJECT

public:
    explicit TDesignPanelBox(QWidget *parent = nullptr);

    // The panel's genre selector, which follows the window's main genres.
    QComboBox *GenreSelector() const { return m_genre; }
    // As at the first show: value labels "0", number boxes empty.
    void ResetTexts();
    // As at the first show, the target market empty too: no genre is shown.
    void Clear();
    // Shows the design of `game`'s tables from now on.
    void ShowGame(TGame game);
    // Shows a genre of a table of the second game; one not yet unlocked at the
    // game's date (GameDate) says so.
    void ShowSecondGameGenre(const TGameGenresData &genre);
    // The game's date of a table of the second game, as the table holds it
    // (YYYY-MM, empty: none): the control shows it, and the genre selector marks
    // the genres of `table` not yet unlocked then.
    void ShowGameDate(const TGameConfig &table);

    void SetSlider(int k, int value) override;
    int Slider(int k) const override;
    void SetValueText(int k, const QString &text) override;
    void SetMarket(const QString &text) override;

Q_SIGNALS:
    // The player chose another game date: YYYY-MM, or empty for none.
    void GameDateChosen(const QString &month);

private:
    void BuildSliders();
    void BuildSecondGame();
    void BuildGameDate();
    QLabel *Caption(const char *caption);

    QComboBox *m_genre = nullptr; // cbb1
    QWidget *m_dateRow = nullptr;
    QDateEdit *m_date = nullptr; // dteGameDate: its least date is none
    QString m_gameDate;          // as the table holds it
    QWidget *m_firstGame = nullptr;
    TGame2DesignPanel *m_secondGame = nullptr; // grpDesign2, from the first second game's table
    QString m_marketValue; // as the table holds it; the box shows its name in the language in use
    QLineEdit *m_market = nullptr;                                      // edt5
    std::array<QSlider *, kSliders> m_sliders{};                        // trckbr1 .. trckbr9
    std::array<QLabel *, kBalanceSliders> m_valueLabels{};              // lbl20 .. lbl24
    std::array<QLineEdit *, kSliders - kBalanceSliders> m_focusBoxes{}; // edt1 .. edt4
};
