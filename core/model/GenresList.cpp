/*
 * Keeps the entry texts, their names and a hash from folded name to position in step, so that a
 * code leads to its row in the genre table.
 */
#include "GenresList.h"

#include "GenreCode.h"

namespace {

constexpr QChar kSeparator = u'=';

} // namespace

void TGenresList::Append(const QString &name, const QString &value)
{
    m_entries.append(name + kSeparator + value);
    m_names.append(name);
    // A repeated name replaces the position: "SKI" at 0 and "ski" at 2 leave 2.
    m_lastByName.insert(CodeKey(name), m_entries.size() - 1);
}

void TGenresList::SetValueAt(qsizetype index, const QString &value)
{
    m_entries[index] = m_names[index] + kSeparator + value;
}

qsizetype TGenresList::IndexOfName(QStringView name) const
{
    return m_lastByName.value(CodeKey(name), -1);
}

void TGenresList::Clear()
{
    m_entries.clear();
    m_names.clear();
    m_lastByName.clear();
}

QString TGenresList::Name(qsizetype index) const
{
    return m_names[index];
}

QString TGenresList::Value(qsizetype index) const
{
    // Cut by the stored name's length, not at the first "=": entry "A=B=C" named "A=B" gives "C".
    return m_entries[index].mid(m_names[index].size() + 1);
}

const TGameGenresData *GenreByCode(const TGameConfig &table, const TGenresList &genresList,
                                   QStringView code)
{
    const qsizetype index = genresList.IndexOfName(code);
    if (index < 0 || index >= table.GameGenres.size())
        return nullptr;
    return &table.GameGenres[index];
}
