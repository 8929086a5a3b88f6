#include "CommaList.h"
#include "FuzzSupport.h"
#include "Game2Items.h"
#include "GenresList.h"
#include "IniDocument.h"
#include "LudoError.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QSet>

namespace {

template <typename Item>
void CheckCodes(const QList<Item> &items)
{
    QSet<QString> seen;
    for (const Item &item : items) {
        FUZZ_CHECK(!item.Code.isEmpty() && !seen.contains(item.Code));
        seen.insert(item.Code);
        for (const QChar c : item.Code)
            FUZZ_CHECK(c >= u'0' && c <= u'9');
    }
}

template <typename Item>
QString Codes(const QList<Item> &items)
{
    QStringList codes;
    for (const Item &item : items)
        codes.append(item.Code);
    return codes.join(u',');
}

} // namespace

// The second game's features and platforms over made-up files: whatever the
// bytes, every item has an ID of its own, and the table that holds them is
// written to a settings file and read back as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string features = provider.ConsumeRandomLengthString();
    const std::string platforms = provider.ConsumeRemainingBytesAsString();
    TGameConfig table;
    try {
        table.Features = ReadFeatures(
            DecodeGameText(QByteArrayView(features), QStringLiteral("features")), u"CH");
        table.Platforms = ReadPlatforms(
            DecodeGameText(QByteArrayView(platforms), QStringLiteral("platforms")), u"CH");
    } catch (const LudoError &) {
        return 0; // a file with a NUL or bytes not valid in its encoding: refused whole
    }
    CheckCodes(table.Features);
    CheckCodes(table.Platforms);
    table.Game = QStringLiteral("2");
    table.GenresName = QStringLiteral("0");
    table.GameGenres.append(TGameGenresData{QStringLiteral("0"), {}, {}, {}, {}, {}, {}});
    table.FeaturesName = Codes(table.Features);
    table.PlatformsName = Codes(table.Platforms);

    TIniDocument doc = NewSettingsDocument();
    TGameConfig written = table;
    WriteGameConfig(doc, written);
    TGameConfig read;
    TGenresList list;
    ReadGameConfig(TIniDocument::FromBytes(doc.ToBytes()), read, list);
    FUZZ_CHECK(read.Features == table.Features);
    FUZZ_CHECK(read.Platforms == table.Platforms);
    return 0;
}
