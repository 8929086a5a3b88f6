/*
 * Holds "name=value" strings in order, beside a hash from upper-cased name to the last position
 * with that name, so a lookup by name needs no scan. Appending extends both, while setting a value
 * rewrites an entry in place and leaves the hash valid.
 */
#include "GenresList.h"

namespace {

constexpr QChar kSeparator = u'=';

QString NameOf(const QString &entry)
{
    const qsizetype separator = entry.indexOf(kSeparator);
    return separator < 0 ? QString() : entry.left(separator);
}

} // namespace

void TGenresList::Append(const QString &name, const QString &value)
{
    m_entries.append(name + kSeparator + value);
    // The name is cut back out of the joined entry, so "A=B" with value "x" is filed under "A",
    // just as Name() reads it. Inserting overwrites, hence a later duplicate wins.
    m_lastByName.insert(NameOf(m_entries.last()).toUpper(), m_entries.size() - 1);
}

void TGenresList::SetValueAt(qsizetype index, const QString &value)
{
    m_entries[index] = Name(index) + kSeparator + value;
}

void TGenresList::SetValue(const QString &name, const QString &value)
{
    const qsizetype index = IndexOfName(name);
    if (index < 0)
        Append(name, value);
    else
        m_entries[index] = name + kSeparator + value;
}

qsizetype TGenresList::IndexOfName(QStringView name) const
{
    return m_lastByName.value(name.toString().toUpper(), -1);
}

void TGenresList::Clear()
{
    m_entries.clear();
    m_lastByName.clear();
}

QString TGenresList::Name(qsizetype index) const
{
    return NameOf(m_entries[index]);
}

QString TGenresList::Value(qsizetype index) const
{
    const QString &entry = m_entries[index];
    // Only the first "=" splits: "A=b=c" has the value "b=c".
    const qsizetype separator = entry.indexOf(kSeparator);
    return separator < 0 ? QString() : entry.mid(separator + 1);
}
