#pragma once

#include <QString>

#include <array>

// The design panel that shows a genre's recommended design: nine sliders, a text
// beside each (a value label for the five balance sliders, a number box for the
// four focus sliders) and the target market. Sliders and texts count from 1.
class IDesignPanel {
public:
    static constexpr int kSliders = 9;
    static constexpr int kBalanceSliders = 5;

    virtual ~IDesignPanel() = default;

    // Sets slider k; the slider clamps the value into its range and keeps that.
    virtual void SetSlider(int k, int value) = 0;
    virtual int Slider(int k) const = 0;
    // The value label (k = 1 to 5) or number box (k = 6 to 9) of slider k.
    virtual void SetValueText(int k, const QString &text) = 0;
    virtual void SetMarket(const QString &text) = 0;
};

struct TSliderRange {
    int min;
    int max;
};

// Balance sliders lean from -5 to 5, focus sliders run from 0 to 50.
constexpr TSliderRange SliderRange(int k)
{
    return k <= IDesignPanel::kBalanceSliders ? TSliderRange{-5, 5} : TSliderRange{0, 50};
}

// A panel held in memory, as a freshly shown window has it: sliders at 0, value
// labels "0", number boxes and target market empty.
class TMemoryPanel final : public IDesignPanel {
public:
    TMemoryPanel();

    void SetSlider(int k, int value) override;
    int Slider(int k) const override { return m_sliders[k - 1]; }
    void SetValueText(int k, const QString &text) override { m_texts[k - 1] = text; }
    void SetMarket(const QString &text) override { m_market = text; }

    const QString &ValueText(int k) const { return m_texts[k - 1]; }
    const QString &Market() const { return m_market; }

private:
    std::array<int, kSliders> m_sliders{};
    std::array<QString, kSliders> m_texts;
    QString m_market;
};
