/*
 * Cuts arbitrary text at < and > and checks limits on the pieces.
 */
#include "FuzzSupport.h"
#include "Staple.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Utf8Text(data, size);
    QStringList pieces;
    GetEnclosedStrings(text, u'<', u'>', pieces);

    qsizetype total = 0;
    for (const QString &piece : pieces)
        total += piece.size();
    FUZZ_CHECK(total <= text.size());
    FUZZ_CHECK(pieces.size() <= text.count(u'>') + 1);
    // Without an opening mark the text comes back whole, even if it holds >; empty text gives no
    // piece.
    if (!text.isEmpty() && !text.contains(u'<'))
        FUZZ_CHECK(pieces == QStringList{text});
    if (text.isEmpty())
        FUZZ_CHECK(pieces.isEmpty());
    return 0;
}
