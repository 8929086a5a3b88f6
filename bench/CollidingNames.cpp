/*
 * Generates two sets of equally long names, one built to collide in the low bits of a case-folding
 * hash and one drawn at random, and measures collisions by hashing names, masking the results and
 * counting the distinct ones. Both generators use the same length and bit flip, so the names
 * differ in how they spread and not in shape.
 */
#include "CollidingNames.h"

#include <QSet>

#include <random>

namespace {

constexpr int kLength = 18;
constexpr char16_t kFlip = 0x8000; // 'a'..'z' become U+8061..U+807A, CJK ideographs

char16_t Base(int position)
{
    return static_cast<char16_t>(u'a' + position % 26);
}

} // namespace

// Seventeen positions carry the bits of i, so names stay distinct up to a count of 131072 (2^17)
// and would repeat beyond it. For example, i = 1 flips positions 0 and 17, while i = 3 flips only
// 0 and 1.
QStringList CollidingNames(int count)
{
    // Name i flips the positions of i's bits; the last position makes the number
    // of flips even, so that bit 15 of the hash is shared too.
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name(kLength, Qt::Uninitialized);
        int flips = 0;
        for (int p = 0; p < kLength - 1; ++p) {
            const bool flip = (i >> p) & 1;
            flips += flip;
            name[p] = QChar(static_cast<char16_t>(Base(p) ^ (flip ? kFlip : 0)));
        }
        name[kLength - 1] =
            QChar(static_cast<char16_t>(Base(kLength - 1) ^ (flips % 2 ? kFlip : 0)));
        names.append(name);
    }
    return names;
}

QStringList OrdinaryNames(int count)
{
    std::mt19937 random(20261216);
    QSet<QString> seen;
    QStringList names;
    names.reserve(count);
    // Counts accepted names rather than attempts, so a repeated draw is dropped without shortening
    // the result.
    while (names.size() < count) {
        QString name(kLength, Qt::Uninitialized);
        for (int p = 0; p < kLength; ++p) {
            const auto letter = static_cast<char16_t>(u'a' + random() % 26);
            name[p] = QChar(static_cast<char16_t>(letter ^ (random() % 2 ? kFlip : 0)));
        }
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

quint64 OldNameHash(QStringView name, quint64 seed)
{
    quint64 hash = 14695981039346656037ULL ^ seed;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t code = name[i].unicode();
        // A surrogate pair is hashed as one code point and its second half skipped.
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        hash = (hash ^ QChar::toCaseFolded(code)) * 1099511628211ULL;
    }
    return hash;
}

qsizetype DistinctLowBits(const QStringList &names, int bits, quint64 seed)
{
    // Needs bits below 64, since a shift by the full width is undefined; 16 gives the mask 0xFFFF.
    const quint64 mask = (quint64(1) << bits) - 1;
    QSet<quint64> values;
    for (const QString &name : names)
        values.insert(OldNameHash(name, seed) & mask);
    return values.size();
}
