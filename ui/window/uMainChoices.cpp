// The main window: the choices kept for its table, which start-up makes again.

#include "uMain.h"

#include "Controls.h"
#include "DesignPanelBox.h"
#include "LastChoices.h"
#include "TableSession.h"
#include "TopicSelector.h"

#include <QComboBox>

void TfrmMain::NoteChoices()
{
    RememberChoices(m_session->Path(),
                    {ChosenCode(m_mainGenre), ChosenCode(m_subGenre), m_topics->currentText(),
                     ChosenCode(m_design->GenreSelector())});
}
