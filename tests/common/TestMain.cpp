#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test executable runs with an offscreen QApplication, also when a test runner
// starts it without the test environment.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
