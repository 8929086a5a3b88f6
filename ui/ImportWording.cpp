#include "ImportWording.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// What an import changed, in a sentence or two.
QString SummaryText(const TImportSummary &summary)
{
    QString text = u"共 %1 个主题：新增 %2 个，移除 %3 个，%4 个类型的主题有变化。"_s.arg(
        QString::number(summary.topics), QString::number(summary.added.size()),
        QString::number(summary.removed.size()), QString::number(summary.changed.size()));
    if (!summary.unknown.isEmpty()) {
        QStringList codes;
        for (const TUnknownToken &token : summary.unknown)
            codes.append(ShownToken(token.token));
        text += u"\n类型表中没有游戏里的这些类型代码："_s + codes.join(u"、");
    }
    return text;
}

// The whole summary, one line per item.
QString SummaryDetails(const TImportSummary &summary)
{
    return ImportSummaryLines(summary, {u"主题总数：%1"_s, u"新增主题：%1"_s, u"移除主题：%1"_s,
                                        u"主题有变化的类型：%1 +%2 -%3"_s,
                                        u"类型表中没有的代码：%1（%2 行）"_s})
        .join(u'\n');
}
