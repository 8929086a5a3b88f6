/*
 * Builds a modal dialog from a list of table problems and turns the row the player picks back into
 * one of them. The rows go in in list order and nothing sorts them, so a row's index is also the
 * problem's index. A local index carries the choice: it starts at -1, a slot sets it while the
 * dialog runs, and it is read once the dialog has closed.
 */
#include "uCheck.h"

#include "Controls.h"
#include "GenreEdit.h"
#include "Language.h"
#include "TableWording.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

std::optional<TTableProblem>
ShowTableProblems(QWidget *parent, const QList<TTableProblem> &problems, const TGameConfig &config)
{
    const QString title = QCoreApplication::translate("TableCheckDialog", "检查资料");
    if (problems.isEmpty()) {
        QMessageBox::information(parent, title,
                                 QCoreApplication::translate("TableCheckDialog", "没有发现问题"));
        return std::nullopt;
    }
    // The dialog lives on the stack and is the parent of the widgets made below, so they go with
    // it on every return.
    QDialog dialog(parent);
    dialog.setObjectName(u"dlgCheck"_s);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *count = new QLabel(
        QCoreApplication::translate("TableCheckDialog", "发现 %1 个问题：").arg(problems.size()),
        &dialog);
    layout->addWidget(count);

    auto *list = Named(new QTreeWidget(&dialog), u"lstProblems"_s);
    count->setBuddy(list);
    list->setAccessibleName(QCoreApplication::translate("TableCheckDialog", "问题列表"));
    list->setHeaderLabels({QCoreApplication::translate("TableCheckDialog", "类型"),
                           QCoreApplication::translate("TableCheckDialog", "代码"),
                           QCoreApplication::translate("TableCheckDialog", "问题")});
    list->setRootIsDecorated(false);
    list->setWordWrap(true);
    for (const TTableProblem &problem : problems) {
        // GenreIndexOf gives a negative index for a code the table lacks; such a row has an empty
        // first cell and still shows the code.
        const qsizetype genre = GenreIndexOf(config, problem.code);
        const QString name =
            problem.code.isEmpty()
                ? QCoreApplication::translate("TableCheckDialog", "（整个类型表）")
            : genre >= 0 ? ShownGenreName(config.GameGenres[genre], WindowLanguage().Naming())
                         : QString();
        new QTreeWidgetItem(list,
                            {name, problem.code, WithWholeMarketWords(ProblemMessage(problem))});
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the box emits rejected for it and `chosen` stays -1.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The row chosen opens the editor at the genre and the field it names.
    int chosen = -1;
    // Captures by reference, which holds because exec() returns before these locals go. The index
    // must be taken before accept() ends the dialog.
    const auto choose = [&](QTreeWidgetItem *item) {
        chosen = list->indexOfTopLevelItem(item);
        dialog.accept();
    };
    // A double click, and Return, where a single click does not already activate.
    if (list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list))
        QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, choose);
    else
        QObject::connect(list, &QTreeWidget::itemActivated, &dialog, choose);
    list->setToolTip(
        QCoreApplication::translate("TableCheckDialog", "双击一行，在类型资料中打开它所说的字段"));
    dialog.resize(640, 360);
    dialog.exec();
    // Closed without a choice, `chosen` is still -1.
    if (chosen < 0 || chosen >= problems.size())
        return std::nullopt;
    return problems[chosen];
}
