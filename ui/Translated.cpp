/*
 * Switches the language while the program runs. Translated registers each text with the one
 * TLanguageNotice, and ApplyLanguage makes that notice tell them all to set themselves again.
 */
#include "Translated.h"

#include "ErrorDisplay.h"
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

TLanguageNotice &TLanguageNotice::Instance()
{
    static TLanguageNotice notice;
    return notice;
}

void Translated(QObject *owner, std::function<void()> apply)
{
    // Called before the connection is made, because connecting moves `apply` away.
    apply();
    ConnectGuarded(&TLanguageNotice::Instance(), &TLanguageNotice::Changed, owner,
                   std::move(apply));
}

bool InstallQtTranslations()
{
    static std::unique_ptr<QTranslator> installed;
    // The old catalogue goes first, even if no new one is found; otherwise Qt's words would stay
    // in the previous language. The static pointer owns the translator, since installing it does
    // not pass ownership on.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    const bool found = translator->load(QLocale(CurrentLanguage()), u"qtbase"_s, u"_"_s,
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!found)
        return false; // Qt's English words stay; the program works the same
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

void ApplyLanguage(const QString &language)
{
    UseLanguage(language);
    InstallQtTranslations();
    // Comes last, because the texts read the new language as they set themselves again.
    Q_EMIT TLanguageNotice::Instance().Changed();
}
