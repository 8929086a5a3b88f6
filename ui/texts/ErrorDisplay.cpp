/*
 * Builds modal message boxes: exec() returns only once the player has closed the box, so the
 * caller waits there.
 */
#include "ErrorDisplay.h"

#include "ErrorAdvice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

using namespace Qt::StringLiterals;

QString ApplicationTitle(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    // The guard keeps front() from an empty name; "LUDOMATCH.EXE", cut to "LUDOMATCH", becomes
    // "Ludomatch".
    if (name.size() > 1)
        name = name.front() + name.sliced(1).toLower();
    return name;
}

void ShowErrorDisplay(QWidget *parent, const TFailure &failure)
{
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ErrorDisplayText(failure.text), QMessageBox::Ok, parent);
    // The advice is empty for some kinds; the box then shows the error's text alone.
    box.setInformativeText(AdviceFor(failure));
    box.exec();
}

void ShowNotice(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, u"Ludomatch"_s, text, QMessageBox::Ok, parent);
    box.exec();
}
