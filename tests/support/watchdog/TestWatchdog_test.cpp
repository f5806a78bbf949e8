// The test programs' watchdog ends a hang with the name of what hangs,
// wherever it hangs: a suite's set-up once waited for ctest's limit of the
// whole share and was named by nobody.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Starts the program built beside this one, hanging where told, with a limit
// of 1 s. The share this test runs in must not reach it.
FILE* StartHang(const char* hangIn) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_support_watchdog_hang";
    const std::string command =
        "exec env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_SHARD_STATUS_FILE -u GTEST_OUTPUT "
        "-u GTEST_FILTER VELMORA_TEST_SECONDS=1 '" +
        program.string() + "' " + hangIn + " 2>&1";
    return popen(command.c_str(), "r");
}

}  // namespace

TEST(TestWatchdog, EndsAHangWithTheNameOfWhatHangs) {
    const struct {
        const char* hangIn;
        const char* named;
    } cases[] = {
        {"suite-set-up", "HangingSuite (SetUpTestSuite): still running after 1 s; ended as a hang."},
        {"test", "HangingSuite.Body: still running after 1 s; ended as a hang."},
        {"suite-tear-down", "HangingSuite (TearDownTestSuite): still running after 1 s; ended as a hang."},
        {"environment-set-up", "global environment (SetUp): still running after 1 s; ended as a hang."},
        {"environment-tear-down", "global environment (TearDown): still running after 1 s; ended as a hang."},
    };
    // All started at once, so the table takes one limit's time.
    std::vector<FILE*> pipes;
    for (const auto& c : cases) {
        pipes.push_back(StartHang(c.hangIn));
        ASSERT_NE(pipes.back(), nullptr) << c.hangIn;
    }
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        SCOPED_TRACE(cases[i].hangIn);
        std::string output;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipes[i])) > 0;) output.append(buffer, n);
        const int status = pclose(pipes[i]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << output;
        EXPECT_NE(output.find(cases[i].named), std::string::npos) << output;
    }
}
