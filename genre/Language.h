#pragma once

#include "GenreTable.h"

#include <QString>
#include <QStringList>

// The languages a player reads Ludomatch in. The texts are written in Chinese,
// the language the program speaks when nobody chose another; every other
// language is one catalogue compiled into the program (translations/).
inline constexpr QStringView kSourceLanguage = u"zh_CN";

// Chinese first, then the language of each catalogue, by code.
QStringList InterfaceLanguages();
// The text `source` of the translation context `context` in `language`, whatever
// the language in use: as written for Chinese, and where the catalogue lacks it.
QString TextIn(const QString &language, const char *context, const char *source);

// The language's name in its own words, as a menu offers it ("English").
QString LanguageName(const QString &language);

// A language folder of a game's installation as a menu offers it: the language's
// name in its own words with the folder's code ("简体中文 (CH)", "Deutsch (GE)"); a
// code that names no known language as the code alone.
QString GameLanguageName(const QString &folder);

// The player's choice, kept per user in the user's configuration folder (not in
// the genre table, which two players may share); empty when none was made.
QString RememberedLanguage();
void RememberLanguage(const QString &language);
QString PreferencesPath();

// Which texts a catalogue serves: every text, or only those of the listed
// translation contexts (the command line keeps its answers in Chinese and its
// own messages in English unless a language is chosen).
struct TTextScope {
    QStringList contexts; // empty: every context
};

// Makes `language` the language of every text from now on, in the whole program
// (for Chinese: removes the catalogue in use). An unknown language counts as Chinese.
void UseLanguage(const QString &language, const TTextScope &scope = {});
// The language in use: kSourceLanguage until another is chosen.
QString CurrentLanguage();

// How genres are named where they are shown: by their display names, or by their
// English full names where they have one.
enum class TGenreNaming { DisplayName, FullName };
// The naming of the language in use: display names in Chinese, full names in
// any other language.
TGenreNaming NamingInUse();
QString ShownGenreName(const TGameGenresData &genre, TGenreNaming naming);
// As the window shows it, in the language in use.
QString ShownGenreName(const TGameGenresData &genre);

// What separates the items of a list in a sentence, in the language in use ("、").
QString ListSeparator();
