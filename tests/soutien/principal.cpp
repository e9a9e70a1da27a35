// The main of every test program: an offscreen application, then the tests.
#include "teacher/installation.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installeenseignant();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
