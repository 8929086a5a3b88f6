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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
