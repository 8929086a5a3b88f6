/*
 * Keeps typed values in two hashes, one for descriptive and one for design fields, both keyed by
 * CodeKey of the genre's code. The Shown methods lay them over copies, so the table passed in
 * stays as it is. The whole-table form goes through the one for a genre, which asks Of for each
 * field.
 */
#include "PendingEdits.h"

#include "GenreCode.h"

std::optional<QString> TPendingEdits::Of(const QString &code, TGenreField field) const
{
    // Nothing comes back both for a genre without edits and for a field left alone beside edited
    // ones. An empty text that was typed is an edit and hides the table's value.
    const auto edits = m_fields.find(CodeKey(code));
    return edits == m_fields.cend() ? std::nullopt : (*edits)[static_cast<std::size_t>(field)];
}

std::optional<QString> TPendingEdits::Of(const QString &code, TDesignField field) const
{
    const auto edits = m_design.find(CodeKey(code));
    return edits == m_design.cend() ? std::nullopt : (*edits)[static_cast<std::size_t>(field)];
}

void TPendingEdits::Set(const QString &code, TGenreField field, const QString &value)
{
    m_fields[CodeKey(code)][static_cast<std::size_t>(field)] = value;
}

void TPendingEdits::Set(const QString &code, TDesignField field, const QString &value)
{
    m_design[CodeKey(code)][static_cast<std::size_t>(field)] = value;
}

void TPendingEdits::Drop(const QString &code)
{
    m_fields.remove(CodeKey(code));
    m_design.remove(CodeKey(code));
}

QString TPendingEdits::Shown(const TGameGenresData &genre, TGenreField field) const
{
    return Of(genre.GenresName, field).value_or(FieldOf(genre, field));
}

TGameGenresData TPendingEdits::Shown(const TGameGenresData &genre) const
{
    TGameGenresData shown = genre;
    for (const TGenreField field : kGenreFields) {
        if (const std::optional<QString> edit = Of(genre.GenresName, field))
            FieldOf(shown, field) = *edit;
    }
    for (const TDesignField field : kDesignFields) {
        if (const std::optional<QString> edit = Of(genre.GenresName, field))
            DesignFieldOf(shown, field) = *edit;
    }
    return shown;
}

TGameConfig TPendingEdits::Shown(const TGameConfig &table) const
{
    TGameConfig shown = table;
    for (TGameGenresData &genre : shown.GameGenres)
        genre = Shown(genre);
    return shown;
}
