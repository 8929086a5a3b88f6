#pragma once

#include "GenreTable.h"
#include "ImportSummary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// MadGamesTycoon 2 ships in plain text everything the table describes: one
// import fills the whole table from its Genres.txt and its topics files.

inline constexpr QStringView kGame2Executable = u"Mad Games Tycoon 2.exe";
// The game's texts, relative to the folder of its executable.
inline constexpr QStringView kGame2TextFolder = u"Mad Games Tycoon 2_Data/Extern/Text";
// Genres.txt, relative to the folder of texts.
inline constexpr QStringView kGame2GenresFile = u"DATA/Genres.txt";
// The names language of a table of the second game that never chose one.
inline constexpr QStringView kGame2NamesLanguage = u"CH";
// The language folders whose topics file carries the fit tags in the game's
// versions, in the order they are looked into: recent versions keep them in EN,
// older ones in GE.
inline constexpr QStringView kGame2FitLanguages[] = {u"EN", u"GE"};

// What the game's files say, as the table writes it.
struct TGame2Table {
    QString genresName;            // the IDs of the genres, as codes, in file order
    QList<TGameGenresData> genres; // one per ID; Scheme left empty
    QString themesName;
    QString themesRating;   // one item per topic of themesName: 1-5, or 0
    QString themesFullName; // one item per topic: its English name; empty without English names
    QList<TUnknownToken> unknown;
    QList<TSkippedBlock> skipped;
};

// Reads the texts of Genres.txt, of the topics file that carries the fit tags
// and of the topics file in the names language `lang` (which may be the same
// text), in time linear in their length. Genres take their DisplayName from
// [NAME <lang>], else from [NAME EN]; topics their names from the names text,
// else from the fit text. A topic without a name is no topic. Where
// `englishText` (the English topics file) is given, each topic's English name
// is its line there.
TGame2Table ReadGame2(QStringView genresText, QStringView fitText, QStringView namesText,
                      QStringView lang, QStringView englishText = {});

// The unlock month of a [DATE] value "MON YYYY" (JAN 1976) as the table writes
// it, YYYY-MM; the value as it stands when it is not such a month.
QString UnlockMonth(QStringView date);
