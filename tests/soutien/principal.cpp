// The main of every test program: an offscreen application, the windows
// above the book hooked to it as the program hooks them, then the tests.
#include "counting/installation.h"
#include "teacher/installation.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installecomptage();
    installeenseignant();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
