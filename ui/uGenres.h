#pragma once

#include "DesignPanel.h"
#include "GenreCode.h"
#include "GenreEdit.h"
#include "GenreTable.h"
#include "TableCheck.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TGame2DesignEditor;
class TTableSession;

// The genre editor: the table's genres on the left, the chosen genre's fields on
// the right. It works on a copy of the session's table; OK checks the fields the
// player changed and has the session save, which lays only what changed over the
// file as it is now; Cancel leaves table and file as they were.
class TfrmGenres final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGenres(TTableSession &session, QWidget *parent = nullptr);

    void accept() override;
    // Cancel, Escape and the close button: after changes, asks before it drops them.
    void reject() override;

    // After OK: the table that the file now holds.
    const TGameConfig &SavedTable() const { return m_table; }

private:
    QWidget *BuildListColumn(QWidget *parent);
    QWidget *BuildFieldsColumn(QWidget *parent);
    QWidget *BuildSchemeBoxes(QWidget *parent);
    QWidget *BuildProblemsArea(QWidget *parent);

    void FillList(int row);
    QString ListedName(const TGameGenresData &genre) const;
    void ShowGenre(int row);
    void ShowMinorGenres(const TGameGenresData &genre);
    void ShowScheme(const QString &scheme);
    void ShowProblems(const QString &code);
    void MarkMarket();
    void Edited(TGenreField field);
    void DesignValueEdited(TDesignField field);
    void SchemeEdited(int changed);
    TGameConfig ShownTable() const;
    bool HasChanges() const;
    QString MinorGenresOfList() const;
    QStringList KeptCodes(const TGameGenresData &genre) const;

    void AddClick();
    void RemoveClick();
    void MoveClick(int step);
    bool ApplyEdits(TGameConfig &table);

    std::optional<QString> EditOf(const QString &code, TGenreField field) const;
    std::optional<QString> EditOf(const QString &code, TDesignField field) const;
    TGameGenresData ShownGenre(const TGameGenresData &genre) const;
    bool SecondGame() const { return GameOf(m_loaded) == TGame::Second; }
    QString ShownField(const TGameGenresData &genre, TGenreField field) const;
    int CurrentRow() const;
    static QString Key(const QString &code) { return CodeKey(code); }
    // The game's five markets by their names in the language in use.
    static QStringList MarketNames();

    TTableSession &m_session;
    const TGameConfig m_loaded; // the table the dialog opened with
    TGameConfig m_table;        // the copy being edited: its order, added and removed genres
    // The fields the player changed, by the CodeKey of their code, as typed.
    QHash<QString, std::array<std::optional<QString>, kGenreFields.size()>> m_edits;
    // The second game's design fields the player changed, likewise.
    QHash<QString, std::array<std::optional<QString>, kDesignFields.size()>> m_designEdits;
    bool m_showing = false; // set while the form shows a genre: no edit then

    QListWidget *m_genres = nullptr;                           // lstGenres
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
};
