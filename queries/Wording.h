#pragma once

#include <QString>
#include <QStringList>

// Fills "%1" to "%9" of a text with the arguments, in one pass: a format may use
// any of them, in any order, and an argument that itself holds "%2" stays as it is.
inline QString FillIn(QStringView format, const QStringList &args)
{
    QString text;
    text.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'%' && i + 1 < format.size() && format[i + 1] >= u'1' && format[i + 1] <= u'9') {
            const qsizetype arg = format[i + 1].unicode() - u'1';
            if (arg < args.size()) {
                text += args[arg];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
