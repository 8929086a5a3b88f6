/*
 * Turns an import summary into wording for the user, once as a short message and once as a full
 * list. Both functions look their phrases up at each call, so the words follow whichever
 * translator is installed at that moment.
 */
#include "ImportWording.h"

#include "Language.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

// What an import changed, in a sentence or two.
QString SummaryText(const TImportSummary &summary)
{
    // The numbers are passed as strings so that one call fills all four markers: 120 topics, 3
    // added, 1 removed and 2 changed types begin with 共 120 个主题：新增 3 个.
    QString text =
        QCoreApplication::translate("ImportWording",
                                    "共 %1 个主题：新增 %2 个，移除 %3 个，%4 个类型的主题有变化。")
            .arg(QString::number(summary.topics), QString::number(summary.added.size()),
                 QString::number(summary.removed.size()), QString::number(summary.changed.size()));
    // The unknown codes go after a line break. SummaryFirstLine cuts at that break, so the counts
    // must stay on the first line.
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
    // The phrases are told apart only by their position in this list; two swapped ones still
    // compile, but put the wrong words on a line.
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
                QCoreApplication::translate("ImportWording", "第 %1 行的类型 [ID]%2 重复，已跳过")})
        .join(u'\n');
}
