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
    m_entries.append(QString());
    m_upperNames.append(QString());
    Store(m_entries.size() - 1, name + kSeparator + value);
}

void TGenresList::SetValueAt(qsizetype index, const QString &value)
{
    Store(index, Name(index) + kSeparator + value);
}

void TGenresList::SetValue(const QString &name, const QString &value)
{
    const qsizetype index = IndexOfName(name);
    if (index < 0)
        Append(name, value);
    else
        Store(index, name + kSeparator + value);
}

qsizetype TGenresList::IndexOfName(QStringView name) const
{
    const QString upper = name.toString().toUpper();
    for (qsizetype i = m_upperNames.size() - 1; i >= 0; --i) {
        if (m_upperNames[i] == upper)
            return i;
    }
    return -1;
}

void TGenresList::Clear()
{
    m_entries.clear();
    m_upperNames.clear();
}

QString TGenresList::Name(qsizetype index) const
{
    return NameOf(m_entries[index]);
}

QString TGenresList::Value(qsizetype index) const
{
    const QString &entry = m_entries[index];
    const qsizetype separator = entry.indexOf(kSeparator);
    return separator < 0 ? QString() : entry.mid(separator + 1);
}

void TGenresList::Store(qsizetype index, const QString &entry)
{
    m_entries[index] = entry;
    m_upperNames[index] = NameOf(entry).toUpper();
}
