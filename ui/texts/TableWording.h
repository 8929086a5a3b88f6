#pragma once

#include "GenreEdit.h"
#include "SettingsFile.h"
#include "TableCheck.h"

#include <QString>

// The window's words for the table's fields, refused values and problems, in
// the language in use.
QString FieldCaption(TGenreField field);
// The second game's design fields, and its target groups (the Customer field of
// its table).
QString DesignFieldCaption(TDesignField field);
QString GroupsCaption();

// A key of the settings file by its caption: a genre field's, or that of a key
// of [Config]; a key it does not know as it stands.
QString KeyCaption(const QString &key);

// A problem's detail in the window's words, naming a key by its caption.
QString ProblemMessage(TTableProblem problem);
// The problems of the genre `code` of `table` that a form showing its fields
// cannot show as they stand, one "· message" line each. A field that is simply
// empty is none: the form shows it so.
QStringList FormProblemLines(const TGameConfig &table, const QString &code);

// A refused value in the window's words, naming the field by its caption; a
// refused new code without a field.
QString RefusalMessage(TRefusal refusal, std::optional<TGenreField> field);
QString RefusalMessage(TRefusal refusal, TDesignField field);

// `text` with each of the game's Chinese market words kept whole where a label
// breaks its lines: a word joiner (U+2060) between its characters, which a line
// may not break at and nobody sees. Chinese breaks between any two characters,
// and "老年" would begin on one line and end on the next.
QString WithWholeMarketWords(QString text);

// What the window says when a save wrote over keys that another program had
// changed too.
QString ConflictMessage(const QList<TSaveConflict> &conflicts);
