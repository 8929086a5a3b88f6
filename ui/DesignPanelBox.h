#pragma once

#include "DesignPanel.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// The design panel of the main window: its own genre selector, the target
// market, nine display-only sliders, a value label above each balance slider
// and a number box beside each focus slider.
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

    void SetSlider(int k, int value) override;
    int Slider(int k) const override;
    void SetValueText(int k, const QString &text) override;
    void SetMarket(const QString &text) override;

private:
    void BuildSliders();
    QLabel *Caption(const char *caption);

    QComboBox *m_genre = nullptr; // cbb1
    QString m_marketValue; // as the table holds it; the box shows its name in the language in use
    QLineEdit *m_market = nullptr;                                      // edt5
    std::array<QSlider *, kSliders> m_sliders{};                        // trckbr1 .. trckbr9
    std::array<QLabel *, kBalanceSliders> m_valueLabels{};              // lbl20 .. lbl24
    std::array<QLineEdit *, kSliders - kBalanceSliders> m_focusBoxes{}; // edt1 .. edt4
};
