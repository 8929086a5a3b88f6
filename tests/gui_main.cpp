#include "AppSetup.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests run without a display. The platform is chosen here, before the
// application exists, because test discovery runs this binary at build time
// without the test's environment.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(); // as the program sets itself up
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
