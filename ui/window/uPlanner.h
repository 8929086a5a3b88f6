#pragma once

#include "Month.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QTreeWidget;
class TTableSession;

// One game of the second game planned whole, in a window of its own beside the
// main window: the gameplay features good and bad for the genres chosen, the
// platforms on sale at the game's date, and the plan of the genres and topics
// chosen together, copied as text. It follows the table session: the table, its
// features and platforms and its game date.
class TfrmPlanner final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPlanner(QWidget *parent = nullptr);
    // From now on shows the session's table, whenever it changes.
    void Follow(TTableSession &session);
    // Shows the window, brought forward, with `main` (a code) chosen where given.
    void Open(const QString &main = {});

private:
    void BuildChoices();
    void TableChanged();
    void ShowChoices();
    void ShowFeatures();
    void ShowPlatforms();
    void ShowPlan();
    void Answer();
    std::optional<TMonth> GameDate() const;

    TTableSession *m_session = nullptr;
    QLabel *m_date = nullptr;            // lblPlanDate
    QComboBox *m_main = nullptr;         // cbbPlanMain
    QComboBox *m_sub = nullptr;          // cbbPlanSub: the first item is none
    QComboBox *m_topic = nullptr;        // cbbPlanTopic: the first item is none
    QComboBox *m_subtopic = nullptr;     // cbbPlanSubtopic: the first item is none
    QTabWidget *m_tabs = nullptr;        // tabPlan
    QTreeWidget *m_features = nullptr;   // trePlanFeatures
    QTableWidget *m_platforms = nullptr; // tblPlanPlatforms
    QPlainTextEdit *m_card = nullptr;    // edtPlanCard
    QPushButton *m_copy = nullptr;       // btnPlanCopy
};
