#include "Language.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>
#include <string_view>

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
        if (!m_contexts.isEmpty() && !m_contexts.contains(QLatin1StringView(context)))
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }

private:
    QStringList m_contexts;
};

QString CatalogueOf(const QString &language)
{
    return kCatalogueFolder + u'/' + kCataloguePrefix + language + u".qm"_s;
}

} // namespace

QStringList InterfaceLanguages()
{
    // The catalogues are part of the program: looked for once.
    // The names are compared here rather than through a name filter, which Qt
    // would compile into a regular expression at start-up.
    static const QStringList languages = [] {
        QStringList found{kSourceLanguage.toString()};
        const QStringList files = QDir(kCatalogueFolder).entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (file.size() > kCataloguePrefix.size() + 3
                && file.startsWith(kCataloguePrefix, Qt::CaseInsensitive)
                && file.endsWith(u".qm"_s, Qt::CaseInsensitive))
                found.append(file.sliced(kCataloguePrefix.size()).chopped(3));
        }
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
    QTranslator catalogue;
    if (!catalogue.load(CatalogueOf(language)))
        return language;
    const QString name = catalogue.translate("Language", kOwnName);
    return name.isEmpty() ? language : name;
}

QString GameLanguageName(const QString &folder)
{
    // The codes the two games name their text folders by, and the usual ones.
    static constexpr struct {
        std::u16string_view codes; // each two letters, letter case ignored
        std::u16string_view name;
    } kLanguages[] = {
        {u"CH CN", u"简体中文"}, {u"CT TW", u"繁體中文"},     {u"EN", u"English"},
        {u"GE DE", u"Deutsch"},  {u"FR", u"Français"},        {u"IT", u"Italiano"},
        {u"ES SP", u"Español"},  {u"PB PT BR", u"Português"}, {u"RU", u"Русский"},
        {u"PL", u"Polski"},      {u"TU TR", u"Türkçe"},       {u"JA JP", u"日本語"},
        {u"KO KR", u"한국어"},   {u"HU", u"Magyar"},          {u"CZ CS", u"Čeština"},
        {u"RO", u"Română"},      {u"UA UK", u"Українська"},   {u"AR", u"العربية"},
        {u"NL", u"Nederlands"},  {u"SE SV", u"Svenska"},      {u"HR", u"Hrvatski"},
    };
    if (folder.size() == 2) {
        for (const auto &language : kLanguages) {
            for (std::size_t at = 0; at + 2 <= language.codes.size(); at += 3) {
                if (QStringView(language.codes.substr(at, 2)).compare(folder, Qt::CaseInsensitive)
                    == 0)
                    return u"%1 (%2)"_s.arg(QStringView(language.name), folder);
            }
        }
    }
    return folder;
}

QString PreferencesPath()
{
    return UserConfigFolder() + u"/preferences.conf"_s;
}

QString RememberedLanguage()
{
    const QString language =
        QSettings(PreferencesPath(), QSettings::IniFormat).value(u"language"_s).toString();
    // No choice made: the catalogues need not be looked for.
    if (language.isEmpty())
        return QString();
    return InterfaceLanguages().contains(language) ? language : QString();
}

void RememberLanguage(const QString &language)
{
    QSettings preferences(PreferencesPath(), QSettings::IniFormat);
    preferences.setValue(u"language"_s, language);
    preferences.sync();
}

TLanguage::TLanguage()
    : m_language(kSourceLanguage.toString())
{
}

TLanguage::TLanguage(const QString &language, const TTextScope &scope)
    : TLanguage()
{
    Use(language, scope);
}

// A catalogue takes itself out of the application as it goes.
TLanguage::~TLanguage() = default;

void TLanguage::Use(const QString &language, const TTextScope &scope)
{
    if (m_catalogue) {
        QCoreApplication::removeTranslator(m_catalogue.get());
        m_catalogue.reset();
    }
    m_language = kSourceLanguage.toString();
    if (language == kSourceLanguage)
        return;
    auto catalogue = std::make_unique<TScopedTranslator>(scope.contexts);
    if (!catalogue->load(CatalogueOf(language)))
        return; // no such catalogue: the texts stay as written
    QCoreApplication::installTranslator(catalogue.get());
    m_catalogue = std::move(catalogue);
    // A catalogue for some texts only leaves the answers, and the genres' names
    // in them, in Chinese.
    if (scope.contexts.isEmpty())
        m_language = language;
}

TGenreNaming TLanguage::Naming() const
{
    return m_language == kSourceLanguage ? TGenreNaming::DisplayName : TGenreNaming::FullName;
}

QString ShownGenreName(const TGameGenresData &genre, TGenreNaming naming)
{
    if (naming == TGenreNaming::FullName && !genre.FullName.isEmpty())
        return genre.FullName;
    return genre.DisplayName;
}

QString ListSeparator()
{
    return QCoreApplication::translate("List", "、");
}
