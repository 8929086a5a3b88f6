#pragma once

#include "CliResult.h"
#include "GenresList.h"
#include "Language.h"
#include "SettingsFile.h"
#include "uBase.h"

#include <QHash>

#include <optional>

// The table as the window holds it after start-up, where it came from, and what
// the command prints.
struct TCliSession {
    TSettingsFile settings;
    TGameConfig config;
    TGenresList genresList;
    TGenreNaming naming = TGenreNaming::DisplayName; // of the language asked for
    TCliResult result;
    QStringList flags;              // the command's options that were given
    QHash<QString, QString> values; // the options given with their values

    void Print(const QString &line) { result.out += line.toUtf8() + '\n'; }
    void PrintLines(const QStringList &lines);
    // A save's keys that another program changed too: this command's values stand.
    void TellConflicts(const QList<TSaveConflict> &conflicts);
    void Save() { TellConflicts(settings.Save(config)); }
    // A topic the table does not know is named on standard error with the
    // table's nearest names; the answer stands as it is.
    void TellUnknownTopic(const QString &topic);

    // A genre given as an argument, by its code or its one name, must be in the table.
    qsizetype GenreIndex(const QString &name) const;
    // Its code, as the queries take it.
    QString GenreCode(const QString &name) const
    {
        return config.GameGenres[GenreIndex(name)].GenresName;
    }
    bool Flag(const QString &flag) const { return flags.contains(flag); }
    std::optional<QString> Value(const QString &option) const
    {
        const auto found = values.constFind(option);
        return found == values.cend() ? std::nullopt : std::optional<QString>(*found);
    }
};
