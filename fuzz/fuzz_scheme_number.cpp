/*
 * Checks ParseSchemeNumber against a second reading made with regular expressions; a text the
 * parser gives no value for counts as 0.
 */
#include "FuzzSupport.h"
#include "Scheme.h"

#include <QRegularExpression>

#include <cstdint>

static QString WithoutLeadingZeros(QString digits)
{
    // Zeros must not count towards the length limits; one digit stays, so 000 becomes 0.
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    return digits;
}

// An independent reading of the same number rules, to compare against.
static std::int32_t Expected(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("\\A *([+-]?)([0-9]+)\\z"));
    static const QRegularExpression hex(
        QStringLiteral("\\A *([+-]?)(?:\\$|0x|0X|x|X)([0-9a-fA-F]+)\\z"));
    if (const QRegularExpressionMatch m = decimal.match(text); m.hasMatch()) {
        const QString digits = WithoutLeadingZeros(m.captured(2));
        // 2147483647 has ten digits, so anything longer is out of range, and ten digits cannot
        // overflow the 64-bit value.
        if (digits.size() > 10)
            return 0;
        const qint64 magnitude = digits.toLongLong();
        const qint64 value = m.captured(1) == u"-" ? -magnitude : magnitude;
        return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<std::int32_t>(value);
    }
    if (const QRegularExpressionMatch m = hex.match(text); m.hasMatch()) {
        const QString digits = WithoutLeadingZeros(m.captured(2));
        if (digits.size() > 8)
            return 0;
        const std::uint32_t pattern = digits.toUInt(nullptr, 16);
        // Hex digits are a 32-bit pattern, not a magnitude: $FFFFFFFF gives -1 and -$FFFFFFFF
        // gives 1, by unsigned wraparound.
        const std::uint32_t bits = m.captured(1) == u"-" ? 0u - pattern : pattern;
        return static_cast<std::int32_t>(bits);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Utf8Text(data, size);
    FUZZ_CHECK(ParseSchemeNumber(text).value_or(0) == Expected(text));
    return 0;
}
