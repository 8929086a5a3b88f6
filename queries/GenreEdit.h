#pragma once

#include "GenreTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Editing the genre table: the fields a player may set, the rules their values
// follow, and the changes to the code list. Everything here changes the table in
// memory only; the caller saves it.

// The descriptive fields of a genre, in the order they are listed and filled.
enum class TGenreField { FullName, DisplayName, Customer, MinorGenres, Scheme };
inline constexpr std::array kGenreFields{TGenreField::FullName, TGenreField::DisplayName,
                                         TGenreField::Customer, TGenreField::MinorGenres,
                                         TGenreField::Scheme};
// A field's number is its place in kGenreFields (arrays of per-field values use it).
static_assert(
    [] {
        for (std::size_t i = 0; i < kGenreFields.size(); ++i) {
            if (kGenreFields[i] != static_cast<TGenreField>(i))
                return false;
        }
        return true;
    }(),
    "kGenreFields lists every field once, in the order of TGenreField");

// The field's key in the settings file, which is also its name on the command line.
QString FieldKey(TGenreField field);
// The field with that name, letter case ignored.
std::optional<TGenreField> FieldNamed(QStringView name);
QString &FieldOf(TGameGenresData &genre, TGenreField field);
const QString &FieldOf(const TGameGenresData &genre, TGenreField field);

// Why a value or a code is refused.
enum class TRefusalReason {
    LineBreak,   // the value holds a line break or a NUL
    NotACode,    // a sub-genre that is not a code of the table
    OwnCode,     // the genre named as its own sub-genre
    Repeated,    // a sub-genre named twice
    ItemCount,   // a scheme without nine items
    NotANumber,  // a scheme item that is not a whole number
    OutOfRange,  // a scheme number outside its slider's range
    BadCode,     // a new code with characters a code may not hold, or of a wrong length
    CodeTaken,   // a new code already in the table
    Reserved,    // a new code that names the section of the table as a whole
    ItemsNeeded, // a design value without its number of items (in `min`)
    PrioritySum, // priorities that do not add up to 100 (the sum in `item`)
    NotAMonth,   // an unlock month that is not YYYY-MM
    NotAGroup,   // a target group that is none of the game's five markets
    Count
};

struct TRefusal {
    TRefusalReason reason;
    QString field;    // the field's key, or "GenresName" for a new code
    QString item;     // the item or code refused; the count of items for ItemCount
    int position = 0; // of a scheme item, from 1
    int min = 0;      // the range, for OutOfRange
    int max = 0;
};

// The refusal in a sentence, in the language in use (translation context "Refusal").
QString RefusalText(const TRefusal &refusal);

// A value as it is to be written, or why it cannot be.
struct TCheckedValue {
    QString value;
    std::optional<TRefusal> refusal;
};

// Checks `value` for `field` of the genre at `genre` and brings it into the form
// that is written: names trimmed of blanks; sub-genres as the table spells its
// codes, joined by ","; schemes as nine plain numbers joined by ","; in a table of
// the second game, target groups as markets of the game joined by ",". Full-width
// commas count as commas. `keptCodes` are sub-genres the table lacks that are
// accepted all the same (those the value already held, which an editor keeps).
TCheckedValue CheckValue(const TGameConfig &config, qsizetype genre, TGenreField field,
                         const QString &value, const QStringList &keptCodes = {});

// The items of a list value, where a full-width comma from a Chinese input method,
// and the enumeration comma "、", count as commas.
QStringList ListValueItems(QString value);

// The game's five target markets, in the game's order: 儿童, 青少年, 成人, 老年,
// 全年龄. A market is one of them exactly as written.
const QStringList &GameMarkets();
// A market as the window shows it: one of the five in the language in use, any
// other text as it stands.
QString MarketName(const QString &market);
// The markets of a target-market value (a second game's target groups: several,
// separated by commas), each as MarketName shows it, in the value's order.
QStringList MarketNamesOf(const QString &value);
bool IsGameMarket(QStringView market);
// A market named in any language of the program, by the second game's tag (KID,
// TEEN, ADULT, OLD, ALL) or by a short form (Kids, Teens, All), letter case
// ignored and blanks around it left out, as the table writes it (儿童 for
// "Children"); any other text as it stands.
QString TableMarket(const QString &market);

