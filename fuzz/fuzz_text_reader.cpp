#include "FuzzSupport.h"
#include "LudoError.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QRegularExpression>

namespace {

// Whether the bytes decode to a whole text by the rules of the game's files, told
// from the decoder's own verdict rather than from the reader's line by line look.
bool DecodesWhole(QByteArrayView bytes)
{
    const TDecodedText decoded = DecodeDetected(bytes);
    const TTextEncoding encoding = decoded.detected.encoding;
    if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE)
        return (bytes.size() - decoded.detected.bomLength) % 2 == 0
               && QStringView(decoded.text).isValidUtf16() && !decoded.text.contains(QChar(0));
    return decoded.clean && !bytes.contains('\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    QStringList lines;
    try {
        lines = DecodeLines(bytes, QStringLiteral("fuzz.txt"));
    } catch (const LudoError &error) {
        // Refused only for a fault, named by its line, which is one of the file's:
        // every line but the last ends in a CR or LF byte.
        FUZZ_CHECK(!DecodesWhole(bytes));
        const std::optional<TTextFault> fault = FindTextFault(bytes);
        FUZZ_CHECK(fault && fault->line >= 1
                   && fault->line <= bytes.count('\n') + bytes.count('\r') + 1);
        static const QRegularExpression line(QStringLiteral("\\bline (\\d+)\\b"));
        FUZZ_CHECK(line.match(error.text()).captured(1) == QString::number(fault->line));
        return 0;
    }
    FUZZ_CHECK(DecodesWhole(bytes));
    FUZZ_CHECK(!FindTextFault(bytes));
    for (const QString &line : std::as_const(lines)) {
        FUZZ_CHECK(!line.contains(u'\r'));
        FUZZ_CHECK(!line.contains(u'\n'));
        FUZZ_CHECK(!line.contains(QChar(0)));
    }
    return 0;
}
