/*
 * Supplies the Chinese captions and messages for table fields, refused edits, table problems and
 * save conflicts. The message functions replace a key or field with its caption, in their own copy
 * where they change the argument, and then have the shared wording phrase it. The wording tables
 * are built at the first call and kept.
 */
#include "TableWording.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString FieldCaption(TGenreField field)
{
    // There is no default case, so a compiler can warn when a new field has no caption here.
    switch (field) {
    case TGenreField::FullName:
        return u"英文名称"_s;
    case TGenreField::DisplayName:
        return u"显示名称"_s;
    case TGenreField::Customer:
        return u"目标市场"_s;
    case TGenreField::MinorGenres:
        return u"子类型"_s;
    case TGenreField::Scheme:
        return u"设计配方"_s;
    }
    return {};
}

const TRefusalWording &ChineseRefusalWording()
{
    // Phrases are matched to reasons by position, so a new one must go in at its reason's place.
    // The marker numbers say which value is meant, not where it stands: 第 %3 项“%2” names the
    // position before the item.
    static const TRefusalWording wording = WordingFor<TRefusalReason>(
        u"%1：不能包含换行符或空字符"_s, u"%1：“%2”不是类型表中的代码"_s,
        u"%1：“%2”是这个类型自己"_s, u"%1：“%2”出现了两次"_s, u"%1：需要 9 个数字，而不是 %2 个"_s,
        u"%1：第 %3 项“%2”不是整数"_s, u"%1：第 %3 项 %2 超出了 %4 到 %5 的范围"_s,
        u"%1：“%2”不是有效的类型代码，只能由 1 到 32 个英文字母、数字、“_”或“-”组成"_s,
        u"%1：类型表中已经有“%2”"_s, u"%1：“%2”是配置文件中类型表本身的节名 [Config]"_s);
    return wording;
}

const TProblemWording &ChineseProblemWording()
{
    static const TProblemWording wording = WordingFor<TProblemKind>(
        u"代码 %1 在类型列表中重复出现"_s, u"配置文件中没有含任何键的 [%1] 节"_s,
        u"显示名称为空，选择框里会是一行空白"_s, u"设计配方有 %1 项，应为 9 项"_s,
        u"设计配方第 %2 项“%1”不是数字，会显示为 0"_s, u"设计配方第 %2 项 %1 超出滑块的范围"_s,
        u"%1中有全角逗号“，”，它不能分隔各项"_s, u"子类型 %1 不在类型表中"_s,
        u"子类型中有这个类型自己"_s, u"主题“%1”不在全部主题的列表中"_s,
        u"目标市场“%1”不是游戏中的五种之一（儿童、青少年、成人、老年、全年龄）"_s,
        u"“%1”不是有效的类型代码，只能由 1 到 32 个英文字母、数字、“_”或“-”组成"_s);
    return wording;
}

QString RefusalMessage(TRefusal refusal, std::optional<TGenreField> field)
{
    // Without a field, the refusal is about the type code itself.
    refusal.field = field ? FieldCaption(*field) : u"类型代码"_s;
    return RefusalText(refusal, ChineseRefusalWording());
}

QString ProblemMessage(TTableProblem problem)
{
    // Here the subject is a key of the settings file, so it gets a caption: Scheme becomes 设计配方. A
    // key not in the list is shown as it is, and other kinds of problem keep their subject.
    if (problem.kind == TProblemKind::FullwidthComma) {
        static const QHash<QString, QString> captions{
            {u"GenresName"_s, u"类型代码列表"_s},
            {u"ThemesName"_s, u"全部主题列表"_s},
            {u"MinorGenres"_s, FieldCaption(TGenreField::MinorGenres)},
            {u"Scheme"_s, FieldCaption(TGenreField::Scheme)},
            {u"Themes"_s, u"主题"_s}};
        problem.subject = captions.value(problem.subject, problem.subject);
    }
    return ProblemDetail(problem, ChineseProblemWording());
}

QString ConflictMessage(const QList<TSaveConflict> &conflicts)
{
    static const QHash<QString, QString> captions{{u"GameFile"_s, u"游戏文件"_s},
                                                  {u"GenresName"_s, u"类型代码列表"_s},
                                                  {u"ThemesName"_s, u"全部主题列表"_s},
                                                  {u"Themes"_s, u"主题"_s}};
    QStringList lines;
    for (const TSaveConflict &conflict : conflicts) {
        QString caption = captions.value(conflict.key, conflict.key);
        // A genre field's caption takes precedence over the list above, and a key known to neither
        // stays as written. With a code the line reads "code 的caption"; without one it is the
        // caption alone.
        if (const std::optional<TGenreField> field = FieldNamed(conflict.key))
            caption = FieldCaption(*field);
        lines.append(conflict.code.isEmpty() ? caption : u"%1 的%2"_s.arg(conflict.code, caption));
    }
    return u"另一个程序在本程序读取配置文件之后也修改了下面这些内容，保存时已用本程序的内容"
           "覆盖：\n"_s
           + lines.join(u'\n');
}
