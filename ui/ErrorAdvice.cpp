/*
 * Turns known error texts into advice by matching their English wording, so a change to that
 * wording where the error is raised silently loses the advice. The patterns are built once, at the
 * first call, while the advice is translated anew at each call.
 */
#include "ErrorAdvice.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString AdviceFor(const QString &errorText)
{
    // The core's texts for these errors, which name the file concerned.
    static const QRegularExpression scheme(u"^List index out of bounds \\(\\d+\\)$"_s);
    static const QRegularExpression unwritable(u"^Unable to write to (.+)$"_s);
    // There is no $ at the end, so a reason may follow the full stop: Cannot open file "a.txt".
    // Access denied still yields a.txt.
    static const QRegularExpression unreadable(u"^Cannot open file \"(.+)\"\\."_s);
    if (scheme.match(errorText).hasMatch())
        return QCoreApplication::translate(
            "ErrorAdvice",
            "这个类型的设计配方不完整：在 编辑 → 类型资料… 里补全，或用 编辑 → 填入标准类型资料");
    // The path is filled in after translation, since the lookup needs the text with %1 still in
    // it.
    if (const QRegularExpressionMatch m = unwritable.match(errorText); m.hasMatch())
        return QCoreApplication::translate("ErrorAdvice",
                                           "无法写入“%1”：请检查这个文件是否只读、它所在的文件"
                                           "夹能否写入，以及磁盘是否已满")
            .arg(m.captured(1));
    if (const QRegularExpressionMatch m = unreadable.match(errorText); m.hasMatch())
        return QCoreApplication::translate(
                   "ErrorAdvice",
                   "无法读取“%1”：请检查这个文件是否存在、能否读取，或是否被其他程序占用")
            .arg(m.captured(1));
    return {};
}

QString MissingGameFileAdvice()
{
    return QCoreApplication::translate("ErrorAdvice",
                                       "请选择游戏安装文件夹中的 MadGamesTycoon.exe；若选择无误，"
                                       "可在 Steam 中验证游戏文件的完整性");
}
