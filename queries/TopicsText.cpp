/*
 * Joins topics into text whose parts can be told apart: by blanks where no topic holds one and
 * display names are in use, else by the language's separator, with quotes where needed.
 * AnswerTopicsLine takes the finding of TopicsHoldBlanks as a flag and so never scans the table
 * itself.
 */
#include "TopicsText.h"

#include "CommaList.h"
#include "Language.h"

#include <algorithm>

namespace {

bool HoldsBlank(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return IsBlank(c); });
}

// Only a quoted item can hold a blank: a list without a quote is skipped unread.
bool ListHoldsSpacedItem(QStringView list)
{
    if (!list.contains(u'"'))
        return false;
    for (TCommaItems items(list); items.Next();) {
        if (HoldsBlank(items.Item()))
            return true;
    }
    return false;
}

} // namespace

bool TopicsHoldBlanks(const TGameConfig &table)
{
    return ListHoldsSpacedItem(table.ThemesName)
           || std::any_of(
               table.GameGenres.cbegin(), table.GameGenres.cend(),
               [](const TGameGenresData &genre) { return ListHoldsSpacedItem(genre.Themes); });
}

QString SeparatedTopics(const QList<QStringView> &topics)
{
    const QString separator = ListSeparator();
    // The mark of ", " is ",", so a topic "a,b" is quoted though no blank follows its comma. A
    // separator of blanks alone leaves no mark, and as every text contains the empty one, blanks
    // are looked for instead.
    const QString mark = separator.trimmed();
    QString text;
    for (qsizetype i = 0; i < topics.size(); ++i) {
        if (i > 0)
            text += separator;
        const QStringView topic = topics[i];
        const bool quoted =
            topic.startsWith(u'"') || (mark.isEmpty() ? HoldsBlank(topic) : topic.contains(mark));
        if (quoted)
            text += QuotedItem(topic);
        else
            text += topic;
    }
    return text;
}

QString AnswerTopicsLine(const QList<QStringView> &topics, bool topicsHoldBlanks,
                         TGenreNaming naming)
{
    if (topicsHoldBlanks || naming != TGenreNaming::DisplayName)
        return SeparatedTopics(topics);
    QString line;
    // The last topic gets its blank too: A and B give "A B ", no topics an empty line.
    for (const QStringView topic : topics) {
        line += topic;
        line += u' ';
    }
    return line;
}
