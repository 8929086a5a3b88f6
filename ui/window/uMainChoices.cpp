// The main window: the choices kept for its table, made again at start-up.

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

// The window opens on the choices last made on its table, those the table still
// allows, each as if the player had made it again.
void TfrmMain::ChooseAsLastTime()
{
    const TLastChoices last = RememberedChoices(m_session->Path());
    if (const int main = ChooseAgain(m_mainGenre, last.mainCode); main >= 0) {
        cbbTypeChange(main);
        if (const int sub = ChooseAgain(m_subGenre, last.subCode); sub >= 0)
            cbbSubTypeChange(sub);
    }
    if (ChooseAgain(m_design->GenreSelector(), last.designCode) >= 0)
        ShowScheme(last.designCode);
    if (!last.topic.isEmpty())
        m_topics->setEditText(last.topic);
}
