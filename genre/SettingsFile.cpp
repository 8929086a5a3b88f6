#include "SettingsFile.h"

#include "CommaList.h"
#include "FileAccess.h"
#include "LudoError.h"

#include <QDir>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <array>

using namespace Qt::StringLiterals;

namespace {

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

const std::array<TGenreKey, 6> kGenreKeys{{
    {u"FullName", &TGameGenresData::FullName},
    {u"DisplayName", &TGameGenresData::DisplayName},
    {u"Customer", &TGameGenresData::Customer},
    {u"MinorGenres", &TGameGenresData::MinorGenres},
    {u"Scheme", &TGameGenresData::Scheme},
    {u"Themes", &TGameGenresData::Themes},
}};

// Reads the genre's fields from its section; false when it has none with a key.
bool ReadGenreSection(const TIniDocument &doc, TGameGenresData &genre)
{
    if (!doc.SectionHasKeys(genre.GenresName))
        return false;
    for (const TGenreKey &k : kGenreKeys)
        genre.*k.field = doc.Value(genre.GenresName, k.key).value_or(QString());
    return true;
}

bool IsAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::span<const TGenreKey> GenreKeys()
{
    return kGenreKeys;
}

QString SettingsFolder()
{
#ifdef LUDOMATCH_USER_CONFIG
    // An installed program cannot write beside itself in a system folder.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Ludomatch"_s;
    QDir().mkpath(folder); // should it fail, the first load says where it cannot write
    return folder;
#else
    return ExecutableFolder();
#endif
}

TSettingsFile::TSettingsFile(QString path)
    : m_path(std::move(path))
{
}

void TSettingsFile::Load(TGameConfig &config, TGenresList &genresList)
{
    switch (KindOfPath(m_path)) {
    case TPathKind::Missing: {
        TPendingSave created;
        for (const ConfigKey &k : kConfigKeys)
            created.doc.SetValue(kConfigSection.toString(), k.key.toString(),
                                 k.fallback.toString());
        created.doc.Settle();
        created.bytes = created.doc.ToBytes();
        CommitSave(created);
        ReadGameConfig(m_doc, config, genresList);
        return;
    }
    case TPathKind::Other:
        throw LudoError(NotARegularFileText(m_path));
    case TPathKind::RegularFile:
        break;
    }
    ReadGameConfig(ReadDocument(), config, genresList);
}

// The document of the regular file, parsed anew unless its bytes are still
// those of the document kept from the last read or write.
const TIniDocument &TSettingsFile::ReadDocument()
{
    // An in-place save that stopped part way is undone before the file is read;
    // the file's lock, held here, keeps other programs of ours from writing it.
    if (RollBackInterruptedWrite(m_path))
        m_rolledBack = true;
    const QByteArray bytes =
        ReadWholeFile(m_path, kMaxSettingsFileBytes,
                      u"The settings file \"%1\" is too large (%2 bytes; at most %3)"_s, m_written);
    if (!m_known || m_bytes != bytes) {
        m_known = false;
        m_doc = TIniDocument(); // its memory is free before the new document takes its own
        m_doc = TIniDocument::FromBytes(bytes);
        m_bytes = bytes;
        m_known = true;
    }
    return m_doc;
}

// The document for a save to change; a fresh one where nothing stands at the
// path. The kept document is handed over, not copied.
TIniDocument TSettingsFile::DocumentToChange()
{
    switch (KindOfPath(m_path)) {
    case TPathKind::Missing:
        return TIniDocument();
    case TPathKind::Other: // never replaced; a save says so as it says any failure
        throw UnableToWriteError(m_path);
    case TPathKind::RegularFile:
        break;
    }
    ReadDocument();
    m_known = false;
    m_bytes.clear();
    return std::exchange(m_doc, TIniDocument());
}

bool TSettingsFile::SectionHasKeys(QStringView code)
{
    if (!m_known) // a save that failed took the kept document with it
        ReadDocument();
    return m_doc.SectionHasKeys(code);
}

void TSettingsFile::ReadGenre(TGameGenresData &genre)
{
    if (KindOfPath(m_path) == TPathKind::RegularFile)
        ReadGenreSection(ReadDocument(), genre);
}

void TSettingsFile::Save(TGameConfig &config)
{
    TPendingSave save = PrepareSave(config);
    CommitSave(save);
}

TPendingSave TSettingsFile::PrepareSave(TGameConfig &config)
{
    TPendingSave save{DocumentToChange(), {}};
    WriteGameConfig(save.doc, config);
    save.doc.Settle(); // kept below: a later save that changes nothing encodes nothing
    save.bytes = save.doc.ToBytes();
    // A file in GB18030 is told from UTF-8 by bytes that UTF-8 does not allow; a
    // change that left none would have the file read back as other characters.
    if (save.doc.Encoding() == TTextEncoding::Gb18030 && !IsAscii(save.bytes)
        && QUtf8StringView(save.bytes).isValidUtf8())
        throw LudoError(u"The settings file \"%1\" is in GB18030, which with this change would "
                        "read as UTF-8 and show other characters; nothing was saved. Save the file "
                        "as UTF-8 in a text editor, then try again"_s.arg(m_path));
    if (save.bytes.size() > kMaxSettingsFileBytes)
        throw LudoError(
            u"The settings file \"%1\" would grow to %2 bytes, more than the %3 "
            "that it may hold; nothing was saved"_s.arg(m_path, QString::number(save.bytes.size()),
                                                        QString::number(kMaxSettingsFileBytes)));
    return save;
}

// Replaces the file whole: the bytes go to a temporary file that takes the file's
// place only once all of them are written.
void TSettingsFile::CommitSave(TPendingSave &save)
{
    m_written = ReplaceFile(m_path, save.bytes);
    m_bytes = save.bytes;
    m_doc = std::move(save.doc);
    m_known = true;
}

void LoadGameConfig(const QString &path, TGameConfig &config, TGenresList &genresList)
{
    TSettingsFile(path).Load(config, genresList);
}

void SaveGameConfig(const QString &path, TGameConfig &config)
{
    TSettingsFile(path).Save(config);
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
        if (!ReadGenreSection(doc, genre))
            continue;
        // Set by position rather than by name: the entry just appended is the one
        // that describes this genre, even for a code that holds "=".
        genresList.SetValueAt(genresList.Count() - 1, genre.DisplayName);
    }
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
        for (const TGenreKey &k : kGenreKeys)
            doc.SetValue(genre.GenresName, k.key.toString(), genre.*k.field);
    }
}
