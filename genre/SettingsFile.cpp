#include "SettingsFile.h"

#include "CommaList.h"
#include "FileAccess.h"
#include "GenreCode.h"
#include "Logging.h"
#include "LudoError.h"
#include "ProgramFolder.h"
#include "TextHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <algorithm>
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

// Reads the genre's fields from its section; false when it has none with a key.
bool ReadGenreSection(const TIniDocument &doc, TGameGenresData &genre)
{
    if (!doc.SectionHasKeys(genre.GenresName))
        return false;
    for (const TGenreKey &k : GenreKeys())
        genre.*k.field = doc.Value(genre.GenresName, k.key).value_or(QString());
    return true;
}

bool IsAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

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

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds g_restTimeOfNewFiles = TSettingsFile::kDefaultRestTime;

qint64 NowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

QString TooLargeText()
{
    return u"The settings file \"%1\" is too large (%2 bytes; at most %3)"_s;
}

QString StillBeingWrittenText(const QString &path)
{
    return u"The settings file \"%1\" is being written by another program (it changed a moment "
           "ago, or has lost its [Config] section) and was not whole in time; nothing was "
           "changed. Try again once it is written; should it stay so, put its [Config] section "
           "back or remove the file"_s.arg(path);
}

// Whether a file's bytes hold the table's own section: a file that lost it
// since a save left one there is being written, not a table.
bool LooksWhole(const TIniDocument &doc)
{
    return doc.SectionHasKeys(kConfigSection);
}

} // namespace

void TSettingsFile::SetRestTimeOfNewFiles(std::chrono::milliseconds rest)
{
    g_restTimeOfNewFiles = rest;
}

std::chrono::milliseconds TSettingsFile::RestTimeOfNewFiles()
{
    return g_restTimeOfNewFiles;
}

TSettingsFile::TSettingsFile(QString path)
    : m_path(std::move(path))
{
}

TSettingsFile::THold::THold(TSettingsFile &file)
    : m_file(file)
{
    m_file.m_held =
        TFileLock(m_file.m_path, m_file.m_lockWait, m_file.m_whileWaiting, &m_file.m_fellBack);
    m_file.m_holding = true;
}

TSettingsFile::THold::~THold()
{
    m_file.m_holding = false;
    m_file.m_held.Release();
}

// The lock for one read or save: none of its own inside a hold.
TFileLock TSettingsFile::LockForChange()
{
    if (m_holding)
        return TFileLock();
    return TFileLock(m_path, m_lockWait, m_whileWaiting, &m_fellBack);
}

const TFileLock &TSettingsFile::ActiveLock(const TFileLock &own) const
{
    return m_holding ? m_held : own;
}

bool TSettingsFile::IsMissing() const
{
    return KindOfPath(m_path) == TPathKind::Missing;
}

void TSettingsFile::Load(TGameConfig &config, TGenresList &genresList)
{
    const TFileLock own = LockForChange();
    const TFileLock &lock = ActiveLock(own);
    if (KindOfPath(m_path) == TPathKind::Missing) {
        TIniDocument created;
        for (const ConfigKey &k : kConfigKeys) {
            if (!k.whenSet)
                created.SetValue(kConfigSection.toString(), k.key.toString(),
                                 k.fallback.toString());
        }
        created.Settle();
        QByteArray bytes = created.ToBytes();
        if (const std::optional<TFileStamp> stamp = CreateNewFile(m_path, bytes)) {
            lock.RecordSave({*stamp, ContentChecksum(bytes)});
            ReadGameConfig(created, config, genresList);
            KeepAsBase(std::move(bytes), std::move(created));
            return;
        }
        // Another program made the file first: it is read as that one made it.
    }
    ReadInto(lock, config, genresList);
}

bool TSettingsFile::Reload(TGameConfig &config, TGenresList &genresList)
{
    const TFileLock own = LockForChange();
    if (KindOfPath(m_path) == TPathKind::Missing)
        return false;
    ReadInto(ActiveLock(own), config, genresList);
    return true;
}

void TSettingsFile::ReadInto(const TFileLock &lock, TGameConfig &config, TGenresList &genresList)
{
    if (KindOfPath(m_path) == TPathKind::Other)
        throw NotARegularFileError(m_path);
    ReadGameConfig(ReadBase(lock), config, genresList);
}

