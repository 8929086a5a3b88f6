#pragma once

#include "GenreTable.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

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

// How genres are named where they are shown: by their display names, or by their
// English full names where they have one. An answer that names them so lists its
// topics alike: with blanks between them in Chinese, with the list separator in
// any other language.
enum class TGenreNaming { DisplayName, FullName };
QString ShownGenreName(const TGameGenresData &genre, TGenreNaming naming);

// The language that a program's texts are in: Chinese, as they are written, or
// that of one catalogue, which the object installs into the application for as
// long as it holds it. A program holds one: the window's is the application's
// (ui/texts/Translated.h), the command line's lives for one run. Qt tells every widget
// of a change (QEvent::LanguageChange).
class TLanguage final {
public:
    TLanguage();
    // In `language` from the start (see Use).
    explicit TLanguage(const QString &language, const TTextScope &scope = {});
    ~TLanguage();
    TLanguage(const TLanguage &) = delete;
    TLanguage &operator=(const TLanguage &) = delete;

    // Makes `language` the language of every text from now on (for Chinese:
    // removes the catalogue in use). An unknown language counts as Chinese.
    void Use(const QString &language, const TTextScope &scope = {});
    // The language of the answers: kSourceLanguage until another is chosen, and
    // while a catalogue serves some texts only.
    const QString &Code() const { return m_language; }
    // The naming of the language: display names in Chinese, full names in any
    // other language.
    TGenreNaming Naming() const;

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_catalogue;
};

// What separates the items of a list in a sentence, in the language in use ("、").
QString ListSeparator();
