#include "TopicImport.h"

#include "CommaList.h"
#include "GenresList.h"
#include "Staple.h"
#include "LudoError.h"
#include "TextCodec.h"

using namespace Qt::StringLiterals;

namespace {

// A genre named many times on the line of a long topic name multiplies that name:
// past this many characters in all topic lists together, the files cannot be the
// game's and the import is refused instead of filling the memory.
constexpr qsizetype kMaxCollectedChars = 64 * 1024 * 1024;

QString WithoutTrailingComma(QString text)
{
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

} // namespace

void ImportGameThemes(const QString &fitPath, const QString &namesPath, TGameConfig &config)
{
    const QStringList fitLines = ReadTextLines(fitPath);
    ImportGameThemes(fitLines, ReadTextLines(namesPath), config);
}

void ImportGameThemes(const QStringList &fitLines, const QStringList &nameLines,
                      TGameConfig &config)
{
    // Tokens find their genre by the code list's rules: letter case ignored, and
    // a code present twice collects in its later entry.
    TGenresList codes;
    for (const TGameGenresData &genre : std::as_const(config.GameGenres))
        codes.Append(genre.GenresName, QString());
    QStringList collected(codes.Count());
    QString allTopics;

    qsizetype collectedChars = 0;
    QStringList tokens;
    const qsizetype named = std::min(fitLines.size(), nameLines.size());
    for (qsizetype i = 0; i < named; ++i) {
        const QString topic = nameLines[i] + u',';
        allTopics += topic;
        GetEnclosedStrings(TrimBlanks(fitLines[i]), u'<', u'>', tokens);
        for (const QString &token : std::as_const(tokens)) {
            const qsizetype genre = codes.IndexOfName(token);
            if (genre < 0)
                continue;
            collectedChars += topic.size();
            if (collectedChars > kMaxCollectedChars)
                throw LudoError(u"The topic files make topic lists longer than %1 characters "
                                "in all; they are not the game's"_s.arg(kMaxCollectedChars));
            collected[genre] += topic;
        }
    }

    for (TGameGenresData &genre : config.GameGenres) {
        const qsizetype index = codes.IndexOfName(genre.GenresName);
        genre.Themes = index < 0 ? QString() : WithoutTrailingComma(collected[index]);
    }
    config.ThemesName = WithoutTrailingComma(allTopics);
}
