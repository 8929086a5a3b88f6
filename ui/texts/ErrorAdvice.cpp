/*
 * Turns a failure into one line of advice in the language in use. AdviceFor switches on the
 * failure's kind: the file errors put the subject into their text as a path, while a list-index
 * error goes to SchemeAdvice, which picks a text by the genre's code and the subject.
 * MissingGameFileAdvice stands apart and depends on the game alone.
 */
#include "ErrorAdvice.h"

#include "StandardGenres.h"
#include "TableWording.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The standard fill only fills an empty field, and knows only the game's sixteen
// genres: any other genre's scheme is the player's to write.
QString SchemeAdvice(const TFailure &failure)
{
    // Without a code no genre can be looked up or named, so the text stays general and offers both
    // ways to mend a scheme.
    if (failure.code.isEmpty())
        return QCoreApplication::translate(
            "ErrorAdvice", "这个类型的设计配方不完整：在 编辑 → 类型资料… 里补全，或用 编辑 → "
                           "填入标准类型资料");
    const QString field = FieldCaption(TGenreField::Scheme);
    // This test comes before the one for "0": a genre with no standard entry cannot be filled even
    // when its scheme is empty.
    if (!FindStandardGenre(failure.code))
        return QCoreApplication::translate("ErrorAdvice",
                                           "%1 的设计配方不完整：在 编辑 → 类型资料… 里给它的"
                                           "“%2”填入九个数（五个 -5 到 5，再四个 0 到 50）")
            .arg(failure.code, field);
    // At "0" the fill can act at once; with "7", say, the last text asks the player to complete
    // the field or clear it first.
    if (failure.subject == u'0')
        return QCoreApplication::translate("ErrorAdvice",
                                           "%1 还没有设计配方：用 编辑 → 填入标准类型资料 "
                                           "填入它的标准配方")
            .arg(failure.code);
    return QCoreApplication::translate("ErrorAdvice",
                                       "%1 的设计配方不完整：在 编辑 → 类型资料… 里补全它的“%2”，"
                                       "或把它清空后用 编辑 → 填入标准类型资料")
        .arg(failure.code, field);
}

} // namespace

QString AdviceFor(const TFailure &failure)
{
    // Only the file kinds use this; for a list-index error the result is ignored.
    const QString path = QDir::toNativeSeparators(failure.subject);
    switch (failure.kind) {
    case TErrorKind::ListIndex:
        return SchemeAdvice(failure);
    case TErrorKind::CannotWrite:
        return QCoreApplication::translate(
                   "ErrorAdvice",
                   "无法写入“%1”：请检查这个文件是否只读、它所在的文件夹能否写入，以及磁盘是否"
                   "已满")
            .arg(path);
    case TErrorKind::CannotRead:
        return QCoreApplication::translate(
                   "ErrorAdvice",
                   "无法读取“%1”：请检查这个文件是否存在、能否读取，或是否被其他程序占用")
            .arg(path);
    case TErrorKind::NotRegularFile:
        return QCoreApplication::translate("ErrorAdvice",
                                           "“%1”不是普通文件：请把它移走或改名，再试一次")
            .arg(path);
    case TErrorKind::Busy:
        return QCoreApplication::translate("ErrorAdvice",
                                           "另一个 Ludomatch 窗口或命令正在保存“%1”：请稍候再试")
            .arg(path);
    case TErrorKind::Other:
        break;
    }
    return {};
}

QString MissingGameFileAdvice(TGame game)
{
    if (game == TGame::Second)
        return QCoreApplication::translate("ErrorAdvice",
                                           "请选择游戏安装文件夹中的 Mad Games Tycoon 2.exe；若选择"
                                           "无误，可在 Steam 中验证游戏文件的完整性");
    return QCoreApplication::translate(
        "ErrorAdvice",
        "请选择游戏安装文件夹中的 MadGamesTycoon.exe；若选择无误，可在 Steam 中验证游戏"
        "文件的完整性");
}
