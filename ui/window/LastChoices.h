#pragma once

#include <QString>

// The choices a player last made on a table, which the window opens on again:
// the main genre and sub-genre, the topic asked about, the design panel's
// genre. They are kept per user, beside the language chosen, and per table by
// its whole path, never in the table itself, which two players may share.
struct TLastChoices {
    QString mainCode;
    QString subCode;
    QString topic;
    QString designCode;

    friend bool operator==(const TLastChoices &, const TLastChoices &) = default;
};

TLastChoices RememberedChoices(const QString &tablePath);
void RememberChoices(const QString &tablePath, const TLastChoices &choices);
