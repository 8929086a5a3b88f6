#pragma once

#include "CliResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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
