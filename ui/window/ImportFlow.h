#pragma once

#include "GameImport.h"

#include <QObject>
#include <QString>

#include <optional>

struct TImportSummary;
class QFileDialog;
class QWidget;
class TTableSession;

// The import as the window offers it: the game's executable chosen in a file
// dialog (which offers the one chosen last), the import through the table
// session, and the message box that says how it went. Also the look at start-up
// at whether the game has changed since the table's last import.
class TImportFlow final : public QObject {
    Q_OBJECT

public:
    TImportFlow(TTableSession &session, QWidget *window);

    // 文件 → 指定游戏: whether the player chose a game and it was imported.
    bool ChooseGameAndImport();
    // Imports from `game` through the table session, the topic names in
    // `namesLanguage` (empty: as NamesLanguageToImport says for the window's
    // language); whether it went through.
    bool Import(const QString &game, const QString &namesLanguage = {});
    // Whether an import of the table's game would change its topics; says so by
    // GameChanged or GameUnchanged. A game that cannot be read now is the
    // import's to report.
    void LookForGameUpdate();

Q_SIGNALS:
    void Imported(const TImportSummary &summary);
    void GameChanged(const TImportSummary &summary);
    void GameUnchanged();

private:
    QFileDialog *Dialog();
    // Whether to take the game's values of the fields that an import of `game`
    // would change, as the player answers; nothing where the player cancels.
    std::optional<TChangedFields> AskAboutChangedFields(const QString &game,
                                                        const QString &language);

    TTableSession &m_session;
    QWidget *m_window;
    QFileDialog *m_dialog = nullptr; // dlgOpenFile, made at the first import
    QString m_lastChosen;            // offered again by the next choice
};
