#pragma once

#include "GenreTable.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The fields of a genre, each described once: the settings file reads and writes
// them by this table, the editor and the command line set them by it, the check
// and the design panel read their values by its rules, and an import's summary
// compares them by it. A new field is a new row.

// Which game's tables a field belongs to.
enum class TFieldGame { Both, First, Second };

// How a field's value is read.
enum class TFieldKind {
    Name,    // a name, trimmed of blanks
    Market,  // the target market: one word in a first game's table, target groups in a second's
    Codes,   // genre codes joined by ","
    Scheme,  // the first game's nine design numbers, each in its slider's range
    Numbers, // `items` whole numbers from `min` to `max`, joined by ","
    Month,   // YYYY-MM
    Topics,  // topic names joined by ",", which the import writes
};

// One field: its key in the genre's section of the settings file (also its name
// on the command line) and the member of the record that holds it.
struct TGenreKey {
    QStringView key;
    QString TGameGenresData::*field;
    TFieldGame game = TFieldGame::Both;
    TFieldKind kind = TFieldKind::Name;
    int items = 0; // of Numbers: how many, the range of each, and what they add up to (0: any)
    int min = 0;
    int max = 0;
    int sum = 0;
    // Added to a section only once it holds a value, so that a table which never
    // used it keeps the bytes it had before the key existed.
    bool whenSet = false;

    bool BelongsTo(TGame game) const;
};

// FullName, DisplayName, Customer, MinorGenres, Scheme and Themes, then the second
// game's Focus, Align, Priorities and Unlock: the order in which they are read,
// written and listed.
// clang-format off
inline constexpr std::array<TGenreKey, 10> kGenreKeyTable{{
    {u"FullName",    &TGameGenresData::FullName,    TFieldGame::Both,   TFieldKind::Name},
    {u"DisplayName", &TGameGenresData::DisplayName, TFieldGame::Both,   TFieldKind::Name},
    {u"Customer",    &TGameGenresData::Customer,    TFieldGame::Both,   TFieldKind::Market},
    {u"MinorGenres", &TGameGenresData::MinorGenres, TFieldGame::Both,   TFieldKind::Codes},
    {u"Scheme",      &TGameGenresData::Scheme,      TFieldGame::First,  TFieldKind::Scheme},
    {u"Themes",      &TGameGenresData::Themes,      TFieldGame::Both,   TFieldKind::Topics},
    {u"Focus",       &TGameGenresData::Focus,       TFieldGame::Second, TFieldKind::Numbers,
     8, 0, 10, 0, true},
    {u"Align",       &TGameGenresData::Align,       TFieldGame::Second, TFieldKind::Numbers,
     3, 0, 10, 0, true},
    {u"Priorities",  &TGameGenresData::Priorities,  TFieldGame::Second, TFieldKind::Numbers,
     4, 0, 100, 100, true},
    {u"Unlock",      &TGameGenresData::Unlock,      TFieldGame::Second, TFieldKind::Month,
     0, 0, 0, 0, true},
}};
// clang-format on
std::span<const TGenreKey> GenreKeys();
// The field that `member` holds.
const TGenreKey &GenreKeyOf(QString TGameGenresData::*member);
// The field whose key is `name`, letter case ignored; none where no field has it.
const TGenreKey *GenreKeyNamed(QStringView name);