// A code is 1 to 32 ASCII letters, digits, "_" and "-".
bool IsValidCode(QStringView code);
// Why `code` cannot be added to the table, if it cannot.
std::optional<TRefusal> CheckNewCode(const TGameConfig &config, const QString &code);

// The position of the genre with `code` as the program looks codes up
// (SameCode), the later of two entries; -1 when there is none.
qsizetype GenreIndexOf(const TGameConfig &config, QStringView code);
// The genre a player names by its code, its display name or its full name: a
// code first (GenreIndexOf); where no code is `name`, the one genre whose display
// name or full name is `name`, letter case ignored as for codes (SameCode). -1
// when no genre, or more than one, has the name; an empty text names no genre by
// name.
qsizetype GenreNamed(const TGameConfig &config, QStringView name);
// The table's codes in table order, a code named twice once (its first entry).
QStringList TableCodes(const TGameConfig &config);

// Sets a field of the genre, and of every other entry whose code names the same
// section of the settings file (SameSection): they are one genre.
void SetGenreField(TGameConfig &config, qsizetype genre, TGenreField field, const QString &value);

// Appends a genre to the code list and the table; `genre` carries its code and
// whatever the settings file still holds for it.
void AddGenre(TGameConfig &config, const TGameGenresData &genre);
// Removes the entry at `genre` from the code list and the table.
void RemoveGenre(TGameConfig &config, qsizetype genre);
// Removes every entry of `code`, letter case ignored.
void RemoveCode(TGameConfig &config, QStringView code);
// Moves the entry at `from` to position `to`, in the code list and the table.
void MoveGenre(TGameConfig &config, qsizetype from, qsizetype to);

// The second game's fields beside the descriptive ones: its recommended design
// and the month a genre unlocks. Set as those are, with their own rules.
enum class TDesignField { Focus, Align, Priorities, Unlock };
inline constexpr std::array kDesignFields{TDesignField::Focus, TDesignField::Align,
                                          TDesignField::Priorities, TDesignField::Unlock};

// A number of a list of numbers as a field holds it: plain decimal with an
// optional sign. The editor takes only such numbers, and the check and the
// design panel read them so.
std::optional<int> FieldNumber(QStringView item);

// The items of a design field and the range of each, as the table of fields
// gives them: eight focus values and three alignment values from 0 to 10, four
// priorities in percent; Unlock has none.
struct TDesignItems {
    int count = 0;
    int min = 0;
    int max = 0;
};
TDesignItems DesignItems(TDesignField field);

QString DesignFieldKey(TDesignField field);
std::optional<TDesignField> DesignFieldNamed(QStringView name);
QString &DesignFieldOf(TGameGenresData &genre, TDesignField field);
const QString &DesignFieldOf(const TGameGenresData &genre, TDesignField field);

// Checks a value of a design field and brings it into the form that is written:
// plain numbers joined by "," (full-width commas and blanks around items
// accepted), priorities adding up to 100, an unlock month as YYYY-MM. An empty
// value clears the field.
TCheckedValue CheckDesignValue(TDesignField field, const QString &value);
// Sets the field of the genre and of every entry of the same section.
void SetDesignField(TGameConfig &config, qsizetype genre, TDesignField field, const QString &value);

// A field that the starter table filled.
struct TFilledField {
    QString code;
    TGenreField field;
    QString value;

    friend bool operator==(const TFilledField &, const TFilledField &) = default;
};

// Why the field whose key is `key` cannot be set in `config`: it is a field of
// the other game's tables (Scheme of the first game's, the design fields of the
// second's), which the sentence names (translation context "Refusal"). Nothing
// where the field belongs to the table's game, or no field has that key.
std::optional<QString> OtherGameFieldText(const TGameConfig &config, QStringView key);

// Why the starter table fills nothing in a table of the second game: it is the
// first game's (translation context "Refusal").
QString StandardIsFirstGameText();

// The empty fields that the starter table would fill, in table order and then in
// field order; and filling them. A field that holds anything is never changed.
QList<TFilledField> StandardFill(const TGameConfig &config);
void ApplyFill(TGameConfig &config, const QList<TFilledField> &fill);
