#include "Cli.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const TCliResult result = RunCli(
        args, QDir(QCoreApplication::applicationDirPath()).filePath(kSettingsFileName.toString()));
    std::fwrite(result.out.constData(), 1, result.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(result.err.constData(), 1, result.err.size(), stderr);
    return result.exitCode;
}
