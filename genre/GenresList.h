#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The code-to-display-name list: one "code=display name" entry per genre of the
// table, in the table's order. Positions are indexes into the genre table, so
// the two must never drift apart.
//
// Lookup by name upper-cases both names and compares them exactly; when a code
// is present more than once the last entry with it is found.
class TGenresList {
public:
    void Append(const QString &name, const QString &value);
    // The entry at `index` becomes its name, "=" and `value`.
    void SetValueAt(qsizetype index, const QString &value);
    // The last entry with `name` becomes `name`, "=" and `value`; without such an
    // entry one is appended.
    void SetValue(const QString &name, const QString &value);

    qsizetype IndexOfName(QStringView name) const;
    qsizetype Count() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    void Clear();

    // The text before the first "=" of the entry, and the text after it.
    QString Name(qsizetype index) const;
    QString Value(qsizetype index) const;
    const QString &Entry(qsizetype index) const { return m_entries[index]; }

private:
    QStringList m_entries;
    // Upper-cased name -> the last entry with it. An entry's name keeps its upper
    // case form for life: setting a value by name writes a name that matches it.
    QHash<QString, qsizetype> m_lastByName;
};
