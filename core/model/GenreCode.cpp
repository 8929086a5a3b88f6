/*
 * Builds the key by folding one code point at a time, so that codes differing only in letter case
 * land in the same hash slot.
 */
#include "GenreCode.h"

QString CodeKey(QStringView code)
{
    QString key;
    key.reserve(code.size());
    for (qsizetype i = 0; i < code.size(); ++i) {
        char32_t c = code[i].unicode();
        // A valid pair is folded as one character and its second half skipped; a lone surrogate is
        // folded as it stands.
        if (code[i].isHighSurrogate() && i + 1 < code.size() && code[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(code[i], code[i + 1]);
            ++i;
        }
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(folded)) {
            key.append(QChar(QChar::highSurrogate(folded)));
            key.append(QChar(QChar::lowSurrogate(folded)));
        } else {
            key.append(QChar(static_cast<char16_t>(folded)));
        }
    }
    return key;
}
