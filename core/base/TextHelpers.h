#pragma once

#include <QChar>
#include <QStringView>

#include <algorithm>

// Small text rules shared by the comma lists, the settings file and the import.

// A blank: a character with a code of 32 or less, NUL included. Names and values
// of the settings file and the fit file's lines are trimmed of these.
inline bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// A blank that separates the items of a comma list: codes 1 to 32. A NUL is not
// one: it ends the list.
inline bool IsItemSeparatorBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Removes leading and trailing blanks.
inline QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// Position of the first `c` in `text`, or -1. A plain scan: these texts are short
// and searched very often.
inline qsizetype FirstOf(QStringView text, QChar c)
{
    const auto found = std::find(text.cbegin(), text.cend(), c);
    return found == text.cend() ? -1 : found - text.cbegin();
}
