#pragma once

#include "GenreTable.h"

#include <QGroupBox>

#include <array>

class QLabel;
class QSlider;

// The design panel of a table of the second game, in the game's own words: eight
// focus sliders and three alignment sliders from 0 to 10 (each alignment with
// both its poles), the four priorities in percent, the target groups and the
// month the genre unlocks. Display only: it shows a genre's recommended design.
class TGame2DesignPanel final : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kFocus = 8;
    static constexpr int kAlign = 3;
    static constexpr int kPriorities = 4;

    explicit TGame2DesignPanel(QWidget *parent = nullptr);

    // Shows the genre's design as ReadGame2Design reads it.
    // `locked`: the genre is not yet unlocked at the game's date, which its unlock
    // month then says.
    void ShowGenre(const TGameGenresData &genre, bool locked = false);
    // As at the first show: every slider at 0, every text empty.
    void Clear();

    QSlider *Focus(int k) const { return m_focus[static_cast<std::size_t>(k)]; }
    QSlider *Align(int k) const { return m_align[static_cast<std::size_t>(k)]; }
    QLabel *Priority(int k) const { return m_priorities[static_cast<std::size_t>(k)]; }
    QLabel *Groups() const { return m_groups; }
    QLabel *Unlock() const { return m_unlock; }

private:
    void BuildFocus();
    void BuildAlign();
    void BuildPriorities();
    void ShowTexts();
    void NameValues();

    std::array<QSlider *, kFocus> m_focus{};
    std::array<QLabel *, kFocus> m_focusValues{};
    std::array<QSlider *, kAlign> m_align{};
    std::array<QLabel *, kAlign> m_alignValues{};
    std::array<QLabel *, kPriorities> m_priorities{};
    QLabel *m_groups = nullptr;
    QLabel *m_unlock = nullptr;
    QString m_unlockShown;
    bool m_locked = false;
    QStringList m_groupsShown; // as the table writes them; shown in the language in use
};
