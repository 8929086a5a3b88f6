/*
 * Turns month texts into TMonth values and back, refusing malformed text with nullopt, and tests
 * dates against a month. ReadGivenMonth and OutBy both rest on the strict ReadMonth.
 */
#include "Month.h"

#include "TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// The value of `digits` decimal digits, all of them digits.
std::optional<int> Digits(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QString TMonth::Text() const
{
    // Zero padding keeps the form that ReadMonth takes: year 987, month 3 gives "0987-03".
    return u"%1-%2"_s.arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

std::optional<TMonth> ReadMonth(QStringView text)
{
    text = TrimBlanks(text);
    // The length is checked first, so that the index and both slices below stay in range.
    if (text.size() != 7 || text[4] != u'-')
        return std::nullopt;
    const std::optional<int> year = Digits(text.first(4));
    const std::optional<int> month = Digits(text.sliced(5));
    if (!year || !month || *month < 1 || *month > 12)
        return std::nullopt;
    return TMonth{*year, *month};
}

std::optional<TMonth> ReadGivenMonth(QStringView text)
{
    text = TrimBlanks(text);
    if (text.size() == 4) {
        // "1995" becomes 1995-12.
        if (const std::optional<int> year = Digits(text))
            return TMonth{*year, 12};
        return std::nullopt;
    }
    return ReadMonth(text);
}

bool OutBy(QStringView from, TMonth month)
{
    const std::optional<TMonth> date = ReadMonth(from);
    // An unreadable date counts as out; the same month does too.
    return !date || *date <= month;
}