// The file as it is now, once it is whole: as a Ludomatch save left it (or a
// reader found it whole), which the lock file records with the checksum of its
// bytes; or as this object last took it; or else unchanged for the rest time on
// this machine's clock, and holding its [Config] section where the last save or
// read had one. Another program may be writing it in pieces with pauses between
// them (an editor, a shell's redirection); half a file taken for the table would
// be saved back as the table. The rest is measured from when this program first
// saw the file as it is, never from the file's own times, which another
// machine's clock may have set. A file that is not whole within the lock's wait
// is a failure.
TSettingsFile::TSettledRead TSettingsFile::ReadSettled(const TFileLock &lock)
{
    const Clock::time_point deadline = Clock::now() + m_lockWait;
    const std::optional<TWholeRecord> lastSave = lock.LastSave();
    const bool wasWhole = (lastSave && lastSave->stamp.size > 0) || m_baseWhole;
    std::optional<TSettledRead> read;
    Clock::time_point restedAt;
    bool whole = false;
    while (true) {
        if (!read || StampAt(m_path) != read->stamp) {
            const qint64 readAtNs = NowNs();
            std::optional<TWholeRead> once =
                ReadFileOnce(m_path, kMaxSettingsFileBytes, TooLargeText());
            read.reset();
            if (once) {
                read = TSettledRead{std::move(once->bytes), once->stamp, readAtNs, std::nullopt};
                if (IsVouchedFor(*read, lastSave))
                    return *std::move(read);
                restedAt = Clock::now() + m_restTime;
                whole = !wasWhole;
                if (wasWhole) {
                    read->doc = TIniDocument::FromBytes(read->bytes);
                    whole = LooksWhole(*read->doc);
                }
            }
        }
        if (read && whole && Clock::now() >= restedAt) {
            // Whole: the next reader need not wait for it again.
            lock.RecordSave({read->stamp, ContentChecksum(read->bytes)});
            return *std::move(read);
        }
        if (Clock::now() >= deadline)
            throw LudoError(StillBeingWrittenText(m_path));
        PauseWhileWaiting(m_path, std::chrono::milliseconds(20), m_whileWaiting);
    }
}

// Whether a file just read is known to be whole without a rest: the bytes this
// object last took, or those that the lock file's record vouches for by their
// stamp and checksum both.
bool TSettingsFile::IsVouchedFor(const TSettledRead &read,
                                 const std::optional<TWholeRecord> &record) const
{
    if (m_baseBytes && read.bytes == *m_baseBytes)
        return true;
    return record && SameWrite(read.stamp, record->stamp)
           && ContentChecksum(read.bytes) == record->checksum;
}

// The document of the file as it is now, which becomes the base; the kept one
// serves while the file still holds its bytes.
const TIniDocument &TSettingsFile::ReadBase(const TFileLock &lock)
{
    TSettledRead read = ReadSettled(lock);
    if (m_baseDoc && m_baseBytes == read.bytes)
        return *m_baseDoc;
    m_baseDoc.reset(); // its memory is free before the new document takes its own
    m_baseBytes.reset();
    TIniDocument doc = read.doc ? *std::move(read.doc) : TIniDocument::FromBytes(read.bytes);
    KeepAsBase(std::move(read.bytes), std::move(doc));
    return *m_baseDoc;
}

void TSettingsFile::KeepAsBase(QByteArray bytes, TIniDocument doc)
{
    m_baseWhole = LooksWhole(doc);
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
    if (!m_baseBytes) { // never read: the file as it is now
        const TFileLock own = LockForChange();
        return ReadBase(ActiveLock(own)).SectionHasKeys(code);
    }
    return KeptDocument().SectionHasKeys(code);
}

void TSettingsFile::ReadGenre(TGameGenresData &genre)
{
    const TFileLock own = LockForChange();
    if (KindOfPath(m_path) != TPathKind::RegularFile)
        return;
    const TSettledRead read = ReadSettled(ActiveLock(own));
    if (m_baseDoc && m_baseBytes == read.bytes)
        ReadGenreSection(*m_baseDoc, genre);
    else
        ReadGenreSection(read.doc ? *read.doc : TIniDocument::FromBytes(read.bytes), genre);
}

// Whether the bytes differ is all that is asked: a file that another program is
// still writing differs too, and the load that follows waits for it.
bool TSettingsFile::IsUpToDate()
{
    const TFileLock own = LockForChange();
    if (!m_baseBytes || KindOfPath(m_path) != TPathKind::RegularFile)
        return false;
    const std::optional<TWholeRead> read =
        ReadFileOnce(m_path, kMaxSettingsFileBytes, TooLargeText());
    return read && read->bytes == *m_baseBytes;
}

QList<TSaveConflict> TSettingsFile::Save(TGameConfig &config)
{
    TPendingSave save = PrepareSave(config);
    CommitSave(save, config);
    return std::move(save.conflicts);
}

