#include "SettingsWatcher.h"

#include <QFileInfo>

namespace {

// Long enough for a program that writes in several steps to finish.
constexpr int kSettleMs = 300;

} // namespace

TSettingsWatcher::TSettingsWatcher(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(QFileInfo(path).absoluteFilePath())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kSettleMs);
    connect(&m_quiet, &QTimer::timeout, this, &TSettingsWatcher::Changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &TSettingsWatcher::Touched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TSettingsWatcher::Touched);
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    Touched();
    m_quiet.stop(); // watching starts now; nothing has changed yet
}

void TSettingsWatcher::Later()
{
    m_quiet.start();
}

void TSettingsWatcher::Touched()
{
    // A file that was replaced is watched no more; its successor is, once it exists.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_quiet.start();
}
