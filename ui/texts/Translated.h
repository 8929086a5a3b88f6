#pragma once

#include <QString>

#include <functional>

class QObject;
class TLanguage;

// Every text of the windows is set through Translated, so that choosing another
// language retranslates every open window at once, each text where it was made.

// Calls `apply` now, and again each time Qt tells `owner` that the language
// changed (QEvent::LanguageChange, which a catalogue installed into the
// application or removed from it sends to every widget and its children), while
// `owner` lives. `owner` is a widget or a child of one.
void Translated(QObject *owner, std::function<void()> apply);

// The language of the windows. The application object holds it: it is made at
// the first call and goes with the application.
TLanguage &WindowLanguage();

// Makes `language` the language of the windows' texts and of Qt's own dialogs
// and buttons; every open window is retranslated before it returns.
void ApplyLanguage(const QString &language);

// Qt's own catalogue for the windows' language (Qt's words are English without
// one); false where this system has none.
bool InstallQtTranslations();
