/*
 * Answers which genres fit a topic and which topics two genres share, as lines ready to show. The
 * functions look genres up in the table by position or code, compare topic items as text views,
 * and pass the result through ShownTopicsLine, which swaps in English names where there are some.
 * GetGenresMateG does the most work: it numbers the main genre's other topics once, then marks
 * those numbers for each sub-genre.
 */
#include "Matching.h"

#include "CommaList.h"
#include "CommonTopics.h"
#include "ItemNumbers.h"
#include "Language.h"
#include "TopicNames.h"
#include "TopicsText.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The names that English answers give topics, where the table has English names.
std::optional<TTopicNames> EnglishNamesOf(const TGameConfig &table, TGenreNaming naming)
{
    // With no names object, ShownTopicsLine passes the topics on in the table's own writing, so a
    // table without English names still gets an answer.
    if (naming != TGenreNaming::FullName || table.ThemesFullName.isEmpty())
        return std::nullopt;
    return TTopicNames(table);
}

QString ShownTopicsLine(const QList<QStringView> &topics, const std::optional<TTopicNames> &names,
                        bool spaced, TGenreNaming naming)
{
    return AnswerTopicsLine(names ? ShownTopics(topics, *names, naming) : topics, spaced, naming);
}

} // namespace

QString GetCommonThemes(qsizetype mainIndex, const QString &subCode, const TGameConfig &RecArr,
                        const TGenresList &genresList, TGenreNaming naming)
{
    const TGameGenresData *sub = GenreByCode(RecArr, genresList, subCode);
    // An unknown sub-genre or a position outside the table gives an empty text, the same as an
    // answer without topics to the caller.
    if (mainIndex < 0 || mainIndex >= RecArr.GameGenres.size() || !sub)
        return QString();

    TTopicLists lists;
    const TTopicLists::TList &subThemes = lists.Read(sub->Themes);
    const TTopicLists::TList &main = lists.ReadMain(RecArr.GameGenres[mainIndex].Themes);
    return ShownTopicsLine(lists.Common(main, subThemes), EnglishNamesOf(RecArr, naming),
                           TopicsHoldBlanks(RecArr), naming);
}

QStringList FindHeadingLines(const QString &topic)
{
    return {QCoreApplication::translate("Answer", "主题：") + topic,
            QCoreApplication::translate("Answer", "合适的类型：")};
}

void GetGenresMateT(const QString &AName, const TGameConfig &RecArr, QStringList &outStl,
                    TGenreNaming naming)
{
    for (const TGameGenresData &genre : RecArr.GameGenres) {
        if (ListHolds(genre.Themes, AName))
            outStl.append(ShownGenreName(genre, naming));
    }
}

void GetGenresMateG(const QString &AName, const QString &AType, const TGameConfig &RecArr,
                    const TGenresList &genresList, QStringList &outStl, TGenreNaming naming)
{
    const TGameGenresData *main = GenreByCode(RecArr, genresList, AType);
    if (!main)
        return;

    // The other topics of the main genre: candidates for the sub-topic.
    const TListItems mainItems(main->Themes);
    QList<QStringView> candidates = mainItems.Items();
    // Takes out the first matching entry only, then stops, since the removal shifts the positions
    // behind it.
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (SameItem(candidates[i], AName)) {
            candidates.removeAt(i);
            break;
        }
    }

    // One numbering of the candidates serves every sub-genre: candidates that
    // match share a number, where a sub-genre's topics leave their marks.
    TItemNumbers numbers;
    numbers.Reserve(static_cast<std::size_t>(candidates.size()));
    std::vector<std::size_t> numberOf; // by candidate
    numberOf.reserve(static_cast<std::size_t>(candidates.size()));
    for (const QStringView candidate : candidates)
        numberOf.push_back(static_cast<std::size_t>(numbers.Number(candidate)));
    // One mark per distinct number, which may be fewer than the candidates, as matching candidates
    // share one.
    std::vector<char> shares(static_cast<std::size_t>(numbers.Count()));

    const bool spaced = TopicsHoldBlanks(RecArr);
    const std::optional<TTopicNames> english = EnglishNamesOf(RecArr, naming);
    // The topics that a sub-genre shares with the candidates, as a line, when the
    // sub-genre fits the topic; nothing when it does not.
    const auto sharedTopics = [&](const TGameGenresData &sub) -> std::optional<QString> {
        // The marks are shared by all calls; without clearing them, topics of the sub-genre before
        // would show up in this one's line.
        std::fill(shares.begin(), shares.end(), char(0));
        bool fits = false;
        for (TCommaItems items(sub.Themes); items.Next();) {
            // The fit is found in the same pass that sets the marks. The loop can't stop at AName,
            // because items after it must still leave theirs.
            fits = fits || SameItem(items.Item(), AName);
            if (const std::int32_t number = numbers.Find(items.Item());
                number != TItemNumbers::kNone)
                shares[static_cast<std::size_t>(number)] = 1;
        }
        if (!fits)
            return std::nullopt;
        QList<QStringView> shared;
        // Walking the candidates, not the sub-genre's items, keeps the main genre's order and
        // writing: candidates A, B, C and a sub-genre holding c, X, A give A, C.
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (shares[numberOf[static_cast<std::size_t>(i)]])
                shared.append(candidates[i]);
        }
        return ShownTopicsLine(shared, english, spaced, naming);
    };

    // A sub-genre listed more than once gets its block each time, worked out once.
    QHash<const TGameGenresData *, std::optional<QString>> blocks;
    const QString subHeading = QCoreApplication::translate("Answer", "子类型：");
    const QString topicsHeading = QCoreApplication::translate("Answer", "副主题：");
    for (const QString &subCode : SplitCommaList(main->MinorGenres)) {
        const TGameGenresData *sub = GenreByCode(RecArr, genresList, subCode);
        if (!sub)
            continue;
        // A sub-genre that does not fit is stored too, as an empty optional, so a repeated code
        // doesn't read its topics again.
        auto block = blocks.constFind(sub);
        if (block == blocks.cend())
            block = blocks.insert(sub, sharedTopics(*sub));
        // The optional must be tested before its text is read. A blank text means that the
        // sub-genre fits but shares no further topic, and it gets no block either.
        if (!*block || TrimBlanks(**block).isEmpty())
            continue;
        outStl.append(subHeading + ShownGenreName(*sub, naming));
        outStl.append(topicsHeading);
        outStl.append(**block);
        outStl.append(QString());
    }
}
