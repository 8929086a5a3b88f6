#include "SettingsFile.h"

#include "CommaList.h"
#include "FileAccess.h"
#include "GenreCode.h"
#include "LudoError.h"
#include "ProgramFolder.h"
#include "TextHelpers.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ConfigKey {
    QStringView key;
    QString TGameConfig::*field;
    QStringView fallback; // when the key is missing
    // Added to a file only once it holds a value, so that a table which never
    // used it keeps the bytes it had before the key existed.
    bool whenSet = false;
};

const std::array<ConfigKey, 6> kConfigKeys{{
    {kGameFileKey, &TGameConfig::GameFile, {}},
    {kGenresNameKey, &TGameConfig::GenresName, kDefaultGenresName},
    {kThemesNameKey, &TGameConfig::ThemesName, {}},
    {kThemesLanguageKey, &TGameConfig::ThemesLanguage, {}, true},
    {u"Game", &TGameConfig::Game, {}, true},
    {u"ThemesRating", &TGameConfig::ThemesRating, {}, true},
}};

const std::array<TGenreKey, 10> kGenreKeys{{
    {u"FullName", &TGameGenresData::FullName, false},
    {u"DisplayName", &TGameGenresData::DisplayName, false},
    {u"Customer", &TGameGenresData::Customer, false},
    {u"MinorGenres", &TGameGenresData::MinorGenres, false},
    {u"Scheme", &TGameGenresData::Scheme, false},
    {kThemesKey, &TGameGenresData::Themes, false},
    {u"Focus", &TGameGenresData::Focus, true},
    {u"Align", &TGameGenresData::Align, true},
    {u"Priorities", &TGameGenresData::Priorities, true},
    {u"Unlock", &TGameGenresData::Unlock, true},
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
    const QString folder = UserConfigFolder();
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

TSettingsFile::THold::THold(TSettingsFile &file)
    : m_file(file)
{
    m_file.m_held = TFileLock(m_file.m_path, m_file.m_lockWait);
    m_file.m_holding = true;
}

TSettingsFile::THold::~THold()
{
    m_file.m_holding = false;
    m_file.m_held.Release();
}

// The lock for one read or save: none of its own inside a hold, which takes the
// lock of a file that a load made meanwhile.
TFileLock TSettingsFile::LockForChange()
{
    if (!m_holding)
        return TFileLock(m_path, m_lockWait);
    if (!m_held.IsHeld())
        m_held = TFileLock(m_path, m_lockWait);
    return TFileLock();
}

void TSettingsFile::Load(TGameConfig &config, TGenresList &genresList)
{
    TFileLock lock = LockForChange();
    switch (KindOfPath(m_path)) {
    case TPathKind::Missing: {
        TIniDocument created;
        for (const ConfigKey &k : kConfigKeys) {
            if (!k.whenSet)
                created.SetValue(kConfigSection.toString(), k.key.toString(),
                                 k.fallback.toString());
        }
        created.Settle();
        QByteArray bytes = created.ToBytes();
        const std::optional<TFileStamp> stamp = CreateNewFile(m_path, bytes);
        lock = LockForChange(); // the file that stands there now, for a hold
        if (stamp) {
            m_written = *stamp;
            ReadGameConfig(created, config, genresList);
            KeepAsBase(std::move(bytes), std::move(created));
            return;
        }
        // Another program made the file first: it is read as that one made it.
        ReadGameConfig(ReadBase(), config, genresList);
        return;
    }
    case TPathKind::Other:
        throw NotARegularFileError(m_path);
    case TPathKind::RegularFile:
        break;
    }
    ReadGameConfig(ReadBase(), config, genresList);
}

QByteArray TSettingsFile::ReadBytes()
{
    // An in-place save that stopped part way is undone before the file is read;
    // the file's lock, held by loads and saves, keeps other programs of ours
    // from writing it meanwhile.
    if (RollBackInterruptedWrite(m_path))
        m_rolledBack = true;
    return ReadWholeFile(m_path, kMaxSettingsFileBytes,
                         u"The settings file \"%1\" is too large (%2 bytes; at most %3)"_s,
                         m_written);
}

// The document of the file as it is now, which becomes the base; the kept one
// serves while the file still holds its bytes.
const TIniDocument &TSettingsFile::ReadBase()
{
    QByteArray bytes = ReadBytes();
    if (m_baseDoc && m_baseBytes == bytes)
        return *m_baseDoc;
    m_baseDoc.reset(); // its memory is free before the new document takes its own
    m_baseBytes.reset();
    TIniDocument doc = TIniDocument::FromBytes(bytes);
    KeepAsBase(std::move(bytes), std::move(doc));
    return *m_baseDoc;
}

void TSettingsFile::KeepAsBase(QByteArray bytes, TIniDocument doc)
{
    m_baseBytes = std::move(bytes);
    m_baseDoc = std::move(doc);
}

// The document of the file as last read or written; a save that failed took the
// kept one with it, and it is parsed again.
const TIniDocument &TSettingsFile::KeptDocument()
{
    if (!m_baseDoc)
        m_baseDoc = TIniDocument::FromBytes(*m_baseBytes);
    return *m_baseDoc;
}

bool TSettingsFile::SectionHasKeys(QStringView code)
{
    if (!m_baseBytes) // never read: the file as it is now
        return ReadBase().SectionHasKeys(code);
    return KeptDocument().SectionHasKeys(code);
}

void TSettingsFile::ReadGenre(TGameGenresData &genre)
{
    if (KindOfPath(m_path) != TPathKind::RegularFile)
        return;
    const QByteArray bytes = ReadBytes();
    if (m_baseDoc && m_baseBytes == bytes)
        ReadGenreSection(*m_baseDoc, genre);
    else
        ReadGenreSection(TIniDocument::FromBytes(bytes), genre);
}

bool TSettingsFile::IsUpToDate()
{
    return KindOfPath(m_path) == TPathKind::RegularFile && m_baseBytes == ReadBytes();
}

QList<TSaveConflict> TSettingsFile::Save(TGameConfig &config)
{
    TPendingSave save = PrepareSave(config);
    CommitSave(save);
    return std::move(save.conflicts);
}

TPendingSave TSettingsFile::PrepareSave(TGameConfig &config)
{
    TPendingSave save;
    save.lock = LockForChange();
    switch (KindOfPath(m_path)) {
    case TPathKind::Missing:
        // Nothing to keep: the table is written whole into a new file.
        save.create = true;
        WriteGameConfig(save.doc, config);
        break;
    case TPathKind::Other: // never replaced; a save says so as it says any failure
        throw UnableToWriteError(m_path);
    case TPathKind::RegularFile: {
        const QByteArray now = ReadBytes();
        if (!m_baseBytes || m_baseBytes == now) {
            // No one else wrote since: the kept document is the file as it is now,
            // handed over rather than copied.
            save.doc = m_baseDoc && m_baseBytes ? *std::exchange(m_baseDoc, std::nullopt)
                                                : TIniDocument::FromBytes(now);
            WriteGameConfig(save.doc, config);
        } else {
            save.doc = TIniDocument::FromBytes(now);
            save.conflicts = MergeGameConfig(save.doc, KeptDocument(), config);
            TGenresList unused;
            TGameConfig merged;
            ReadGameConfig(save.doc, merged, unused);
            config = std::move(merged);
        }
        break;
    }
    }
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
    if (save.create) {
        const std::optional<TFileStamp> made = CreateNewFile(m_path, save.bytes);
        if (!made) // another program made the file since it was found missing
            throw UnableToWriteError(m_path);
        m_written = *made;
    } else {
        m_written = ReplaceFile(m_path, save.bytes);
    }
    KeepAsBase(save.bytes, std::move(save.doc));
    save.lock.Release();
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

namespace {

// The codes of `merged`: those of `ours`, less the genres that the other program
// removed, with those it added, each after the code it follows there.
QString MergeCodeLists(const QString &base, const QString &ours, const QString &theirs)
{
    const QStringList baseCodes = SplitCommaList(base);
    const QStringList theirCodes = SplitCommaList(theirs);
    QSet<QString> inBase, inTheirs;
    for (const QString &code : baseCodes)
        inBase.insert(CodeKey(code));
    for (const QString &code : theirCodes)
        inTheirs.insert(CodeKey(code));

    QStringList merged;
    QSet<QString> inMerged;
    for (const QString &code : SplitCommaList(ours)) {
        const QString key = CodeKey(code);
        if (inBase.contains(key) && !inTheirs.contains(key))
            continue; // removed by the other program
        merged.append(code);
        inMerged.insert(key);
    }
    for (qsizetype i = 0; i < theirCodes.size(); ++i) {
        const QString key = CodeKey(theirCodes[i]);
        if (inBase.contains(key) || inMerged.contains(key))
            continue;
        qsizetype at = 0; // after the nearest code before it that the list has
        for (qsizetype before = i - 1; before >= 0 && at == 0; --before) {
            for (qsizetype m = merged.size() - 1; m >= 0; --m) {
                if (SameCode(merged[m], theirCodes[before])) {
                    at = m + 1;
                    break;
                }
            }
        }
        merged.insert(at, theirCodes[i]);
        inMerged.insert(key);
    }
    return JoinQuotedCommaList(merged);
}

// Lays `ours` over `now` with `base` as what both started from; `base` may be
// `now` itself, where no one else wrote. Each key is read from both before it is
// written, once. Where no one else wrote, the merge of a key that this program
// holds once is its own value, whatever the file held: such a key is written
// without being read first (the two reads, each a copy of the value, cost a save
// that changes nothing as much again as writing the table).
QList<TSaveConflict> Merge(TIniDocument &now, const TIniDocument &base, TGameConfig &ours)
{
    const bool noOneElse = &base == &now;
    QList<TSaveConflict> conflicts;
    // The value to write: this program's where it changed the key, else the file's.
    const auto merge = [&](const QString &code, const QString &key, const QString &baseValue,
                           const QString &theirs, const std::optional<QString> &mine) {
        if (!mine || *mine == baseValue)
            return theirs;
        if (theirs != baseValue && theirs != *mine)
            conflicts.append({code, key});
        return *mine;
    };

    const QString config = kConfigSection.toString();
    for (const ConfigKey &k : kConfigKeys) {
        const QString key = k.key.toString();
        QString value;
        if (noOneElse) {
            value = ours.*k.field;
        } else {
            const QString baseValue = base.Value(config, key).value_or(k.fallback.toString());
            const QString theirs = now.Value(config, key).value_or(k.fallback.toString());
            const QString &mine = ours.*k.field;
            if (k.field == &TGameConfig::GenresName && mine != baseValue && theirs != baseValue
                && mine != theirs)
                value = MergeCodeLists(baseValue, mine, theirs); // both kept, no conflict
            else
                value = merge({}, key, baseValue, theirs, mine);
        }
        if (k.whenSet && value.isEmpty() && !now.Value(config, key))
            continue;
        now.SetValue(config, key, value);
    }

    // The genres of the merged list, one section each, in the order of first
    // mention; this program's value for a key is that of the last of its entries
    // that changed it.
    const QStringList codes =
        SplitCommaList(now.Value(config, kGenresNameKey.toString()).value_or(QString()));
    QHash<QString, QList<const TGameGenresData *>> entries;
    for (const TGameGenresData &genre : std::as_const(ours.GameGenres))
        entries[SectionKey(genre.GenresName)].append(&genre);
    QSet<QString> written;
    for (const QString &code : codes) {
        const QString section = SectionKey(code);
        if (written.contains(section))
            continue;
        written.insert(section);
        const QList<const TGameGenresData *> mine = entries.value(section);
        for (const TGenreKey &k : kGenreKeys) {
            const QString key = k.key.toString();
            QString value;
            if (noOneElse && mine.size() == 1) {
                value = mine.front()->*k.field;
            } else {
                const QString baseValue = base.Value(code, key).value_or(QString());
                std::optional<QString> changed;
                for (const TGameGenresData *genre : mine) {
                    if (!changed || genre->*k.field != baseValue)
                        changed = genre->*k.field;
                }
                value =
                    merge(code, key, baseValue, now.Value(code, key).value_or(QString()), changed);
            }
            if (k.whenSet && value.isEmpty() && !now.Value(code, key))
                continue;
            now.SetValue(code, key, value);
        }
    }
    return conflicts;
}

} // namespace

void WriteGameConfig(TIniDocument &doc, TGameConfig &config)
{
    MergeGameConfig(doc, doc, config);
}

QList<TSaveConflict> MergeGameConfig(TIniDocument &now, const TIniDocument &base, TGameConfig &ours)
{
    const QStringList codes = SplitCommaList(ours.GenresName);
    ours.GameGenres.resize(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i)
        ours.GameGenres[i].GenresName = codes[i];
    return Merge(now, base, ours);
}

void ListGenres(const TGameConfig &config, TGenresList &genresList)
{
    for (const TGameGenresData &genre : config.GameGenres)
        genresList.Append(genre.GenresName, genre.DisplayName);
}
