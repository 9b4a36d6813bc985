#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // The queue reads the stored theme; keep the user's settings out of the tests.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
