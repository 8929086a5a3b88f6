/*
 * Chooses the language of the program's texts from catalogues compiled in as resources.
 * UseLanguage() installs one translator for the application and records the language in a shared
 * state, which CurrentLanguage() and the genre naming read. TextIn() and LanguageName() load
 * catalogues of their own, so they can answer for a language without switching to it. The
 * remembered choice is only stored and read back here; applying it takes a call to UseLanguage().
 */
#include "Language.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Where the compiled catalogues are: ludomatch_<language>.qm each.
const QString kCatalogueFolder = u":/translations"_s;
const QString kCataloguePrefix = u"ludomatch_"_s;

// Serves a catalogue's translations of the given contexts only; every other text
// stays as written.
class TScopedTranslator final : public QTranslator {
public:
    explicit TScopedTranslator(QStringList contexts)
        : m_contexts(std::move(contexts))
    {
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // An empty result tells Qt that this translator has no answer, so the lookup goes on and
        // ends at the source text. An empty context list lets everything through.
        if (!m_contexts.isEmpty() && !m_contexts.contains(QLatin1StringView(context)))
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    QStringList m_contexts;
};

// `translator` is null while no catalogue is installed. `language` can still be Chinese while one
// is, namely when its scope is limited to some contexts.
struct TLanguageState {
    QString language{kSourceLanguage.toString()}; // the language of the answers
    std::unique_ptr<TScopedTranslator> translator;
};

TLanguageState &State()
{
    static TLanguageState state;
    return state;
}

QString CatalogueOf(const QString &language)
{
    return kCatalogueFolder + u'/' + kCataloguePrefix + language + u".qm"_s;
}

} // namespace

QStringList InterfaceLanguages()
{
    // The catalogues are part of the program: looked for once.
    static const QStringList languages = [] {
        QStringList found{kSourceLanguage.toString()};
        const QStringList catalogues =
            QDir(kCatalogueFolder)
                .entryList({kCataloguePrefix + u"*.qm"_s}, QDir::Files, QDir::Name);
        for (const QString &file : catalogues)
            found.append(file.sliced(kCataloguePrefix.size()).chopped(3));
        // Cuts the prefix and the three characters of ".qm": "ludomatch_de.qm" gives "de".
        // CatalogueOf() puts the same parts back together, so the two must agree.
        return found;
    }();
    return languages;
}

QString TextIn(const QString &language, const char *context, const char *source)
{
    // Each catalogue is loaded once, on first use.
    static QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    if (language != kSourceLanguage) {
        auto found = catalogues.constFind(language);
        if (found == catalogues.cend()) {
            auto catalogue = std::make_shared<QTranslator>();
            if (!catalogue->load(CatalogueOf(language)))
                catalogue.reset();
            // A failed load is stored too, as a null pointer, so a missing catalogue is not tried
            // again at each call.
            found = catalogues.insert(language, catalogue);
        }
        if (*found) {
            QString text = (*found)->translate(context, source);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(source);
}

QString LanguageName(const QString &language)
{
    // Each catalogue says its own language's name as the translation of this one.
    static const char *const kOwnName = QT_TRANSLATE_NOOP("Language", "中文");
    if (language == kSourceLanguage)
        return QString::fromUtf8(kOwnName);
    // A temporary catalogue, never installed, so building a menu leaves the language in use alone.
    // Without a catalogue or a translation the code itself serves as the name.
    QTranslator catalogue;
    if (!catalogue.load(CatalogueOf(language)))
        return language;
    const QString name = catalogue.translate("Language", kOwnName);
    return name.isEmpty() ? language : name;
}

QString PreferencesPath()
{
    return UserConfigFolder() + u"/preferences.conf"_s;
}

QString RememberedLanguage()
{
    const QString language =
        QSettings(PreferencesPath(), QSettings::IniFormat).value(u"language"_s).toString();
    // A stored code counts only while its catalogue exists; otherwise the result is empty, as if
    // no choice had been made.
    return InterfaceLanguages().contains(language) ? language : QString();
}

void RememberLanguage(const QString &language)
{
    QSettings preferences(PreferencesPath(), QSettings::IniFormat);
    preferences.setValue(u"language"_s, language);
    preferences.sync();
}

void UseLanguage(const QString &language, const TTextScope &scope)
{
    TLanguageState &state = State();
    // The old catalogue goes first. Qt asks installed translators from newest to oldest, so one
    // left behind would supply texts the new one lacks.
    if (state.translator) {
        QCoreApplication::removeTranslator(state.translator.get());
        state.translator.reset();
    }
    // Set before anything can fail, so both early returns below leave Chinese in use.
    state.language = kSourceLanguage.toString();
    if (language == kSourceLanguage)
        return;
    auto translator = std::make_unique<TScopedTranslator>(scope.contexts);
    if (!translator->load(CatalogueOf(language)))
        return; // no such catalogue: the texts stay as written
    QCoreApplication::installTranslator(translator.get());
    state.translator = std::move(translator);
    // A catalogue for some texts only leaves the answers, and the genres' names
    // in them, in Chinese.
    if (scope.contexts.isEmpty())
        state.language = language;
}

QString CurrentLanguage()
{
    return State().language;
}

TGenreNaming NamingInUse()
{
    return State().language == kSourceLanguage ? TGenreNaming::Display : TGenreNaming::Full;
}

QString ShownGenreName(const TGameGenresData &genre, TGenreNaming naming)
{
    if (naming == TGenreNaming::Full && !genre.FullName.isEmpty())
        return genre.FullName;
    return genre.DisplayName;
}

QString ShownGenreName(const TGameGenresData &genre)
{
    return ShownGenreName(genre, NamingInUse());
}

QString ListSeparator()
{
    // Looked up like any other text: a translator limited to contexts without "List" leaves "、" in
    // place.
    return QCoreApplication::translate("List", "、");
}
