/*
 * Turns the comma-separated design text of a genre into numbers and puts them on the sliders of a
 * design panel. ReadScheme splits the text and passes the first nine items to ParseSchemeNumber,
 * which chooses between ReadHex and ReadDecimal; GetScheme looks the genre up and writes the
 * result to the panel. An item that is no number stays an empty optional, so a caller can tell it
 * from a real 0, and turns into 0 only in Position and GetScheme.
 */
#include "Scheme.h"

#include "CommaList.h"
#include "LudoError.h"

#include <cstdint>
#include <optional>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Hexadecimal digits to their 32-bit pattern; more than eight significant digits
// or any other character is no number.
std::optional<std::uint32_t> ReadHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint32_t value = 0;
    // Leading zeros are not counted, so "0000000001" reads as 1, but a ninth digit after the first
    // nonzero one is refused before the shift could push bits out of the value.
    int significant = 0;
    for (const QChar c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        if (value != 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Decimal digits, negated when `negative`, within the 32-bit signed range.
std::optional<std::int32_t> ReadDecimal(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // 2147483648, one above the greatest 32-bit value. The loop lets it through because it is
    // valid after a minus sign, and the check below refuses it without one. Testing after each
    // digit also keeps the 64-bit magnitude from overflowing, however long the text is.
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > kLimit)
            return std::nullopt;
    }
    if (!negative && magnitude == kLimit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<int> ParseSchemeNumber(QStringView item)
{
    while (item.startsWith(u' '))
        item = item.sliced(1);
    bool negative = false;
    if (item.startsWith(u'+') || item.startsWith(u'-')) {
        negative = item.front() == u'-';
        item = item.sliced(1);
    }

    // A prefix that matches settles the matter: "$" alone or "$G" is no number and is not tried
    // again as decimal. "$FFFFFFFF" gives -1; "-$10" has the pattern 16, negated to FFFFFFF0,
    // which is -16.
    for (const QStringView prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (!item.startsWith(prefix))
            continue;
        const std::optional<std::uint32_t> pattern = ReadHex(item.sliced(prefix.size()));
        if (!pattern)
            return std::nullopt;
        // The pattern is negated as a 32-bit number, so "-$80000000" wraps to itself.
        const std::uint32_t bits = negative ? ~*pattern + 1u : *pattern;
        return static_cast<std::int32_t>(bits);
    }
    return ReadDecimal(item, negative);
}

TSchemeReading ReadScheme(const QString &scheme)
{
    TSchemeReading reading{SplitCommaList(scheme), {}};
    // Both bounds are needed: items past the ninth stay in the list without a number, and a short
    // scheme leaves the last numbers empty.
    for (int k = 1; k <= IDesignPanel::kSliders && k <= reading.items.size(); ++k)
        reading.numbers[k - 1] = ParseSchemeNumber(reading.items[k - 1]);
    return reading;
}

int TSchemeReading::Position(int k) const
{
    // k has to lie between 1 and kSliders, as the index k - 1 is not checked.
    const TSliderRange range = SliderRange(k);
    return std::clamp(numbers[k - 1].value_or(0), range.min, range.max);
}

void GetScheme(const QString &AType, const TGameConfig &RecArr, const TGenresList &genresList,
               IDesignPanel &panel)
{
    const TGameGenresData *found = GenreByCode(RecArr, genresList, AType);
    if (!found)
        return;
    const TGameGenresData &genre = *found;
    const TSchemeReading scheme = ReadScheme(genre.Scheme);

    // Sliders first, then the texts of where they ended up, one group at a time:
    // a short scheme stops at its first missing item and leaves the rest as shown.
    const auto applyGroup = [&](int first, int last) {
        for (int k = first; k <= last; ++k) {
            // Thrown in the middle of a group, so the sliders before the missing item have moved,
            // but this group gets no texts and the market is not set.
            if (k > scheme.items.size())
                throw ListIndexError(scheme.items.size(), genre.GenresName);
            panel.SetSlider(k, scheme.numbers[k - 1].value_or(0));
        }
        for (int k = first; k <= last; ++k)
            panel.SetValueText(k, QString::number(panel.Slider(k)));
    };
    applyGroup(1, IDesignPanel::kBalanceSliders);
    applyGroup(IDesignPanel::kBalanceSliders + 1, IDesignPanel::kSliders);
    panel.SetMarket(genre.Customer);
}
