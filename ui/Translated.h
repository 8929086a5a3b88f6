#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Every text of the windows is set through Translated, so that choosing another
// language retranslates every open window at once, each text where it was made.

// Calls `apply` now, and again each time the language changes, while `owner` lives.
void Translated(QObject *owner, std::function<void()> apply);

// Makes `language` the language of the program's texts and of Qt's own dialogs
// and buttons, and retranslates every open window.
void ApplyLanguage(const QString &language);

// Qt's own catalogue for the language in use (Qt's words are English without
// one); false where this system has none.
bool InstallQtTranslations();

// Tells every Translated text to set itself again.
class TLanguageNotice final : public QObject {
    Q_OBJECT
public:
    static TLanguageNotice &Instance();

Q_SIGNALS:
    void Changed();

private:
    TLanguageNotice() = default;
};
