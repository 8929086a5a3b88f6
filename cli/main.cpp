#include "Cli.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Writes all of `bytes`, then flushes and closes the stream; false when any of it
// failed (a full disk, a closed pipe, /dev/full).
bool WriteAndClose(std::FILE *stream, const QByteArray &bytes)
{
    const bool written =
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
        == static_cast<size_t>(bytes.size());
    const bool flushed = std::fflush(stream) == 0;
    return std::fclose(stream) == 0 && written && flushed;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    // As bytes: a name that is not valid text arrives in arguments() already
    // changed, with no sign of what it was.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    const TCliResult result =
        RunCli(args, [] { return QDir(SettingsFolder()).filePath(kSettingsFileName.toString()); });
    if (!WriteAndClose(stdout, result.out)) {
        const int error = errno;
        std::fprintf(stderr, "ludomatch-cli: cannot write the output: %s\n", std::strerror(error));
        std::fwrite(result.err.constData(), 1, static_cast<size_t>(result.err.size()), stderr);
        return 1;
    }
    std::fwrite(result.err.constData(), 1, static_cast<size_t>(result.err.size()), stderr);
    return result.exitCode;
}
