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

// Whether two different ASCII characters are one letter in its two cases.
inline bool AsciiCaseTwins(char16_t x, char16_t y)
{
    const char16_t folded = x | 0x20;
    return folded == (y | 0x20) && folded >= u'a' && folded <= u'z';
}

// Whether two names are equal but for the case of their letters, exactly as
// QStringView::compare(b, Qt::CaseInsensitive) == 0 tells. The game's tags are
// ASCII and compared very often: ASCII letters are folded here, and a name with
// anything beyond ASCII is left to Qt's folding, which maps some such letters to
// ASCII ones.
inline bool SameIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (!AsciiCaseTwins(x, y))
            return false;
    }
    return true;
}

// Whether two characters may be equal but for the case of letters: false only
// where SameIgnoringCase would tell names that begin with them apart.
inline bool MayBeSameLetter(QChar a, QChar b)
{
    const char16_t x = a.unicode();
    const char16_t y = b.unicode();
    return x == y || x >= 0x80 || y >= 0x80 || AsciiCaseTwins(x, y);
}

// Whether `text` begins with `prefix`, the case of letters aside, as
// QStringView::startsWith(prefix, Qt::CaseInsensitive) tells.
inline bool StartsIgnoringCase(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && SameIgnoringCase(text.first(prefix.size()), prefix);
}

// Position of the first `c` in `text`, or -1. A plain scan: these texts are short
// and searched very often.
inline qsizetype FirstOf(QStringView text, QChar c)
{
    const auto found = std::find(text.cbegin(), text.cend(), c);
    return found == text.cend() ? -1 : found - text.cbegin();
}
