#include "TableCommands.h"

#include "ErrorDisplay.h"
#include "GenreEdit.h"
#include "TableCheck.h"
#include "TableSession.h"
#include "uCheck.h"
#include "uGenres.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

void EditGenres(TTableSession &session, QWidget *parent,
                const std::optional<TTableProblem> &problem)
{
    // A file that cannot be read now is said, and the editor starts from the table as held.
    if (const std::optional<TFailure> failure = FailureOf([&] { session.ReloadIfChanged(); }))
        ShowErrorDisplay(parent, *failure);
    TfrmGenres editor(session, parent);
    if (problem)
        editor.GoTo(*problem);
    editor.exec();
}

bool FillStandardGenres(TTableSession &session, QWidget *parent)
{
    session.ReloadIfChanged(); // a field filled elsewhere is not empty
    const QList<TFilledField> fill = StandardFill(session.Table());
    if (fill.isEmpty()) {
        // The starter table is the first game's: a table of the second game is
        // told so, as the command line tells it, not that nothing is empty.
        QMessageBox::information(
            parent, QCoreApplication::translate("TfrmMain", "填入标准类型资料"),
            GameOf(session.Table()) == TGame::Second
                ? StandardIsFirstGameText()
                : QCoreApplication::translate(
                    "TfrmMain", "类型表中的标准类型没有空白的字段，没有可填入的资料。"));
        return false;
    }
    const QString question =
        QCoreApplication::translate(
            "TfrmMain",
            "将为类型表中的标准类型填入 %1 个空白字段（英文名称、显示名称、目标市场、子类型和"
            "设计配方），已有内容的字段不会改动。\n\n设计配方中画面、音质、技术、游戏性四项各为 "
            "25，只是平均分配的中性起点，并不是推荐值。\n\n填入并保存吗？")
            .arg(fill.size());
    if (QMessageBox::question(parent, QCoreApplication::translate("TfrmMain", "填入标准类型资料"),
                              question)
        != QMessageBox::Yes)
        return false;
    // Only the filled fields are laid over the file: what another program
    // changed there meanwhile stays.
    TGameConfig filled = session.Table();
    ApplyFill(filled, fill);
    session.Save(std::move(filled));
    return true;
}

void CheckGenreTable(TTableSession &session, QWidget *parent)
{
    const QList<TTableProblem> problems = CheckTable(
        session.Table(), [&](const QString &code) { return session.SectionHasKeys(code); });
    if (const std::optional<TTableProblem> chosen =
            ShowTableProblems(parent, problems, session.Table()))
        EditGenres(session, parent, chosen);
}

void OpenSettingsFolder(const TTableSession &session, QWidget *parent)
{
    const QString folder = QFileInfo(session.Path()).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::information(
            parent, QCoreApplication::translate("TfrmMain", "打开配置文件所在文件夹"),
            QCoreApplication::translate("TfrmMain", "无法打开文件管理器。配置文件在：\n%1")
                .arg(QDir::toNativeSeparators(session.Path())));
}
