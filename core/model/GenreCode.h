#pragma once

#include <QString>
#include <QStringView>

#include "TextHelpers.h"

// The one rule by which two genre codes are the same code, for every lookup,
// edit and check of the program: letter case is ignored by simple case folding,
// one character at a time, so that "ski" is "SKI" while "ß" and "SS" stay two
// codes (upper-casing would make them one).
inline bool SameCode(QStringView a, QStringView b)
{
    return SameIgnoringCase(a, b);
}

// The key under which a code is kept in a hash table: two codes have the same
// key exactly when SameCode holds for them.
QString CodeKey(QStringView code);

// The settings file's rule for section names, by which a genre's code names its
// section: blanks around a name do not count, letter case as for codes. Two
// entries whose codes name one section are one genre for every edit and save.
inline bool SameSection(QStringView a, QStringView b)
{
    return SameCode(TrimBlanks(a), TrimBlanks(b));
}
inline QString SectionKey(QStringView name)
{
    return CodeKey(TrimBlanks(name));
}
