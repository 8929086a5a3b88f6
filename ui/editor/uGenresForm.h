#pragma once

#include "DesignPanel.h"
#include "TableCheck.h"

#include <QCoreApplication>

#include <array>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TGame2DesignEditor;

// The genre editor's controls and how they are laid out, as a form drawn in Qt
// Designer would hold them: the dialog that inherits it connects them to what
// they do, so that the form knows nothing of the editing.
class TGenresForm {
    Q_DECLARE_TR_FUNCTIONS(TfrmGenres)

protected:
    // Makes every control inside `dialog`; a table of the second game shows its
    // target groups and design instead of a market and a scheme.
    void SetUpForm(QDialog *dialog, bool secondGame);
    // The control of the field that `problem` is in; none for a problem of a
    // genre's code or section.
    QWidget *ControlOf(const TTableProblem &problem) const;
    // Shows the genre at `row` of the list with the focus in the control of
    // `problem`, or in the list where the problem has none shown.
    void FocusProblem(const TTableProblem &problem, qsizetype row);

    QListWidget *m_genres = nullptr;                           // lstGenres
    QPushButton *m_add = nullptr;                              // btnAddGenre
    QPushButton *m_remove = nullptr;                           // btnRemoveGenre
    QPushButton *m_moveUp = nullptr;                           // btnMoveUp
    QPushButton *m_moveDown = nullptr;                         // btnMoveDown
    QWidget *m_fields = nullptr;                               // pnlGenre
    QLineEdit *m_code = nullptr;                               // edtCode
    QLineEdit *m_fullName = nullptr;                           // edtFullName
    QLineEdit *m_displayName = nullptr;                        // edtDisplayName
    QComboBox *m_customer = nullptr;                           // cbbCustomer
    QListWidget *m_minorGenres = nullptr;                      // lstMinorGenres
    std::array<QSpinBox *, IDesignPanel::kSliders> m_scheme{}; // spnScheme1 .. spnScheme9
    TGame2DesignEditor *m_design2 = nullptr;                   // the second game's fields
    QLabel *m_themesCaption = nullptr;                         // lblThemes
    QPlainTextEdit *m_themes = nullptr;                        // mmoThemes
    QLabel *m_problemsNote = nullptr;                          // lblGenreProblems
    QWidget *m_problemsArea = nullptr;                         // scrGenreProblems
    QDialogButtonBox *m_buttons = nullptr;                     // bbxGenres

private:
    QWidget *BuildListColumn(QWidget *parent);
    QWidget *BuildFieldsColumn(QWidget *parent, bool secondGame);
    QWidget *BuildSchemeBoxes(QWidget *parent);
    QWidget *BuildProblemsArea(QWidget *parent);
};
