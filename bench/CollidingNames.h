#pragma once

#include <QString>
#include <QStringList>

// Names made to collide in the hash that the tables of names once used: FNV-1a
// (64 bits) over the case-folded code points, unseeded or with a seed XORed into
// its basis. Flipping bit 15 of one character flips bit 15 of that hash's low 16
// bits and nothing else among them, whatever came before; names that differ only
// in an even number of such flips therefore share their low 16 bits under every
// seed, and a table that picks its bucket by those bits puts them all in one
// run of its slots (or a few, where it uses a bit or two more).
//
// `count` distinct names of 18 characters, lower-case ASCII letters and CJK
// ideographs (bit 15 flipped), each changed by no case folding.
QStringList CollidingNames(int count);
// As many names of the same shape and mix of characters, drawn at random (fixed
// seed): the same work for any hash that spreads them.
QStringList OrdinaryNames(int count);

// The old hash, as it was computed: FNV-1a over the case-folded code points.
quint64 OldNameHash(QStringView name, quint64 seed = 0);
// How many different values the low `bits` bits of OldNameHash take over `names`.
qsizetype DistinctLowBits(const QStringList &names, int bits, quint64 seed = 0);
