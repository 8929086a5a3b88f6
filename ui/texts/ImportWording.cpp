#include "ImportWording.h"

#include "GenreEdit.h"
#include "Language.h"
#include "TableWording.h"
#include "Translated.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("ImportWording", text);
}

// `text` with the count, where the count is not zero.
void AddCount(QStringList &items, qsizetype count, const char *text)
{
    if (count > 0)
        items.append(Translated(text).arg(count));
}

// The genres added and removed and the fields changed, each where it is not none.
QStringList TableChanges(const TImportSummary &summary)
{
    QStringList table;
    AddCount(table, summary.genresAdded.size(),
             QT_TRANSLATE_NOOP("ImportWording", "新增 %1 个类型"));
    AddCount(table, summary.genresRemoved.size(),
             QT_TRANSLATE_NOOP("ImportWording", "移除 %1 个类型"));
    AddCount(table, summary.fields.size(), QT_TRANSLATE_NOOP("ImportWording", "改变 %1 个字段"));
    AddCount(table, summary.featuresAdded.size(),
             QT_TRANSLATE_NOOP("ImportWording", "新增 %1 个玩法特性"));
    AddCount(table, summary.featuresRemoved.size(),
             QT_TRANSLATE_NOOP("ImportWording", "移除 %1 个玩法特性"));
    AddCount(table, summary.platformsAdded.size(),
             QT_TRANSLATE_NOOP("ImportWording", "新增 %1 个平台"));
    AddCount(table, summary.platformsRemoved.size(),
             QT_TRANSLATE_NOOP("ImportWording", "移除 %1 个平台"));
    return table;
}

} // namespace

// What an import changed, in a sentence or two.
QString SummaryText(const TImportSummary &summary)
{
    QString text =
        QCoreApplication::translate("ImportWording",
                                    "共 %1 个主题：新增 %2 个，移除 %3 个，%4 个类型的主题有变化。")
            .arg(QString::number(summary.topics), QString::number(summary.added.size()),
                 QString::number(summary.removed.size()), QString::number(summary.changed.size()));
    // The second game's import adds and removes genres and sets their fields.
    if (const QStringList changes = TableChanges(summary); !changes.isEmpty())
        text += QCoreApplication::translate("ImportWording", "类型表中%1。")
                    .arg(changes.join(QCoreApplication::translate("ImportWording", "，")));
    if (!summary.unknown.isEmpty()) {
        QStringList codes;
        for (const TUnknownToken &token : summary.unknown)
            codes.append(ShownToken(token.token));
        text += u'\n'
                + QCoreApplication::translate("ImportWording", "类型表中没有游戏里的这些类型代码：")
                + codes.join(ListSeparator());
    }
    return text;
}

// The whole summary, one line per item.
QString SummaryDetails(const TImportSummary &summary)
{
    return ImportSummaryLines(
               summary,
               {QCoreApplication::translate("ImportWording", "主题总数：%1"),
                QCoreApplication::translate("ImportWording", "新增主题：%1"),
                QCoreApplication::translate("ImportWording", "移除主题：%1"),
                QCoreApplication::translate("ImportWording", "主题有变化的类型：%1 +%2 -%3"),
                QCoreApplication::translate("ImportWording", "类型表中没有的代码：%1（%2 行）"),
                QCoreApplication::translate("ImportWording", "新增类型：%1"),
                QCoreApplication::translate("ImportWording", "移除类型：%1"),
                QCoreApplication::translate("ImportWording", "有变化的字段：%1 %2：%3 → %4"),
                QCoreApplication::translate("ImportWording", "第 %1 行的类型没有 [ID]，已跳过"),
                QCoreApplication::translate("ImportWording", "第 %1 行的类型 [ID]%2 重复，已跳过"),
                QCoreApplication::translate("ImportWording", "新增玩法特性：%1"),
                QCoreApplication::translate("ImportWording", "移除玩法特性：%1"),
                QCoreApplication::translate("ImportWording", "新增平台：%1"),
                QCoreApplication::translate("ImportWording", "移除平台：%1")})
        .join(u'\n');
}

QString DifferenceText(const TImportSummary &summary)
{
    const QStringList table = TableChanges(summary);
    QStringList topics;
    AddCount(topics, summary.added.size(), QT_TRANSLATE_NOOP("ImportWording", "新增 %1 个"));
    AddCount(topics, summary.removed.size(), QT_TRANSLATE_NOOP("ImportWording", "移除 %1 个"));
    AddCount(topics, summary.changed.size(),
             QT_TRANSLATE_NOOP("ImportWording", "%1 个类型的主题有变化"));
    // Each sentence brings the blank that goes before it in a language that
    // puts one between sentences.
    QString text = QCoreApplication::translate(
        "ImportWording", "游戏中的资料与类型表不同（可能是游戏已更新，或类型表已修改）。");
    const QString separator = QCoreApplication::translate("ImportWording", "，");
    if (!table.isEmpty())
        text += QCoreApplication::translate("ImportWording", "重新导入将会%1。")
                    .arg(table.join(separator));
    if (!topics.isEmpty())
        text += QCoreApplication::translate("ImportWording", "重新导入后共 %1 个主题：%2。")
                    .arg(QString::number(summary.topics), topics.join(separator));
    // What differs is then only what the summary does not count: the letter
    // case of names, their order, the topics' ratings.
    if (table.isEmpty() && topics.isEmpty())
        text += QCoreApplication::translate(
            "ImportWording", "重新导入会使类型表与游戏一致（只是名称的大小写、顺序等细节不同）。");
    return text;
}

namespace {

// A value as the question shows it: an empty one said so, a long one cut.
QString ShownValue(const QString &value)
{
    return value.isEmpty() ? QCoreApplication::translate("ImportWording", "（空）")
                           : ShownToken(value);
}

// The genre of `table` that has `code`, as the window names it: by its name,
// or by its code where it has none.
QString GenreName(const TGameConfig &table, const QString &code)
{
    const qsizetype index = GenreIndexOf(table, code);
    const QString name =
        index < 0 ? QString() : ShownGenreName(table.GameGenres[index], WindowLanguage().Naming());
    return name.isEmpty() ? code : name;
}

} // namespace

QString FieldChangesText(const TImportSummary &summary, const TGameConfig &table)
{
    QStringList lines{QCoreApplication::translate(
        "ImportWording", "类型表中这些字段的值与游戏中的不同，导入会用游戏的值替换它们：")};
    for (const TFieldChange &field :
         summary.fields.first(std::min(summary.fields.size(), kShownFieldChanges))) {
        lines.append(QCoreApplication::translate("ImportWording", "%1 %2：%3 → %4")
                         .arg(GenreName(table, field.code), KeyCaption(field.key),
                              ShownValue(field.was), ShownValue(field.now)));
    }
    if (summary.fields.size() > kShownFieldChanges)
        lines.append(QCoreApplication::translate("ImportWording", "还有 %1 个字段。")
                         .arg(summary.fields.size() - kShownFieldChanges));
    return lines.join(u'\n');
}

QString FieldChangesQuestion()
{
    return QCoreApplication::translate(
        "ImportWording",
        "要采用游戏的值，还是保留类型表的值？保留时，主题和新增、移除的类型仍会导入。");
}

QString TakeGameValuesCaption()
{
    return QCoreApplication::translate("ImportWording", "采用游戏的值");
}

QString KeepTableValuesCaption()
{
    return QCoreApplication::translate("ImportWording", "保留类型表的值");
}
