/*
 * Holds one settings file's table in memory and keeps it, the genre list and the file in step.
 * Work on the file goes through OnFile, which marks the session busy and frames waits with
 * signals. Loads and reloads read into fresh objects and then replace the held ones; saves and
 * imports meet in Commit, which writes first and then lets Take hold the result and announce it.
 */
#include "TableSession.h"

#include "FileAccess.h"
#include "Logging.h"
#include "SettingsWatcher.h"

#include <QScopeGuard>

TTableSession::TTableSession(const QString &path, QObject *parent)
    : QObject(parent)
    , m_file(path)
{
}

TTableSession::~TTableSession() = default;

void TTableSession::SetWhileWaiting(std::function<bool()> whileWaiting)
{
    m_whileWaiting = std::move(whileWaiting);
    m_file.SetWhileWaiting([this] {
        // Asked many times during one wait, but only the first call finds m_waiting false, so
        // WaitStarted is sent once until OnFile resets the flag.
        if (!std::exchange(m_waiting, true)) {
            qCDebug(lcLock) << "waiting for another program" << m_file.Path();
            Q_EMIT WaitStarted();
        }
        return !m_whileWaiting || m_whileWaiting();
    });
}

template <typename Work>
auto TTableSession::OnFile(Work &&work)
{
    m_busy = true;
    // The guard also runs when the work throws, so a failed or cancelled read cannot leave the
    // session busy or a wait without its WaitEnded.
    const auto done = qScopeGuard([this] {
        m_busy = false;
        if (std::exchange(m_waiting, false)) {
            qCDebug(lcLock) << "the wait is over" << m_file.Path();
            Q_EMIT WaitEnded();
        }
    });
    return work();
}

void TTableSession::Load()
{
    TGameConfig table;
    TGenresList genres;
    // Read into locals, so that an exception here leaves the held table and list untouched.
    OnFile([&] { m_file.Load(table, genres); });
    m_table = std::move(table);
    m_genres = std::move(genres);
    m_gone = false;
    qCDebug(lcSession) << "loaded" << m_file.Path() << m_genres.Count() << "genres";
    Q_EMIT TableChanged(TTableChange::Loaded);
}

void TTableSession::Watch(std::function<bool()> holdBack)
{
    m_holdBack = std::move(holdBack);
    // A second call only replaces the hold-back test; the watcher is made and connected once.
    if (m_watcher)
        return;
    m_watcher = new TSettingsWatcher(m_file.Path(), this);
    connect(m_watcher, &TSettingsWatcher::Changed, this, &TTableSession::OutsideChange);
    // A change made between the load and now is looked for as any other.
    m_watcher->Later();
}

// From the event loop: a failure is said, never raised into it.
void TTableSession::OutsideChange()
{
    // A change can arrive while a wait keeps the program answering; reading then would start a
    // second piece of work inside the first, so it is put off.
    if (m_busy || (m_holdBack && m_holdBack())) {
        m_watcher->Later();
        return;
    }
    if (const std::optional<TFailure> failure = FailureOf([this] { ReloadIfChanged(); }))
        Q_EMIT ReloadFailed(*failure);
}

bool TTableSession::ReloadIfChanged()
{
    if (KindOfPath(m_file.Path()) == TPathKind::Missing) {
        // Made again only when the player saves: a file removed on purpose stays removed.
        if (!std::exchange(m_gone, true)) {
            qCDebug(lcSession) << "the file is gone; the table is kept" << m_file.Path();
            Q_EMIT FileGone();
        }
        return false;
    }
    m_gone = false;
    TGameConfig table;
    TGenresList genres;
    // The check and the reading are one piece of work, and a file that is up to date is not read
    // again.
    const bool read = OnFile([&] { return !m_file.IsUpToDate() && m_file.Reload(table, genres); });
    if (!read)
        return false;
    qCDebug(lcSession) << "read again after another program's change" << m_file.Path();
    m_table = std::move(table);
    m_genres = std::move(genres);
    Q_EMIT TableChanged(TTableChange::Reloaded);
    return true;
}

QList<TSaveConflict> TTableSession::Save()
{
    // Passes a copy, so a failed save cannot alter the held table.
    return Save(m_table);
}

QList<TSaveConflict> TTableSession::Save(TGameConfig table)
{
    return Commit(std::move(table), TTableChange::Saved);
}

TImportResult TTableSession::Import(const QString &gameExe, const QString &namesLanguage,
                                    TOtherGame otherGame, TChangedFields fields)
{
    TImported imported = ImportTable(gameExe, m_table, namesLanguage, otherGame, fields);
    // Any other outcome skips the save and returns its result as it came.
    if (imported.result.outcome == TImportOutcome::Imported) {
        Commit(std::move(imported.table), TTableChange::Imported);
        imported.result.message = ImportDoneText();
    }
    return std::move(imported.result);
}

QList<TSaveConflict> TTableSession::Commit(TGameConfig table, TTableChange why)
{
    QList<TSaveConflict> conflicts = OnFile([&] { return m_file.Save(table); });
    // Reached only when the save did not throw.
    Take(std::move(table), why, conflicts);
    return conflicts;
}

void TTableSession::Take(TGameConfig table, TTableChange why, const QList<TSaveConflict> &conflicts)
{
    m_table = std::move(table);
    // ListGenres appends, so old entries must go first or positions would no longer match the
    // table.
    m_genres.Clear();
    ListGenres(m_table, m_genres);
    m_gone = false;
    Q_EMIT TableChanged(why);
    // Told after TableChanged, when the session already holds the saved table.
    if (!conflicts.isEmpty())
        Q_EMIT SavedOverOthers(conflicts);
}

bool TTableSession::SectionHasKeys(const QString &code)
{
    return OnFile([&] { return m_file.SectionHasKeys(code); });
}

void TTableSession::ReadGenre(TGameGenresData &genre)
{
    OnFile([&] { m_file.ReadGenre(genre); });
}
