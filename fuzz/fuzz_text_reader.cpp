#include "FuzzSupport.h"
#include "LudoError.h"
#include "TextCodec.h"
#include "TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    QStringList lines;
    try {
        lines = DecodeLines(bytes, QStringLiteral("fuzz.txt"));
    } catch (const LudoError &) {
        // Only a file marked as UTF-8 may be refused.
        FUZZ_CHECK(bytes.startsWith("\xEF\xBB\xBF"));
        return 0;
    }
    for (const QString &line : std::as_const(lines)) {
        FUZZ_CHECK(!line.contains(u'\r'));
        FUZZ_CHECK(!line.contains(u'\n'));
        FUZZ_CHECK(!line.contains(QChar(0)));
    }
    return 0;
}