TPendingSave TSettingsFile::PrepareSave(TGameConfig &config)
{
    TPendingSave save;
    save.lock = LockForChange();
    const TFileLock &lock = ActiveLock(save.lock);
    switch (KindOfPath(m_path)) {
    case TPathKind::Missing:
        // Nothing to keep: the table is written whole into a new file.
        save.create = true;
        WriteGameConfig(save.doc, config);
        break;
    case TPathKind::Other: // never replaced; a save says so as it says any failure
        throw UnableToWriteError(m_path);
    case TPathKind::RegularFile: {
        TSettledRead now = ReadSettled(lock);
        save.read = now.bytes;
        save.readStamp = now.stamp;
        save.readAtNs = now.readAtNs;
        if (!m_baseBytes || m_baseBytes == now.bytes) {
            // No one else wrote since: the kept document is the file as it is now,
            // handed over rather than copied.
            save.doc = m_baseDoc && m_baseBytes ? *std::exchange(m_baseDoc, std::nullopt)
                       : now.doc                ? *std::move(now.doc)
                                                : TIniDocument::FromBytes(now.bytes);
            WriteGameConfig(save.doc, config);
        } else {
            save.doc = now.doc ? *std::move(now.doc) : TIniDocument::FromBytes(now.bytes);
            save.conflicts = MergeGameConfig(save.doc, KeptDocument(), config);
            qCDebug(lcMerge) << "another program wrote" << m_path << "since it was read; merged,"
                             << save.conflicts.size() << "keys changed on both sides";
            TGenresList unused;
            TGameConfig merged;
            ReadGameConfig(save.doc, merged, unused);
            config = std::move(merged);
        }
        break;
    }
    }
    FinishBytes(save);
    return save;
}

void TSettingsFile::FinishBytes(TPendingSave &save)
{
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
}

// Whether the file is still the one the save read. Another program (sed -i, an
// editor) takes no lock of ours: it may have put a new file in its place or
// written it where it stands. Where identity, size and times agree, the bytes
// are compared too, but only while the times are too close to the read to tell
// a later write: the times of a file system move on in steps (Linux's clock
// tick; whole seconds on some).
bool TSettingsFile::StillAsRead(const TPendingSave &save) const
{
    const std::optional<TFileStamp> now = StampAt(m_path);
    if (now != save.readStamp)
        return false;
    const bool wholeSeconds =
        now->changedNs % 1'000'000'000 == 0 && now->statusNs % 1'000'000'000 == 0;
    const qint64 stepNs = wholeSeconds ? 2'000'000'000 : 20'000'000;
    if (now->statusNs < save.readAtNs - stepNs)
        return true;
    const std::optional<TWholeRead> read =
        ReadFileOnce(m_path, kMaxSettingsFileBytes, TooLargeText());
    return read && read->stamp == save.readStamp && read->bytes == save.read;
}

// The save's table laid again over the file as another program left it, with the
// file the save read as the base.
void TSettingsFile::MergeAgain(TPendingSave &save, TGameConfig &config)
{
    const TFileLock &lock = ActiveLock(save.lock);
    if (KindOfPath(m_path) == TPathKind::Missing) {
        save.create = true; // removed meanwhile: written whole, as into a new file
        save.doc = TIniDocument();
        WriteGameConfig(save.doc, config);
        FinishBytes(save);
        return;
    }
    TSettledRead now = ReadSettled(lock);
    qCDebug(lcMerge) << "another program changed" << m_path << "before the rename; merged again";
    const TIniDocument base = TIniDocument::FromBytes(save.read);
    save.doc = now.doc ? *std::move(now.doc) : TIniDocument::FromBytes(now.bytes);
    for (const TSaveConflict &c : MergeGameConfig(save.doc, base, config)) {
        if (!save.conflicts.contains(c))
            save.conflicts.append(c);
    }
    TGenresList unused;
    TGameConfig merged;
    ReadGameConfig(save.doc, merged, unused);
    config = std::move(merged);
    save.read = std::move(now.bytes);
    save.readStamp = now.stamp;
    save.readAtNs = now.readAtNs;
    FinishBytes(save);
}

// Replaces the file whole: the bytes go to a temporary file that takes the file's
// place only once all of them are written, and only while the file is still the
// one the save read.
void TSettingsFile::CommitSave(TPendingSave &save, TGameConfig &config)
{
    const TFileLock &lock = ActiveLock(save.lock);
    if (!lock.MaySave())
        throw LudoError(lock.WhyNoSave(), TErrorKind::CannotWrite, m_path);
    std::optional<TFileStamp> made;
    for (int attempt = 0; !made; ++attempt) {
        if (attempt == 5) // another program that keeps writing it
            throw LudoError(StillBeingWrittenText(m_path));
        if (attempt > 0)
            MergeAgain(save, config);
        if (save.create) {
            made = CreateNewFile(m_path, save.bytes);
            if (!made) // another program made the file since it was found missing
                throw UnableToWriteError(m_path);
        } else {
            made = ReplaceFileIf(m_path, save.bytes, [&] { return StillAsRead(save); });
        }
    }
    lock.RecordSave({*made, ContentChecksum(save.bytes)});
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
        ReadGenreSection(doc, genre);
    }
    // The list is made from the table, never beside it, so that the two cannot drift apart.
    ListGenres(config, genresList);
}

