// The main window's tools: the overview and the planner, windows of their own
// that follow the table, and the game's date that they and the design panel follow.
#include "uMain.h"

#include "Controls.h"
#include "DesignPanelBox.h"
#include "ErrorDisplay.h"
#include "TableSession.h"
#include "TopicSelector.h"
#include "uCombos.h"
#include "uPlanner.h"

#include <QComboBox>

void TfrmMain::mniCombosClick()
{
    if (!m_combos) {
        m_combos = new TfrmCombos(this);
        m_combos->Follow(*m_session);
        ConnectGuarded(m_combos, &TfrmCombos::PairChosen, this, &TfrmMain::ChoosePair);
    }
    m_combos->Open();
}

void TfrmMain::KeepGameDate(const QString &month)
{
    // Every view follows the date through the table, which keeps it for the next start.
    TGameConfig table = m_session->Table();
    if (table.GameDate == month)
        return;
    table.GameDate = month;
    RunGuarded(this, [&] { m_session->Save(std::move(table)); });
}

void TfrmMain::mniPlannerClick()
{
    if (!m_planner) {
        m_planner = new TfrmPlanner(this);
        m_planner->Follow(*m_session);
    }
    m_planner->Open(ChosenCode(m_mainGenre));
}

void TfrmMain::ChoosePair(int mainIndex, const QString &subCode)
{
    if (mainIndex < 0 || mainIndex >= m_mainGenre->count())
        return;
    // As the player would choose the pair: each selector's choice answered, and kept.
    m_mainGenre->setCurrentIndex(mainIndex);
    Q_EMIT m_mainGenre->activated(mainIndex);
    const int sub = m_subGenre->findData(subCode);
    m_subGenre->setCurrentIndex(sub);
    if (sub >= 0)
        Q_EMIT m_subGenre->activated(sub);
    else
        NoteChoices();
    raise();
    activateWindow();
}
