/*
 * Starts the balance labels at "0" and keeps slider values within their range.
 */
#include "DesignPanel.h"

#include <algorithm>

TMemoryPanel::TMemoryPanel()
{
    for (int k = 1; k <= kBalanceSliders; ++k)
        m_texts[k - 1] = QString::number(0);
}

void TMemoryPanel::SetSlider(int k, int value)
{
    const TSliderRange range = SliderRange(k);
    m_sliders[k - 1] = std::clamp(value, range.min, range.max);
}
