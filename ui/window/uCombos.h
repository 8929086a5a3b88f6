#pragma once

#include "Combos.h"
#include "GenresList.h"
#include "GenreTable.h"

#include <QDate>
#include <QWidget>

class QAction;
class QComboBox;
class QDateEdit;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class TCombosModel;
class TTableSession;

// The overview of every main genre and sub-genre pair with its common topics:
// sortable by any column, filtered as the player types, copied and exported.
// A window of its own beside the main window; it follows the table session and
// shows the table anew whenever it changes.
class TfrmCombos final : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCombos(QWidget *parent = nullptr);

    // Shows the pairings of this table; the filters and the sort order stay.
    void ShowTable(const TGameConfig &config, const TGenresList &genresList);
    // From now on shows the session's table, whenever it changes.
    void Follow(TTableSession &session);
    // Shows the window with the session's table, brought forward.
    void Open();

Q_SIGNALS:
    // The player chose a row: the main genre's index in the table and the
    // sub-genre's code.
    void PairChosen(int mainIndex, const QString &subCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLayout *BuildFilters();
    void Filter();
    void ShowCount();
    void ChooseRow(int row);
    void CopyClick();
    void ExportClick();

    void TableChanged();
    void FillChoices();
    void ShowFilterTexts();
    // The least date of the month filter, which stands for any month.
    static QDate AnyMonth();

    TTableSession *m_session = nullptr;
    bool m_stale = false; // the table changed while the window was hidden
    TCombosModel *m_model = nullptr;
    QLineEdit *m_text = nullptr;         // edtCombosText
    QComboBox *m_main = nullptr;         // cbbCombosMain
    QSpinBox *m_min = nullptr;           // spnCombosMin
    QDateEdit *m_month = nullptr;        // dteCombosMonth: its least date is any month
    QComboBox *m_market = nullptr;       // cbbCombosMarket: the first item is any
    QComboBox *m_rating = nullptr;       // cbbCombosRating: the first item is any
    QString m_gameDate;                  // the table's, which the month follows
    QTableView *m_view = nullptr;        // tblCombos
    QLabel *m_shown = nullptr;           // lblCombosShown
    QAction *m_copy = nullptr;           // actCombosCopy
    QPushButton *m_export = nullptr;     // btnCombosExport
    QFileDialog *m_saveDialog = nullptr; // dlgCombosExport, made at the first export
};
