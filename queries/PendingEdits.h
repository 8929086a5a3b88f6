#pragma once

#include "GenreEdit.h"
#include "GenreTable.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

// What a player typed into an editor's fields, by genre and field, as typed: the
// table shows them laid over its values until they are checked and saved. A
// genre is known by its code as the settings file's sections are (CodeKey).
class TPendingEdits {
public:
    std::optional<QString> Of(const QString &code, TGenreField field) const;
    std::optional<QString> Of(const QString &code, TDesignField field) const;
    void Set(const QString &code, TGenreField field, const QString &value);
    void Set(const QString &code, TDesignField field, const QString &value);
    // Forgets every edit of the genre.
    void Drop(const QString &code);

    // What a field shows: the edit, or else the table's value.
    QString Shown(const TGameGenresData &genre, TGenreField field) const;
    // A genre, and a whole table, with every edit laid over it.
    TGameGenresData Shown(const TGameGenresData &genre) const;
    TGameConfig Shown(const TGameConfig &table) const;

private:
    QHash<QString, std::array<std::optional<QString>, kGenreFields.size()>> m_fields;
    QHash<QString, std::array<std::optional<QString>, kDesignFields.size()>> m_design;
};
