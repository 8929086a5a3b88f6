#include "Staple.h"

void GetEnclosedStrings(QStringView text, QChar open, QChar close, QStringList &list)
{
    list.clear();
    if (text.isEmpty())
        return;

    // `rest` is what is left of the text once each pair up to its closing
    // character has been taken off the front.
    QStringView rest = text;
    qsizetype o = rest.indexOf(open);
    qsizetype c = rest.indexOf(close);
    while (o >= 0 && c >= 0) {
        list.append(c > o ? rest.sliced(o + 1, c - o - 1).toString() : QString());
        rest = rest.sliced(c + 1);
        o = rest.indexOf(open);
        c = rest.indexOf(close);
    }
    if (o >= 0)
        list.append(rest.sliced(o + 1).toString());
    else if (!rest.isEmpty())
        list.append(rest.toString());
}