namespace {

// The keys of `codes` that `keep` holds, in their order, each once.
QStringList KeysIn(const QStringList &codes, const QSet<QString> &keep)
{
    QStringList keys;
    QSet<QString> seen;
    for (const QString &code : codes) {
        const QString key = CodeKey(code);
        if (keep.contains(key) && !seen.contains(key)) {
            keys.append(key);
            seen.insert(key);
        }
    }
    return keys;
}

QSet<QString> KeySet(const QStringList &codes)
{
    QSet<QString> keys;
    for (const QString &code : codes)
        keys.insert(CodeKey(code));
    return keys;
}

// The code list of both sides, its membership and its order merged apart: the
// genres that either added, less those that either removed, in the order of the
// side that reordered the genres that all three share (the other program's
// where neither did), with the codes that only the other side has each after
// the code it follows there. `bothReordered` says when both sides did, where
// this program's order stands.
QString MergeCodeLists(const QString &base, const QString &ours, const QString &theirs,
                       bool &bothReordered)
{
    const QStringList baseCodes = SplitCommaList(base);
    const QStringList ourCodes = SplitCommaList(ours);
    const QStringList theirCodes = SplitCommaList(theirs);
    const QSet<QString> inBase = KeySet(baseCodes), inOurs = KeySet(ourCodes),
                        inTheirs = KeySet(theirCodes);
    const QSet<QString> shared = QSet<QString>(inBase).intersect(inOurs).intersect(inTheirs);
    const QStringList baseOrder = KeysIn(baseCodes, shared);
    const bool weReordered = KeysIn(ourCodes, shared) != baseOrder;
    const bool theyReordered = KeysIn(theirCodes, shared) != baseOrder;
    bothReordered = weReordered && theyReordered;
    const bool oursFirst = weReordered;
    const QStringList &first = oursFirst ? ourCodes : theirCodes;
    const QStringList &second = oursFirst ? theirCodes : ourCodes;

    // A genre stays unless one side removed it: it was there before and that side
    // has it no more.
    const auto stays = [&](const QString &key) {
        return !inBase.contains(key) || (inOurs.contains(key) && inTheirs.contains(key));
    };
    QStringList merged;
    QSet<QString> inMerged;
    for (const QString &code : first) {
        const QString key = CodeKey(code);
        if (stays(key)) { // duplicates kept as the side wrote them
            merged.append(code);
            inMerged.insert(key);
        }
    }
    for (qsizetype i = 0; i < second.size(); ++i) {
        const QString key = CodeKey(second[i]);
        if (inMerged.contains(key) || !stays(key))
            continue;
        qsizetype at = 0; // after the nearest code before it that the list has
        for (qsizetype before = i - 1; before >= 0 && at == 0; --before) {
            for (qsizetype m = merged.size() - 1; m >= 0; --m) {
                if (SameCode(merged[m], second[before])) {
                    at = m + 1;
                    break;
                }
            }
        }
        merged.insert(at, second[i]);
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
                && mine != theirs) {
                bool bothReordered = false;
                value = MergeCodeLists(baseValue, mine, theirs, bothReordered);
                if (bothReordered)
                    conflicts.append({{}, key});
            } else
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
        for (const TGenreKey &k : GenreKeys()) {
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
    if (noOneElse)
        return conflicts;

    // A genre that the other program removed goes, and each field that this one
    // changed of it is told: the edit is lost, and must not be lost silently.
    const QSet<QString> baseCodes = KeySet(SplitCommaList(
        base.Value(config, u"GenresName"_s).value_or(kDefaultGenresName.toString())));
    for (const TGameGenresData &genre : std::as_const(ours.GameGenres)) {
        const QString section = SectionKey(genre.GenresName);
        if (written.contains(section) || !baseCodes.contains(CodeKey(genre.GenresName)))
            continue;
        for (const TGenreKey &k : GenreKeys()) {
            const QString key = k.key.toString();
            const TSaveConflict lost{genre.GenresName, key};
            if (genre.*k.field != base.Value(genre.GenresName, key).value_or(QString())
                && !conflicts.contains(lost))
                conflicts.append(lost);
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
