#pragma once

#include <QByteArray>

// What one run of the command-line companion printed and how it ended.
struct TCliResult {
    int exitCode = 0; // 0 success, 1 the command failed, 2 a usage error
    QByteArray out;   // UTF-8, one line per line, each ended by a line feed
    QByteArray err;
};
