#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells the table session that its settings file may have been changed by
// another program (the command line, a text editor, a second window). It watches the
// file and its folder, since a save that replaces the file puts a new file at
// the path, and waits for a short quiet spell, so that a burst of changes comes
// as one. What changed, if anything, is for the session to find out.
class TSettingsWatcher final : public QObject {
    Q_OBJECT

public:
    TSettingsWatcher(const QString &path, QObject *parent);

    // Says Changed again after the quiet spell, for a window that could not
    // take the change in just now.
    void Later();

Q_SIGNALS:
    void Changed();

private:
    void Touched();

    QString m_path;
    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
};
