#include "SettingsFile.h"

#include "CommaList.h"
#include "IniDocument.h"
#include "LudoError.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kConfigSection = u"Config";

struct ConfigKey {
    QStringView key;
    QString TGameConfig::*field;
    QStringView fallback; // when the key is missing
};

const std::array<ConfigKey, 3> kConfigKeys{{
    {u"GameFile", &TGameConfig::GameFile, {}},
    {u"GenresName", &TGameConfig::GenresName, kDefaultGenresName},
    {u"ThemesName", &TGameConfig::ThemesName, {}},
}};

struct GenreKey {
    QStringView key;
    QString TGameGenresData::*field;
};

// In the order they are read and written.
const std::array<GenreKey, 6> kGenreKeys{{
    {u"FullName", &TGameGenresData::FullName},
    {u"DisplayName", &TGameGenresData::DisplayName},
    {u"Customer", &TGameGenresData::Customer},
    {u"MinorGenres", &TGameGenresData::MinorGenres},
    {u"Scheme", &TGameGenresData::Scheme},
    {u"Themes", &TGameGenresData::Themes},
}};

// The settings file as it was last read or written. A save reads the file again
// to keep what others wrote into it meanwhile; when its bytes are still these,
// the document parsed from them serves again instead of parsing them anew.
struct KnownFile {
    QString path;
    QByteArray bytes;
    TIniDocument doc;
};

KnownFile &LastKnownFile()
{
    static KnownFile known;
    return known;
}

TIniDocument ReadDocument(const QString &path)
{
    const QByteArray bytes =
        ReadWholeFile(path, kMaxSettingsFileBytes,
                      u"The settings file \"%1\" is too large (%2 bytes; at most %3)"_s);

    KnownFile &known = LastKnownFile();
    if (known.path != path || known.bytes != bytes)
        known = {path, bytes, TIniDocument::FromBytes(bytes)};
    return known.doc;
}

// Replaces the file whole: the bytes go to a temporary file that takes the file's
// place only once all of them are written.
void WriteDocument(const QString &path, TIniDocument doc)
{
    doc.Settle(); // kept below: a later save that changes nothing encodes nothing
    const QByteArray bytes = doc.ToBytes();
    // Unbuffered, so that a short write shows at once instead of being lost in a
    // buffer that commit() flushes without telling.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw UnableToWriteError(path);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        throw UnableToWriteError(path);
    }
    if (!file.commit())
        throw UnableToWriteError(path);
    LastKnownFile() = {path, bytes, std::move(doc)};
}

bool IsFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList)
{
    TIniDocument doc;
    if (IsFile(path)) {
        doc = ReadDocument(path);
    } else {
        for (const ConfigKey &k : kConfigKeys)
            doc.SetValue(kConfigSection.toString(), k.key.toString(), k.fallback.toString());
        WriteDocument(path, doc);
    }
    ReadGameConfig(doc, config, genresList);
}

void ReadGameConfig(const TIniDocument &doc, TGameConfig &config, TGenresList &genresList)
{
    for (const ConfigKey &k : kConfigKeys)
        config.*k.field = doc.Value(kConfigSection, k.key).value_or(k.fallback.toString());

    const QStringList codes = SplitCommaList(config.GenresName);
    config.GameGenres.resize(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        TGameGenresData &genre = config.GameGenres[i];
        genre.GenresName = codes[i];
        genresList.Append(codes[i], QString());
        if (!doc.SectionHasKeys(codes[i]))
            continue;
        for (const GenreKey &k : kGenreKeys)
            genre.*k.field = doc.Value(codes[i], k.key).value_or(QString());
        // Set by position rather than by name: the entry just appended is the one
        // that describes this genre, even for a code that holds "=".
        genresList.SetValueAt(genresList.Count() - 1, genre.DisplayName);
    }
}

void SaveGameConfig(const QString &path, TGameConfig &config)
{
    TIniDocument doc = IsFile(path) ? ReadDocument(path) : TIniDocument();
    WriteGameConfig(doc, config);
    WriteDocument(path, doc);
}

void WriteGameConfig(TIniDocument &doc, TGameConfig &config)
{
    for (const ConfigKey &k : kConfigKeys)
        doc.SetValue(kConfigSection.toString(), k.key.toString(), config.*k.field);

    const QStringList codes = SplitCommaList(config.GenresName);
    config.GameGenres.resize(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i)
        config.GameGenres[i].GenresName = codes[i];

    for (const TGameGenresData &genre : std::as_const(config.GameGenres)) {
        for (const GenreKey &k : kGenreKeys)
            doc.SetValue(genre.GenresName, k.key.toString(), genre.*k.field);
    }
}
