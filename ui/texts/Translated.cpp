#include "Translated.h"

#include "ErrorDisplay.h"
#include "Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The windows' language and Qt's own catalogue for it, a child of the
// application object.
class TWindowLanguage final : public QObject {
public:
    using QObject::QObject;

    TLanguage language;
    std::unique_ptr<QTranslator> qtWords;
};

TWindowLanguage &Held()
{
    static QPointer<TWindowLanguage> held;
    if (!held)
        held = new TWindowLanguage(QCoreApplication::instance());
    return *held;
}

// Runs its owner's `apply` when Qt tells the owner that the language changed,
// once per language: Qt tells a widget more than once of one change (as a window
// and as a child of one, and for each catalogue installed or removed), and Qt's
// own catalogue coming in after the first frame changes none of the program's
// texts.
class TRetranslator final : public QObject {
public:
    TRetranslator(QObject *owner, std::function<void()> apply)
        : QObject(owner)
        , m_apply(std::move(apply))
        , m_language(WindowLanguage().Code())
    {
        owner->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent()
            && m_language != WindowLanguage().Code()) {
            m_language = WindowLanguage().Code();
            RunGuarded(qobject_cast<QWidget *>(watched), m_apply);
        }
        return false;
    }

private:
    std::function<void()> m_apply;
    QString m_language; // that of the texts as `apply` last set them
};

} // namespace

void Translated(QObject *owner, std::function<void()> apply)
{
    apply();
    new TRetranslator(owner, std::move(apply));
}

TLanguage &WindowLanguage()
{
    return Held().language;
}

bool InstallQtTranslations()
{
    TWindowLanguage &held = Held();
    if (held.qtWords) {
        QCoreApplication::removeTranslator(held.qtWords.get());
        held.qtWords.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    const bool found = translator->load(QLocale(held.language.Code()), u"qtbase"_s, u"_"_s,
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!found)
        return false; // Qt's English words stay; the program works the same
    QCoreApplication::installTranslator(translator.get());
    held.qtWords = std::move(translator);
    return true;
}

void ApplyLanguage(const QString &language)
{
    WindowLanguage().Use(language);
    InstallQtTranslations();
    // Qt posts the change to each window; the player sees every window in the
    // new language as the choice is made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
