/*
 * Presents the outcome of a table check to the user and changes nothing: a plain message when the
 * list of problems is empty, otherwise a modal dialog with one row per problem, in the order
 * given.
 */
#include "uCheck.h"

#include "Controls.h"
#include "GenreEdit.h"
#include "TableWording.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Returns only once the user has closed the box. `config` should be the table that was checked,
// since the genre names are looked up in it by code.
void ShowTableProblems(QWidget *parent, const QList<TTableProblem> &problems,
                       const TGameConfig &config)
{
    const QString title = u"检查资料"_s;
    if (problems.isEmpty()) {
        QMessageBox::information(parent, title, u"没有发现问题"_s);
        return;
    }
    QDialog dialog(parent);
    dialog.setObjectName(u"dlgCheck"_s);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(u"发现 %1 个问题："_s.arg(problems.size()), &dialog));

    auto *list = Named(new QTreeWidget(&dialog), u"lstProblems"_s);
    list->setHeaderLabels({u"类型"_s, u"代码"_s, u"问题"_s});
    list->setRootIsDecorated(false);
    list->setWordWrap(true);
    for (const TTableProblem &problem : problems) {
        // Negative for a code the table does not have; that row's name stays blank and its code
        // column still identifies it.
        const qsizetype genre = GenreIndexOf(config, problem.code);
        const QString name = problem.code.isEmpty() ? u"（整个类型表）"_s
                             : genre >= 0           ? config.GameGenres[genre].DisplayName
                                                    : QString();
        new QTreeWidgetItem(list, {name, problem.code, ProblemMessage(problem)});
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the button box emits rejected, never accepted; without this
    // connection the button would do nothing.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(640, 360);
    dialog.exec();
}
