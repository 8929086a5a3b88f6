#include "Matching.h"

#include "CommaList.h"

using namespace Qt::StringLiterals;

namespace {

const TGameGenresData *GenreByCode(const QString &code, const TGameConfig &table,
                                   const TGenresList &genresList)
{
    const qsizetype index = genresList.IndexOfName(code);
    if (index < 0 || index >= table.GameGenres.size())
        return nullptr;
    return &table.GameGenres[index];
}

} // namespace

QString GetCommonThemes(qsizetype mainIndex, const QString &subCode, const TGameConfig &RecArr,
                        const TGenresList &genresList)
{
    const TGameGenresData *sub = GenreByCode(subCode, RecArr, genresList);
    if (mainIndex < 0 || mainIndex >= RecArr.GameGenres.size() || !sub)
        return QString();

    const TListItems subItems(sub->Themes);
    const TItemSet subThemes(subItems.Items());
    const TListItems mainItems(RecArr.GameGenres[mainIndex].Themes);
    QString line;
    for (const QStringView topic : mainItems.Items()) {
        if (subThemes.Holds(topic)) {
            line += topic;
            line += u' ';
        }
    }
    return line;
}

void GetGenresMateT(const QString &AName, const TGameConfig &RecArr, QStringList &outStl)
{
    for (const TGameGenresData &genre : RecArr.GameGenres) {
        if (ListHolds(genre.Themes, AName))
            outStl.append(genre.DisplayName);
    }
}

void GetGenresMateG(const QString &AName, const QString &AType, const TGameConfig &RecArr,
                    const TGenresList &genresList, QStringList &outStl)
{
    const TGameGenresData *main = GenreByCode(AType, RecArr, genresList);
    if (!main)
        return;

    // The other topics of the main genre: candidates for the sub-topic.
    const TListItems mainItems(main->Themes);
    QList<QStringView> candidates = mainItems.Items();
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (SameItem(candidates[i], AName)) {
            candidates.removeAt(i);
            break;
        }
    }

    for (const QString &subCode : SplitCommaList(main->MinorGenres)) {
        const TGameGenresData *sub = GenreByCode(subCode, RecArr, genresList);
        if (!sub)
            continue;
        const TListItems subItems(sub->Themes);
        const TItemSet subThemes(subItems.Items());
        if (!subThemes.Holds(AName))
            continue;
        QString shared;
        for (const QStringView candidate : std::as_const(candidates)) {
            if (subThemes.Holds(candidate)) {
                shared += candidate;
                shared += u' ';
            }
        }
        if (TrimBlanks(shared).isEmpty())
            continue;
        outStl.append(u"子类型："_s + sub->DisplayName);
        outStl.append(u"副主题："_s);
        outStl.append(shared);
        outStl.append(QString());
    }
}
