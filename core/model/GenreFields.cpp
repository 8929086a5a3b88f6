/*
 * Answers lookups in the constant field table by a linear search, by record member or by key. What
 * the lookups return points into that table, so it stays valid for the whole run.
 */
#include "GenreFields.h"

#include "CommaList.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool TGenreKey::BelongsTo(TGame inGame) const
{
    // For First and TGame::First both comparisons are false, so they agree and the field belongs.
    return game == TFieldGame::Both || (game == TFieldGame::Second) == (inGame == TGame::Second);
}

std::span<const TGenreKey> GenreKeys()
{
    return kGenreKeyTable;
}

const TGenreKey &GenreKeyOf(QString TGameGenresData::*member)
{
    const auto found = std::find_if(kGenreKeyTable.begin(), kGenreKeyTable.end(),
                                    [&](const TGenreKey &k) { return k.field == member; });
    // Every member but the code has its row; the code is the section, not a key.
    Q_ASSERT(found != kGenreKeyTable.end());
    // Where asserts are compiled out, a member without a row, such as GenresName, gets the
    // FullName row.
    return found != kGenreKeyTable.end() ? *found : kGenreKeyTable.front();
}

const TGenreKey *GenreKeyNamed(QStringView name)
{
    const auto found = std::find_if(kGenreKeyTable.begin(), kGenreKeyTable.end(),
                                    [&](const TGenreKey &k) { return SameItem(k.key, name); });
    return found == kGenreKeyTable.end() ? nullptr : &*found;
}
