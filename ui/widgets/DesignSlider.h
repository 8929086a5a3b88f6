#pragma once

#include <QSlider>

// A display-only slider of the design panel: flat, with a 6-pixel track and red
// ticks, drawn as a gauge that fills from its origin to its value. It clamps
// every position it is given into its range.
class TDesignSlider final : public QSlider {
    Q_OBJECT

public:
    TDesignSlider(int minimum, int maximum, int tickStep, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
