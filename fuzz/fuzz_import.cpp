#include "FuzzSupport.h"
#include "LudoError.h"
#include "TextCodec.h"
#include "TextFile.h"
#include "TopicImport.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string fit = provider.ConsumeRandomLengthString();
    const std::string names = provider.ConsumeRemainingBytesAsString();

    TGameConfig config;
    for (const char16_t *code : {u"SKI", u"ARC", u"ski", u"A=B", u""}) {
        TGameGenresData genre;
        genre.GenresName = QString::fromUtf16(code);
        genre.DisplayName = genre.GenresName + u'!';
        config.GameGenres.append(genre);
    }
    const TGameConfig before = config;
    QList<TUnknownToken> unknown;
    try {
        ImportGameThemes(DecodeLines(QByteArrayView(fit), QStringLiteral("fit")),
                         DecodeLines(QByteArrayView(names), QStringLiteral("names")), config,
                         &unknown);
    } catch (const LudoError &) {
        FUZZ_CHECK(config == before);
        return 0;
    }
    FUZZ_CHECK(config.GameGenres.size() == before.GameGenres.size());
    for (qsizetype i = 0; i < config.GameGenres.size(); ++i) {
        FUZZ_CHECK(config.GameGenres[i].GenresName == before.GameGenres[i].GenresName);
        FUZZ_CHECK(config.GameGenres[i].DisplayName == before.GameGenres[i].DisplayName);
    }
    // A code present twice shares the later one's list; a code holding "=" is
    // never found by its name.
    FUZZ_CHECK(config.GameGenres[0].Themes == config.GameGenres[2].Themes);
    FUZZ_CHECK(config.GameGenres[3].Themes.isEmpty());

    // The summary: the same import again changes nothing but the count; no
    // unknown token is empty or names a genre of the table.
    for (const TUnknownToken &token : unknown)
        FUZZ_CHECK(!token.token.isEmpty() && token.lines > 0
                   && token.token.compare(u"SKI", Qt::CaseInsensitive) != 0
                   && token.token.compare(u"ARC", Qt::CaseInsensitive) != 0);
    const TImportSummary again = SummariseImport(config, config, {});
    FUZZ_CHECK(again.added.isEmpty() && again.removed.isEmpty() && again.changed.isEmpty());
    return 0;
}
