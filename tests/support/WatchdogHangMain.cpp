// A test program that hangs where its argument says ("environment-set-up",
// "suite-set-up", "test", "suite-tear-down", "environment-tear-down"), with
// the watchdog installed as the test programs' mains install it. The
// watchdog's own test runs it with a short VELMORA_TEST_SECONDS.
#include "TestWatchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::string g_hangIn;

// Long beside the limit the watchdog's test gives, short enough that a
// watchdog that missed it still ends the test soon.
void HangIf(const char* where) {
    if (g_hangIn == where) std::this_thread::sleep_for(std::chrono::seconds(30));
}

class HangingEnvironment : public ::testing::Environment {
public:
    void SetUp() override { HangIf("environment-set-up"); }
    void TearDown() override { HangIf("environment-tear-down"); }
};

class HangingSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { HangIf("suite-set-up"); }
    static void TearDownTestSuite() { HangIf("suite-tear-down"); }
};

TEST_F(HangingSuite, Body) { HangIf("test"); }

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_hangIn = argv[1];
    ::testing::AddGlobalTestEnvironment(new HangingEnvironment);
    velmora::test::InstallTestWatchdog();
    return RUN_ALL_TESTS();
}
