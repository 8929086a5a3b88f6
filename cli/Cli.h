#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What one run of the command-line companion printed and how it ended.
struct TCliResult {
    int exitCode = 0; // 0 success, 1 the command failed, 2 a usage error
    QByteArray out;   // UTF-8, one line per line, each ended by a line feed
    QByteArray err;
};

// Runs the companion with its arguments (without the program name). Without
// --ini it uses `defaultIni`, the settings file beside the executable; it is
// asked for only then, and an error it raises is the command's failure.
TCliResult RunCli(const QStringList &args, const std::function<QString()> &defaultIni);
TCliResult RunCli(const QStringList &args, const QString &defaultIni);
// The same with the arguments as the system passed them, as bytes. They are
// taken as file names are (QFile::decodeName); one whose bytes do not come back
// from that text unchanged cannot name a settings file, since the program could
// then only reach another file or none, and is refused as --ini.
TCliResult RunCli(const QList<QByteArray> &args, const std::function<QString()> &defaultIni);
