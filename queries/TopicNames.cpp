/*
 * Translates between the topic names of a table and their English names, two lists matched by
 * position. TTopicNames splits both once; Find leads from typed text to a name, and English from a
 * name to its English form. The free functions apply these to one topic or a list, and give a
 * topic back unchanged where no translation is found.
 */
#include "TopicNames.h"

#include "CommaList.h"

TTopicNames::TTopicNames(const TGameConfig &table)
    : m_names(SplitCommaList(table.ThemesName))
{
    if (table.ThemesFullName.isEmpty())
        return;
    m_english = SplitCommaList(table.ThemesFullName);
}

std::optional<QString> TTopicNames::Find(const QString &typed) const
{
    // The names themselves are all tried before any English one, so they win where a text matches
    // both. Such a match returns the text as typed, blanks included, while an English match
    // returns the table's spelling.
    const QStringView name = TrimBlanks(typed);
    for (const QString &known : m_names) {
        if (SameItem(known, name))
            return typed;
    }
    // The lists may differ in length, so only places present in both count, and an empty English
    // name matches nothing.
    for (qsizetype i = 0; i < m_english.size() && i < m_names.size(); ++i) {
        if (!m_english[i].isEmpty() && SameItem(m_english[i], name))
            return m_names[i];
    }
    return std::nullopt;
}

QStringView TTopicNames::English(QStringView name) const
{
    // Made at the first English name asked for: a look-up by name needs none.
    if (m_englishOf.isEmpty() && !m_english.isEmpty()) {
        m_englishOf.reserve(m_names.size());
        for (qsizetype i = m_names.size() - 1; i >= 0; --i) // the first of names alike wins
            m_englishOf.insert(m_names[i].toCaseFolded(), i);
    }
    const qsizetype item = m_englishOf.value(name.toString().toCaseFolded(), -1);
    if (item < 0 || item >= m_english.size() || m_english[item].isEmpty())
        return name;
    // The view points into this object, or at the caller's own text where there is no English
    // name, so it lasts no longer than that.
    return m_english[item];
}

QString TableTopicName(const TGameConfig &table, const QString &typed)
{
    // Without English names a topic is only ever typed by the name the table holds.
    if (table.ThemesFullName.isEmpty())
        return typed;
    return TTopicNames(table).Find(typed).value_or(typed);
}

QStringList ShownTopicNames(QStringList topics, const TGameConfig &table, TGenreNaming naming)
{
    if (naming != TGenreNaming::FullName || table.ThemesFullName.isEmpty())
        return topics;
    const TTopicNames names(table);
    // Copied to a string of its own, because names and the texts it holds are gone when the
    // function returns.
    for (QString &topic : topics)
        topic = names.English(topic).toString();
    return topics;
}

// The result holds views only: both names and the texts behind topics must outlive it.
QList<QStringView> ShownTopics(const QList<QStringView> &topics, const TTopicNames &names,
                               TGenreNaming naming)
{
    if (naming != TGenreNaming::FullName || !names.HasEnglish())
        return topics;
    QList<QStringView> shown;
    shown.reserve(topics.size());
    for (const QStringView topic : topics)
        shown.append(names.English(topic));
    return shown;
}
