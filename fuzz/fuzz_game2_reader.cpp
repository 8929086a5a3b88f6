#include "CommaList.h"
#include "FuzzSupport.h"
#include "Game2Import.h"
#include "LudoError.h"
#include "TaggedText.h"
#include "TextFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QSet>

// The second game's reader over made-up Genres.txt and topics files: whatever
// the bytes, the table it builds is one the settings file and the queries take.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string genres = provider.ConsumeRandomLengthString();
    const std::string fit = provider.ConsumeRandomLengthString();
    const std::string names = provider.ConsumeRemainingBytesAsString();
    TGame2Table table;
    try {
        const QString genresText = DecodeGameText(QByteArrayView(genres), QStringLiteral("genres"));
        const QString fitText = DecodeGameText(QByteArrayView(fit), QStringLiteral("fit"));
        const QString namesText = DecodeGameText(QByteArrayView(names), QStringLiteral("names"));
        table = ReadGame2(genresText, fitText, namesText, u"CH");
    } catch (const LudoError &) {
        // A file with a NUL or bytes not valid in its encoding, or topic lists
        // too long to be the game's: refused as a whole.
        return 0;
    }
    // One genre per code, each code an ID as the game writes it, and every code
    // once: the list splits back into them.
    const QStringList codes = SplitCommaList(table.genresName);
    FUZZ_CHECK(codes.size() == table.genres.size());
    QSet<QString> seen;
    for (qsizetype g = 0; g < codes.size(); ++g) {
        FUZZ_CHECK(codes[g] == table.genres[g].GenresName && !seen.contains(codes[g]));
        seen.insert(codes[g]);
        for (const QChar c : codes[g])
            FUZZ_CHECK(c >= u'0' && c <= u'9');
        // Each genre's topics are topics of the table, in its order.
        const QStringList themes = SplitCommaList(table.genres[g].Themes);
        const QStringList topics = SplitCommaList(table.themesName);
        qsizetype at = 0;
        for (const QString &topic : themes) {
            while (at < topics.size() && topics[at] != topic)
                ++at;
            FUZZ_CHECK(at < topics.size());
        }
    }
    // A rating per topic, each from 0 to 5; no topic without a name.
    const QStringList topics = SplitCommaList(table.themesName);
    const QStringList ratings = SplitCommaList(table.themesRating);
    FUZZ_CHECK(topics.size() == ratings.size()
               || (topics.isEmpty() && table.themesRating.isEmpty()));
    for (const QString &topic : topics)
        FUZZ_CHECK(!topic.isEmpty());
    for (const QString &rating : ratings)
        FUZZ_CHECK(rating.size() == 1 && rating[0] >= u'0' && rating[0] <= u'5');
    for (const TUnknownToken &token : table.unknown)
        FUZZ_CHECK(!token.token.isEmpty() && token.lines > 0);
    return 0;
}
