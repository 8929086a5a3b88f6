#include "CommaList.h"
#include "FuzzSupport.h"
#include "GenreEdit.h"
#include "IniDocument.h"
#include "SettingsFile.h"
#include "TableCheck.h"

// The input is a value, a NUL, then a settings file. Every value the rules accept
// must be in its final form (accepted again, unchanged), hold no line break, and
// read back unchanged after a save; adding, moving and removing genres keep the
// code list in step with the table; the check must run on any table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\0');
    if (split < 0)
        return 0;
    const QString value = QString::fromUtf8(input.first(split));
    const TIniDocument doc = TIniDocument::FromBytes(input.sliced(split + 1));
    TGameConfig config;
    TGenresList list;
    ReadGameConfig(doc, config, list);
    CheckTable(config, [&](const QString &code) { return doc.SectionHasKeys(code); });
    (void)CheckNewCode(config, value);

    // Changes to the code list keep it in step with the table, whatever its codes.
    TGameConfig changed = config;
    TGameGenresData added;
    added.GenresName = value;
    AddGenre(changed, added);
    MoveGenre(changed, changed.GameGenres.size() - 1, 0);
    RemoveGenre(changed, changed.GameGenres.size() - 1);
    QStringList entries;
    for (const TGameGenresData &genre : std::as_const(changed.GameGenres))
        entries.append(genre.GenresName);
    if (!value.contains(QChar(0)))
        FUZZ_CHECK(SplitCommaList(changed.GenresName) == entries);

    for (qsizetype genre = 0; genre < config.GameGenres.size() && genre < 3; ++genre) {
        if (!IsValidCode(config.GameGenres[genre].GenresName))
            continue; // a section name the file could not hold as it stands
        for (const TGenreField field : kGenreFields) {
            const TCheckedValue checked = CheckValue(config, genre, field, value);
            if (checked.refusal)
                continue;
            FUZZ_CHECK(!checked.value.contains(u'\n') && !checked.value.contains(u'\r'));
            const TCheckedValue again = CheckValue(config, genre, field, checked.value);
            FUZZ_CHECK(!again.refusal && again.value == checked.value);

            TGameConfig edited = config;
            SetGenreField(edited, genre, field, checked.value);
            TIniDocument saved = doc;
            WriteGameConfig(saved, edited);
            TGameConfig reread;
            TGenresList rereadList;
            ReadGameConfig(TIniDocument::FromBytes(saved.ToBytes()), reread, rereadList);
            FUZZ_CHECK(reread.GameGenres.size() == edited.GameGenres.size());
            FUZZ_CHECK(FieldOf(reread.GameGenres[genre], field) == checked.value);
        }
    }
    return 0;
}
