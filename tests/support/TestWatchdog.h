#pragma once
// A test that runs longer than VELMORA_TEST_SECONDS (default 120) ends its
// program with its name on stderr; so does a suite's set-up or tear-down
// (SetUpTestSuite, TearDownTestSuite) and the global environment's, each
// with the same limit. ctest runs many tests in one process, so its own time
// limit is the whole share's; this keeps a hang found within the time one
// test may take, and says where it is.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace velmora::test {

class TestWatchdog : public ::testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpStart(const ::testing::UnitTest&) override { Follow("global environment (SetUp)"); }
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override { Rest(); }

    void OnTestSuiteStart(const ::testing::TestSuite& suite) override {
        Follow(std::string(suite.name()) + " (SetUpTestSuite)");
    }

    void OnTestStart(const ::testing::TestInfo& info) override {
        Follow(std::string(info.test_suite_name()) + "." + info.name());
    }

    // Until the next test starts, what runs is the suite's tear-down after
    // its last test.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        Follow(std::string(info.test_suite_name()) + " (TearDownTestSuite)");
    }

    void OnTestSuiteEnd(const ::testing::TestSuite&) override { Rest(); }

    void OnEnvironmentsTearDownStart(const ::testing::UnitTest&) override {
        Follow("global environment (TearDown)");
    }
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest&) override { Rest(); }

private:
    using Clock = std::chrono::steady_clock;

    // Lives to the end of the process (never destroyed), so the watching
    // thread never outlives what it watches.
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::chrono::seconds limit{120};
        std::string name;
        Clock::time_point deadline{};
        bool running = false;
    };

    // What runs from now on, given the whole limit.
    static void Follow(std::string name) {
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        s.name = std::move(name);
        s.deadline = Clock::now() + s.limit;
        s.running = true;
        s.wake.notify_one();
    }

    static void Rest() {
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        s.running = false;
    }

    static State& Shared() {
        static State* const state = [] {
            auto* s = new State;
            const char* text = std::getenv("VELMORA_TEST_SECONDS");
            const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
            if (seconds > 0) s->limit = std::chrono::seconds(seconds);
            std::thread(Watch, s).detach();
            return s;
        }();
        return *state;
    }

    static void Watch(State* s) {
        std::unique_lock lock(s->mutex);
        for (;;) {
            if (!s->running) {
                s->wake.wait(lock);
                continue;
            }
            const Clock::time_point deadline = s->deadline;
            if (s->wake.wait_until(lock, deadline) == std::cv_status::timeout && s->running &&
                s->deadline == deadline) {
                std::fprintf(stderr, "\n%s: still running after %lld s; ended as a hang.\n", s->name.c_str(),
                             static_cast<long long>(s->limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }
};

// Installs the watchdog for the whole run.
inline void InstallTestWatchdog() { ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog); }

}  // namespace velmora::test
