#include "AppSetup.h"
#include "SettingsFile.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Widget tests run without a display. The platform is chosen here, before the
// application exists, because test discovery runs this binary at build time
// without the test's environment.
// The player's own choice of language is not the tests' to read or change.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // A file that a test has just written is whole: the tests of the rest that a
    // file written by another program must take ask for it themselves.
    TSettingsFile::SetRestTimeOfNewFiles(std::chrono::milliseconds(0));
    SetUpApplication(); // as the program sets itself up
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
