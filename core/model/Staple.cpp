/*
 * Gathers the pieces that ForEachEnclosed hands out into owned strings.
 */
#include "Staple.h"

void GetEnclosedStrings(QStringView text, QChar open, QChar close, QStringList &list)
{
    list.clear();
    ForEachEnclosed(text, open, close, [&](QStringView piece) { list.append(piece.toString()); });
}
