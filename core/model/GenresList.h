#pragma once

#include "GenreTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The code-to-display-name list: one "code=display name" entry per genre of the
// table, in the table's order. Positions are indexes into the genre table, so
// the two must never drift apart.
//
// An entry's name is the code it was made for, even one that holds "=" itself;
// lookup by name follows SameCode, and when a code is present more than once the
// last entry with it is found.
class TGenresList {
public:
    void Append(const QString &name, const QString &value);
    // The entry at `index` becomes its name, "=" and `value`.
    void SetValueAt(qsizetype index, const QString &value);

    qsizetype IndexOfName(QStringView name) const;
    qsizetype Count() const { return m_entries.size(); }
    void Clear();

    // The entry's code, and the text after the code and its "=".
    QString Name(qsizetype index) const;
    QString Value(qsizetype index) const;
    const QString &Entry(qsizetype index) const { return m_entries[index]; }

private:
    QStringList m_entries;
    QStringList m_names;
    QHash<QString, qsizetype> m_lastByName; // CodeKey of a name -> the last entry with it
};

// The genre of `table` that the entry of `code` in `genresList` (the table's own
// list) stands for; none where the list has no such entry or the table no such
// row.
const TGameGenresData *GenreByCode(const TGameConfig &table, const TGenresList &genresList,
                                   QStringView code);
