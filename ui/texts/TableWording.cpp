/*
 * Gives the words in which the window names table keys, genre fields and design fields, and builds
 * longer messages from them. KeyCaption takes a key's text and hands genre and design fields on to
 * the captions by enumerator. The refusal and problem messages put a caption into their own copy
 * of the data before the wording is made, and FormProblemLines lists such messages for one genre.
 * WithWholeMarketWords is separate and only changes where a text may wrap.
 */
#include "TableWording.h"

#include "GenreCode.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString KeyCaption(const QString &key)
{
    if (key == kGameFileKey)
        return QCoreApplication::translate("TableWording", "游戏文件");
    if (key == kGenresNameKey)
        return QCoreApplication::translate("TableWording", "类型代码列表");
    if (key == kThemesNameKey)
        return QCoreApplication::translate("TableWording", "全部主题列表");
    if (key == kThemesKey)
        return QCoreApplication::translate("TableWording", "主题");
    if (key == kThemesLanguageKey)
        return QCoreApplication::translate("TableWording", "主题名称的语言");
    if (const std::optional<TGenreField> field = FieldNamed(key))
        return FieldCaption(*field);
    if (const std::optional<TDesignField> field = DesignFieldNamed(key))
        return DesignFieldCaption(*field);
    // An unknown key is shown as it is, so that a message still names what it concerns.
    return key;
}

QString FieldCaption(TGenreField field)
{
    switch (field) {
    case TGenreField::FullName:
        return QCoreApplication::translate("TableWording", "英文名称");
    case TGenreField::DisplayName:
        return QCoreApplication::translate("TableWording", "显示名称");
    case TGenreField::Customer:
        return QCoreApplication::translate("TableWording", "目标市场");
    case TGenreField::MinorGenres:
        return QCoreApplication::translate("TableWording", "子类型");
    case TGenreField::Scheme:
        return QCoreApplication::translate("TableWording", "设计配方");
    }
    return {};
}

QString DesignFieldCaption(TDesignField field)
{
    switch (field) {
    case TDesignField::Focus:
        return QCoreApplication::translate("TableWording", "设计重点");
    case TDesignField::Align:
        return QCoreApplication::translate("TableWording", "设计方向");
    case TDesignField::Priorities:
        return QCoreApplication::translate("TableWording", "开发重点");
    // Unlock leaves the switch for the shared return below, so every path yields a caption.
    case TDesignField::Unlock:
        break;
    }
    return QCoreApplication::translate("TableWording", "解锁时间");
}

QString GroupsCaption()
{
    return QCoreApplication::translate("TableWording", "目标群体");
}

QString RefusalMessage(TRefusal refusal, TDesignField field)
{
    refusal.field = DesignFieldCaption(field);
    return RefusalText(refusal);
}

QString RefusalMessage(TRefusal refusal, std::optional<TGenreField> field)
{
    // An empty optional means that the refusal concerns the genre's code.
    refusal.field =
        field ? FieldCaption(*field) : QCoreApplication::translate("TableWording", "类型代码");
    return RefusalText(refusal);
}

QString ProblemMessage(TTableProblem problem)
{
    // For this kind the subject is a key and needs its caption; the other kinds keep their subject
    // unchanged.
    if (problem.kind == TProblemKind::FullwidthComma)
        problem.subject = KeyCaption(problem.subject);
    return ProblemDetail(problem);
}

QString ConflictMessage(const QList<TSaveConflict> &conflicts)
{
    QStringList lines;
    for (const TSaveConflict &conflict : conflicts) {
        const QString caption = KeyCaption(conflict.key);
        // A conflict without a genre code is named by its caption alone.
        lines.append(conflict.code.isEmpty()
                         ? caption
                         : QCoreApplication::translate("TableWording", "%1 的%2")
                               .arg(conflict.code, caption));
    }
    // The sentence ends after the last item, with the full stop of the language.
    return QCoreApplication::translate("TableWording",
                                       "另一个程序在本程序读取配置文件之后也修改了下面这些内容，"
                                       "保存时已用本程序的内容覆盖：\n%1。")
        .arg(lines.join(u'\n'));
}

QStringList FormProblemLines(const TGameConfig &table, const QString &code)
{
    // Blank fields are left out of the form's list. A scheme counts as blank only at "0" items, so
    // a problem with a scheme of 7 is still listed.
    const auto emptyField = [](const TTableProblem &problem) {
        return problem.kind == TProblemKind::NoSection || problem.kind == TProblemKind::EmptyName
               || (problem.kind == TProblemKind::SchemeItems && problem.subject == u"0");
    };
    QStringList lines;
    // Whether the file has a section is no concern here: an empty field shows so.
    for (const TTableProblem &problem : CheckTable(table, [](const QString &) { return true; })) {
        if (SameCode(problem.code, code) && !emptyField(problem))
            lines.append(u"· "_s + ProblemMessage(problem));
    }
    return lines;
}

QString WithWholeMarketWords(QString text)
{
    // U+2060 has no width and forbids a line break on either side of it.
    constexpr QChar kWordJoiner(0x2060);
    for (const QString &market : GameMarkets()) {
        for (const QString &word : {market, MarketName(market)}) {
            // A word of letters breaks only at blanks already.
            if (word.size() < 2 || word.front().script() != QChar::Script_Han
                || !text.contains(word))
                continue;
            // Joiners go between the characters, not around them: a word of four gets three. If
            // the market and its name are the same word, the second round finds no match, since
            // the joiners now split it.
            QString joined;
            for (const QChar c : word) {
                if (!joined.isEmpty())
                    joined += kWordJoiner;
                joined += c;
            }
            text.replace(word, joined);
        }
    }
    return text;
}
