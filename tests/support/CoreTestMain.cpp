// main() for the Qt-free test programs. The locale is the user's, as in the
// program (QApplication takes it too), so a run under a locale with a decimal
// comma shows any number text that follows it.
#include "TestWatchdog.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::InstallTestWatchdog();
    return RUN_ALL_TESTS();
}
