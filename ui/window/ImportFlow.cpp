#include "ImportFlow.h"

#include "ErrorAdvice.h"
#include "ImportWording.h"
#include "Language.h"
#include "TableSession.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

TImportFlow::TImportFlow(TTableSession &session, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_window(window)
{
}

QFileDialog *TImportFlow::Dialog()
{
    // Made at the first import rather than with the window: building a file
    // dialog costs more than the rest of start-up. It is kept from then on, so
    // that it offers the file chosen last.
    if (!m_dialog) {
        m_dialog = new QFileDialog(m_window);
        m_dialog->setObjectName(u"dlgOpenFile"_s);
        // Any name may be given: only the folder of the chosen file is used.
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    }
    return m_dialog;
}

bool TImportFlow::ChooseGameAndImport()
{
    QFileDialog *dialog = Dialog();
    dialog->setWindowTitle(QCoreApplication::translate("TfrmMain", "指定游戏文件"));
    dialog->setNameFilter(QCoreApplication::translate(
        "TfrmMain", "游戏执行文件(MadGamesTycoon.exe, Mad Games Tycoon 2.exe) (*.exe)"));
    if (!m_lastChosen.isEmpty())
        dialog->selectFile(m_lastChosen);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    m_lastChosen = dialog->selectedFiles().constFirst();
    return Import(m_lastChosen);
}

bool TImportFlow::Import(const QString &game, const QString &namesLanguage)
{
    m_lastChosen = game;
    // A table of the other game is replaced whole, and only once the player says so.
    const bool replace = ImportNeedsReplace(game, m_session.Table());
    if (replace
        && QMessageBox::question(
               m_window, QCoreApplication::translate("TfrmMain", "导入"),
               OtherGameText(game, m_session.Table()) + u"\n\n"_s
                   + QCoreApplication::translate("TfrmMain",
                                                 "配置文件中不属于类型表的内容会保留。要替换吗？"))
               != QMessageBox::Yes)
        return false;
    const QString language =
        namesLanguage.isEmpty()
            ? NamesLanguageToImport(m_session.Table(), game, WindowLanguage().Code())
            : namesLanguage;
    // A table replaced whole is the game's: there is no value of the player's to keep.
    const std::optional<TChangedFields> fields =
        replace ? TChangedFields::TakeGame : AskAboutChangedFields(game, language);
    if (!fields)
        return false;
    const TImportResult result = m_session.Import(
        game, language, replace ? TOtherGame::Replace : TOtherGame::Refuse, *fields);
    const bool imported = result.outcome == TImportOutcome::Imported;
    if (imported)
        Q_EMIT Imported(result.summary);
    QMessageBox box(imported ? QMessageBox::Information : QMessageBox::Critical,
                    imported ? QCoreApplication::translate("TfrmMain", "提示")
                             : QCoreApplication::translate("TfrmMain", "错误"),
                    result.message, QMessageBox::Ok, m_window);
    if (imported) {
        box.setInformativeText(SummaryText(result.summary));
        box.setDetailedText(SummaryDetails(result.summary));
    } else {
        box.setInformativeText(MissingGameFileAdvice(GameOfExecutable(game)));
    }
    box.exec();
    return imported;
}

std::optional<TChangedFields> TImportFlow::AskAboutChangedFields(const QString &game,
                                                                 const QString &language)
{
    // A value of the table that the game would replace may be one the player
    // typed, which an import must not undo without a word. The question is asked
    // before the import takes the file's lock, which no dialog may hold.
    const TImportResult preview = PreviewImport(game, m_session.Table(), language);
    if (preview.outcome != TImportOutcome::Imported || preview.summary.fields.isEmpty())
        return TChangedFields::TakeGame;
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TfrmMain", "导入"),
                    FieldChangesText(preview.summary, m_session.Table()), QMessageBox::Cancel,
                    m_window);
    box.setObjectName(u"msgChangedFields"_s);
    box.setInformativeText(FieldChangesQuestion());
    // Both answers go ahead with the import, and neither is a "no": a style
    // would draw a refusal's icon on one.
    QPushButton *take = box.addButton(TakeGameValuesCaption(), QMessageBox::AcceptRole);
    take->setObjectName(u"btnTakeGameValues"_s);
    QPushButton *keep = box.addButton(KeepTableValuesCaption(), QMessageBox::AcceptRole);
    keep->setObjectName(u"btnKeepTableValues"_s);
    // Enter keeps what the table holds: the answer that undoes nothing a player typed.
    box.setDefaultButton(keep);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == take)
        return TChangedFields::TakeGame;
    if (box.clickedButton() == keep)
        return TChangedFields::KeepTable;
    return std::nullopt;
}

void TImportFlow::LookForGameUpdate()
{
    const TGameConfig &table = m_session.Table();
    const QString game = table.GameFile;
    if (game.isEmpty() || !QFileInfo(game).isFile())
        return;
    // Against the table's own names language (an empty one: as the table records
    // it, or the game's default), whatever the window speaks: names in another
    // language are no change of the game.
    TImportResult preview;
    if (FailureOf([&] { preview = PreviewImport(game, table, {}); }))
        return;
    if (preview.outcome == TImportOutcome::Imported && preview.changesTopics) {
        m_lastChosen = game;
        Q_EMIT GameChanged(preview.summary);
    } else if (preview.outcome == TImportOutcome::Imported) {
        Q_EMIT GameUnchanged();
    }
}
