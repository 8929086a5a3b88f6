#include "SettingsFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The units of the core run inside an application, as the command line does:
// a catalogue of another language is installed into it. The player's own
// choice of language, in the user's configuration folder, is not theirs to
// read or change: they get a configuration folder of their own.
int main(int argc, char *argv[])
{
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    // A file that a test has just written is whole: the tests of the rest that a
    // file written by another program must take ask for it themselves.
    TSettingsFile::SetRestTimeOfNewFiles(std::chrono::milliseconds(0));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
