#pragma once

#include "GenreTable.h"
#include "Language.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A topic by either of its names: the one in the table's names language
// (ThemesName) and the English one (ThemesFullName, item for item), so that a
// player finds a topic in the language they think in, and reads it in the
// language of the program.
class TTopicNames {
public:
    explicit TTopicNames(const TGameConfig &table);

    // The table's name of the topic typed, by its name or its English name, letter
    // case ignored: the text as typed where it is the name; nothing where no topic
    // has it.
    std::optional<QString> Find(const QString &typed) const;
    // The English name of the topic `name`, where the table has one; else `name`.
    QStringView English(QStringView name) const;
    bool HasEnglish() const { return !m_english.isEmpty(); }
    // The topic `name` as an answer in the language of `naming` gives it.
    QString Shown(const QString &name, TGenreNaming naming) const
    {
        return naming == TGenreNaming::FullName ? English(name).toString() : name;
    }

private:
    QStringList m_names;
    QStringList m_english;                         // empty where the table holds no English names
    mutable QHash<QString, qsizetype> m_englishOf; // a name, case folded -> its item
};

// The table's name of the topic typed, as TTopicNames::Find; the text as typed
// where no topic has it, so that a question about it is answered as before.
QString TableTopicName(const TGameConfig &table, const QString &typed);

// The topic names of a selector as a player of the language whose naming is
// `naming` reads them: English where that is the naming and the table has
// English names, else as they are (without a look at them).
QStringList ShownTopicNames(QStringList topics, const TGameConfig &table, TGenreNaming naming);

// The topics as a player of the language whose naming is `naming` reads them:
// English names where that is the naming and the table has them, else as they
// are. The views point into `topics` or into `names`.
QList<QStringView> ShownTopics(const QList<QStringView> &topics, const TTopicNames &names,
                               TGenreNaming naming);
