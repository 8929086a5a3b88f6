#pragma once

#include "DesignPanel.h"
#include "GenreCode.h"
#include "GenreEdit.h"
#include "GenreTable.h"
#include "PendingEdits.h"
#include "TableCheck.h"
#include "uGenresForm.h"

#include <QDialog>

#include <array>
#include <optional>

class TTableSession;

// The genre editor: the table's genres on the left, the chosen genre's fields on
// the right. It works on a copy of the session's table; OK checks the fields the
// player changed and has the session save, which lays only what changed over the
// file as it is now; Cancel leaves table and file as they were.
class TfrmGenres final : public QDialog, private TGenresForm {
    Q_OBJECT

public:
    explicit TfrmGenres(TTableSession &session, QWidget *parent = nullptr);

    void accept() override;
    // Cancel, Escape and the close button: after changes, asks before it drops them.
    void reject() override;

    // Shows the genre of `problem` with the focus in the field that holds it (the
    // genre list for a problem of the genre's code or section).
    void GoTo(const TTableProblem &problem);

    // After OK: the table that the file now holds.
    const TGameConfig &SavedTable() const { return m_table; }

private:
    void ConnectForm();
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
    bool HasChanges() const;
    QString MinorGenresOfList() const;
    QStringList KeptCodes(const TGameGenresData &genre) const;

    void AddClick();
    void RemoveClick();
    void MoveClick(int step);
    bool ApplyEdits(TGameConfig &table);

    bool SecondGame() const { return GameOf(m_loaded) == TGame::Second; }
    int CurrentRow() const;
    // The game's five markets by their names in the language in use.
    static QStringList MarketNames();

    TTableSession &m_session;
    const TGameConfig m_loaded; // the table the dialog opened with
    TGameConfig m_table;        // the copy being edited: its order, added and removed genres
    TPendingEdits m_pending;    // the fields the player changed, as typed
    bool m_showing = false;     // set while the form shows a genre: no edit then
};
