#include "SettingsFile.h"

#include "FileAccess.h"
#include "Logging.h"
#include "LudoError.h"
#include "ProgramFolder.h"
#include "TextHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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

// Lays `config` over `doc`, the file as another program left it, with `base`,
// the file the table was read from, as what both started from; `config` is
// then the table as merged, as the file will hold it. Returns the keys that
// both changed.
QList<TSaveConflict> MergeAndReread(TIniDocument &doc, const TIniDocument &base,
                                    TGameConfig &config)
{
    QList<TSaveConflict> conflicts = MergeGameConfig(doc, base, config);
    TGenresList unused;
    TGameConfig merged;
    ReadGameConfig(doc, merged, unused);
    config = std::move(merged);
    return conflicts;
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
        TIniDocument created = NewSettingsDocument();
        created.Settle();
        QByteArray bytes = created.ToBytes();
        if (const std::optional<TFileStamp> stamp = CreateNewFile(m_path, bytes)) {
            lock.RecordSave({*stamp, ContentChecksum(bytes)});
            ReadGameConfig(created, config, genresList);
            KeepAsBase(std::move(bytes), std::move(created), *stamp);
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
                // Compared once here; the callers ask `asKept` rather than compare again.
                read->asKept = m_baseBytes && read->bytes == *m_baseBytes;
                if (read->asKept || IsVouchedFor(*read, lastSave))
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

// Whether the lock file's record vouches for a file just read, by its stamp and
// its checksum both.
bool TSettingsFile::IsVouchedFor(const TSettledRead &read,
                                 const std::optional<TWholeRecord> &record)
{
    return record && SameWrite(read.stamp, record->stamp)
           && ContentChecksum(read.bytes) == record->checksum;
}

// The document of the file as it is now, which becomes the base; the kept one
// serves while the file still holds its bytes.
const TIniDocument &TSettingsFile::ReadBase(const TFileLock &lock)
{
    TSettledRead read = ReadSettled(lock);
    if (m_baseDoc && read.asKept)
        return *m_baseDoc;
    m_baseDoc.reset(); // its memory is free before the new document takes its own
    m_baseBytes.reset();
    TIniDocument doc = read.doc ? *std::move(read.doc) : TIniDocument::FromBytes(read.bytes);
    KeepAsBase(std::move(read.bytes), std::move(doc), read.stamp);
    return *m_baseDoc;
}

void TSettingsFile::KeepAsBase(QByteArray bytes, TIniDocument doc, const TFileStamp &stamp)
{
    m_baseWhole = LooksWhole(doc);
    m_baseBytes = std::move(bytes);
    m_baseDoc = std::move(doc);
    m_baseStamp = stamp;
}

// Where the file still bears the stamp of the write or read that the kept bytes
// came from, a save takes it for those bytes without reading it first, and lays
// the table over the kept document. Nothing is trusted on the stamp alone: the
// check just before the rename reads the file and compares it with the kept
// bytes (readAtNs 0 says it was not read), and where another program wrote it
// meanwhile, within one tick of the file system's clock, merges again over
// what it wrote. A save thus reads the file once, not twice.
bool TSettingsFile::TakeKeptAsRead(TPendingSave &save)
{
    if (!m_baseBytes || !m_baseDoc)
        return false;
    const std::optional<TFileStamp> now = StampAt(m_path);
    if (!now || !SameWrite(*now, m_baseStamp))
        return false;
    save.read = *m_baseBytes;
    save.readStamp = *now;
    save.readAtNs = 0;
    save.doc = *std::exchange(m_baseDoc, std::nullopt);
    return true;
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
    if (m_baseDoc && read.asKept)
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
        if (TakeKeptAsRead(save)) {
            WriteGameConfig(save.doc, config);
            break;
        }
        TSettledRead now = ReadSettled(lock);
        save.read = now.bytes;
        save.readStamp = now.stamp;
        save.readAtNs = now.readAtNs;
        if (!m_baseBytes || now.asKept) {
            // No one else wrote since: the kept document is the file as it is now,
            // handed over rather than copied.
            save.doc = m_baseDoc && m_baseBytes ? *std::exchange(m_baseDoc, std::nullopt)
                       : now.doc                ? *std::move(now.doc)
                                                : TIniDocument::FromBytes(now.bytes);
            WriteGameConfig(save.doc, config);
        } else {
            save.doc = now.doc ? *std::move(now.doc) : TIniDocument::FromBytes(now.bytes);
            save.conflicts = MergeAndReread(save.doc, KeptDocument(), config);
            qCDebug(lcMerge) << "another program wrote" << m_path << "since it was read; merged,"
                             << save.conflicts.size() << "keys changed on both sides";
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
// tick; whole seconds on some); and always where the save did not read the
// file but took it for the bytes last kept.
bool TSettingsFile::StillAsRead(const TPendingSave &save) const
{
    const std::optional<TFileStamp> now = StampAt(m_path);
    if (now != save.readStamp)
        return false;
    const bool wholeSeconds =
        now->changedNs % 1'000'000'000 == 0 && now->statusNs % 1'000'000'000 == 0;
    const qint64 stepNs = wholeSeconds ? 2'000'000'000 : 20'000'000;
    if (save.readAtNs != 0 && now->statusNs < save.readAtNs - stepNs)
        return true;
    return FileHolds(m_path, save.readStamp, save.read);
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
    for (const TSaveConflict &c : MergeAndReread(save.doc, base, config)) {
        if (!save.conflicts.contains(c))
            save.conflicts.append(c);
    }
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
    KeepAsBase(save.bytes, std::move(save.doc), *made);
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
