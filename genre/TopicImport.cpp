#include "TopicImport.h"

#include "CommaList.h"
#include "GenresList.h"
#include "Staple.h"
#include "LudoError.h"
#include "TextCodec.h"

#include <algorithm>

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

// Upper-cases a token into `buffer`, reusing its memory: the codes of the fit
// file are short ASCII words, looked up hundreds of thousands of times.
const QString &UpperCased(QStringView token, QString &buffer)
{
    const bool ascii = std::all_of(token.cbegin(), token.cend(),
                                   [](QChar c) { return c.unicode() < 128; });
    if (!ascii) {
        buffer = token.toString().toUpper();
        return buffer;
    }
    buffer.resize(token.size());
    QChar *out = buffer.data();
    for (const QChar c : token)
        *out++ = (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    return buffer;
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
    QString upper;
    const qsizetype named = std::min(fitLines.size(), nameLines.size());
    for (qsizetype i = 0; i < named; ++i) {
        const QString topic = nameLines[i] + u',';
        allTopics += topic;
        ForEachEnclosed(TrimBlanks(fitLines[i]), u'<', u'>', [&](QStringView token) {
            const qsizetype genre = codes.IndexOfUpperName(UpperCased(token, upper));
            if (genre < 0)
                return;
            collectedChars += topic.size();
            if (collectedChars > kMaxCollectedChars)
                throw LudoError(u"The topic files make topic lists longer than %1 characters "
                                "in all; they are not the game's"_s.arg(kMaxCollectedChars));
            collected[genre] += topic;
        });
    }

    for (TGameGenresData &genre : config.GameGenres) {
        const qsizetype index = codes.IndexOfName(genre.GenresName);
        genre.Themes = index < 0 ? QString() : WithoutTrailingComma(collected[index]);
    }
    config.ThemesName = WithoutTrailingComma(allTopics);
}
