#include "ShellFixture.h"

#include "frame/ui/InstanceLock.h"
#include "frame/ui/MainForm.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace velmora;
using velmora::test::ShellTest;

TEST(SecondInstance, IsAllowedOnlyWhenMultipleInstancesReadsOne) {
    // Only "0" and "1" are read; anything else is the default, "0".
    const std::vector<std::pair<QString, bool>> refusedWhenAnotherRuns = {
        {"0", true}, {"", true}, {"no", true}, {"None at all", true}, {"0.0", true},
        {"1", false}, {" 1 ", false}, {"2", true}, {"-1", true}, {"yes 1", true}, {"0.5", true},
        {"12345678901234567890123456789012345678901234", true}, {"1, 0", true}, {"1,0", true},
    };
    for (const auto& [text, refused] : refusedWhenAnotherRuns) {
        EXPECT_EQ(RefuseSecondInstance(text, true), refused) << text.toStdString();
        EXPECT_FALSE(RefuseSecondInstance(text, false)) << text.toStdString();
    }
}

TEST_F(ShellTest, EachInstanceHoldsItsOwnSlotAndSeesTheOthers) {
    InstanceLock first(lockDir.path());
    ASSERT_TRUE(first.Acquire());
    EXPECT_EQ(first.Slot(), 0);
    EXPECT_FALSE(first.AnotherInstanceRunning());

    InstanceLock second(lockDir.path());
    ASSERT_TRUE(second.Acquire());
    EXPECT_EQ(second.Slot(), 1);
    EXPECT_TRUE(second.AnotherInstanceRunning());
    EXPECT_TRUE(first.AnotherInstanceRunning());

    // The first may go while the second runs on: a third then sees the second.
    first.Release();
    EXPECT_FALSE(second.AnotherInstanceRunning());
    InstanceLock third(lockDir.path());
    ASSERT_TRUE(third.Acquire());
    EXPECT_EQ(third.Slot(), 0);
    EXPECT_TRUE(third.AnotherInstanceRunning());
}

// ---------------------------------------------------------------------------
// Real processes: the test binary starts itself in a child role, which runs
// before any test and ends the process.
//   hold:   takes a slot and waits to be killed;
//   start:  runs the main window's load with "Multiple Instances" as given.
// ---------------------------------------------------------------------------

namespace {

class ChildRole : public ::testing::Environment {
    // Starts on "go" and quits on "end", read from stdin, until stdin closes:
    // the parent releases every child at the same moment, round after round.
    static void Race(const QString& locks) {
        // The window is made before the word, so that the starts meet at the load.
        auto form = std::make_unique<MainForm>();
        std::printf("CHILD ready\n");
        std::fflush(stdout);
        char line[32];
        while (std::fgets(line, sizeof line, stdin)) {
            if (std::strncmp(line, "go", 2) == 0) {
                std::printf("CHILD %s\n", form->Load({{}, locks}) ? "started" : "refused");
            } else {
                form = std::make_unique<MainForm>();
                std::printf("CHILD ended\n");
            }
            std::fflush(stdout);
        }
        std::exit(0);
    }

public:
    void SetUp() override {
        const QByteArray role = qgetenv("VELMORA_CHILD_ROLE");
        if (role.isEmpty()) return;
        const QString locks = QString::fromLocal8Bit(qgetenv("VELMORA_CHILD_LOCKS"));
        if (role == "hold") {
            InstanceLock lock(locks);
            std::printf("CHILD ready %d\n", lock.Acquire() ? lock.Slot() : -1);
            std::fflush(stdout);
            QTest::qWait(30000);
            std::exit(0);
        }
        test::RecordingHooks hooks;
        SaveSetting("Window", "Multiple Instances", QString::fromLocal8Bit(qgetenv("VELMORA_CHILD_MULTI")));
        if (role == "race") Race(locks);
        auto* form = new MainForm;
        const bool started = form->Load({{}, locks});
        std::printf("CHILD %s beeps=%d messages=%d text=%s\n", started ? "started" : "refused", hooks.beeps,
                    static_cast<int>(hooks.messages.size()),
                    hooks.messages.empty() ? "" : hooks.messages[0].text.toUtf8().constData());
        std::printf("CHILD visible=%d stored=%s\n", form->isVisible() ? 1 : 0,
                    GetSetting("Window", "Multiple Instances", "<none>").toUtf8().constData());
        std::fflush(stdout);
        std::exit(0);
    }
};

[[maybe_unused]] ::testing::Environment* const g_childRole = ::testing::AddGlobalTestEnvironment(new ChildRole);

}  // namespace

namespace {

QProcessEnvironment ChildEnvironment(const QString& role, const QString& locks, const QString& multi = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMORA_CHILD_ROLE", role);
    env.insert("VELMORA_CHILD_LOCKS", locks);
    env.insert("VELMORA_CHILD_MULTI", multi);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The child runs its one test whatever share of the tests this run has.
    for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"}) env.remove(shard);
    return env;
}

// Any one quick test: the child role ends the process before it runs.
QStringList ChildArguments() { return {"--gtest_filter=SecondInstance.*"}; }

QString RunStartingChild(const QString& locks, const QString& multi) {
    QProcess child;
    child.setProcessEnvironment(ChildEnvironment("start", locks, multi));
    child.start(QCoreApplication::applicationFilePath(), ChildArguments());
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        return "timed out";
    }
    return QString::fromLocal8Bit(child.readAllStandardOutput());
}

}  // namespace

TEST_F(ShellTest, ARealSecondProcessIsRefusedOrAllowedAndACrashedFirstBlocksNothing) {
    QProcess holder;
    holder.setProcessEnvironment(ChildEnvironment("hold", lockDir.path()));
    holder.start(QCoreApplication::applicationFilePath(), ChildArguments());
    ASSERT_TRUE(holder.waitForStarted(10000));
    QByteArray held;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (held += holder.readAllStandardOutput()).contains("CHILD ready 0"); },
                                10000));

    const QString refused = RunStartingChild(lockDir.path(), "0");
    EXPECT_TRUE(refused.contains("CHILD refused beeps=1 messages=1 text=You are already running Velmora"))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains("CHILD visible=0 stored=0")) << refused.toStdString();

    const QString allowed = RunStartingChild(lockDir.path(), "1");
    EXPECT_TRUE(allowed.contains("CHILD started beeps=0 messages=0")) << allowed.toStdString();

    // The first instance crashes: its lock goes with its process.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    const QString afterCrash = RunStartingChild(lockDir.path(), "0");
    EXPECT_TRUE(afterCrash.contains("CHILD started beeps=0 messages=0")) << afterCrash.toStdString();
}

TEST_F(ShellTest, AFolderWhereNoSlotCanBeTakenBlocksNoStart) {
    QTemporaryDir parent;
    const QString notAFolder = parent.filePath("file");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    MainForm form;
    EXPECT_TRUE(form.Load({{}, notAFolder + "/slots"}));
    EXPECT_EQ(hooks.beeps, 0);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(ShellTest, EverySlotHeldMeansAnotherInstanceRuns) {
    std::vector<std::unique_ptr<InstanceLock>> held;
    for (int i = 0; i < InstanceLock::SlotCount; ++i) {
        held.push_back(std::make_unique<InstanceLock>(lockDir.path()));
        ASSERT_TRUE(held.back()->Acquire());
    }
    InstanceLock late(lockDir.path());
    EXPECT_FALSE(late.Acquire());
    EXPECT_TRUE(late.AnotherInstanceRunning());
    MainForm form;
    EXPECT_FALSE(form.Load({{}, lockDir.path()}));
    EXPECT_EQ(hooks.beeps, 1);
}

namespace {

// Children that start together on a word from the parent; the answer of each, per round.
class RacingChildren {
public:
    RacingChildren(int count, const QString& locks, const QString& multi) {
        for (int i = 0; i < count; ++i) {
            auto child = std::make_unique<QProcess>();
            child->setProcessEnvironment(ChildEnvironment("race", locks, multi));
            child->start(QCoreApplication::applicationFilePath(), ChildArguments());
            children_.push_back(std::move(child));
        }
    }
    ~RacingChildren() {
        for (auto& child : children_) {
            child->closeWriteChannel();
            if (!child->waitForFinished(10000)) child->kill();
            child->waitForFinished();
        }
    }
    bool Ready() { return Tell(nullptr).size() == std::ssize(children_); }
    // Sends the word to every child, back to back, and gathers one answer line from each.
    QStringList Tell(const char* word) {
        if (word) {
            // QProcess writes when waited on: flush each at once, not when its answer is awaited.
            for (auto& child : children_) {
                child->write(word);
                child->waitForBytesWritten(1000);
            }
        }
        QStringList answers;
        for (auto& child : children_) {
            // gtest's own lines come first; the child's answer starts with "CHILD ".
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 20000) {
                if (!child->canReadLine()) {
                    child->waitForReadyRead(100);
                    continue;
                }
                const QByteArray line = child->readLine().trimmed();
                if (line.startsWith("CHILD ")) {
                    answers << QString::fromLatin1(line.mid(6));
                    break;
                }
            }
        }
        return answers;
    }

private:
    std::vector<std::unique_ptr<QProcess>> children_;
};

}  // namespace

TEST_F(ShellTest, OfStartsAtTheSameMomentExactlyOneRunsUnlessMultipleInstancesAllowsAll) {
    {
        RacingChildren pair(2, lockDir.path(), "0");
        ASSERT_TRUE(pair.Ready());
        for (int round = 0; round < 100; ++round) {
            const QStringList answers = pair.Tell("go\n");
            ASSERT_EQ(answers.size(), 2) << round;
            EXPECT_EQ(answers.count("started"), 1) << round << ": " << answers.join(", ").toStdString();
            ASSERT_EQ(pair.Tell("end\n"), QStringList({"ended", "ended"})) << round;
        }
    }
    RacingChildren three(3, lockDir.path(), "1");
    ASSERT_TRUE(three.Ready());
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(three.Tell("go\n"), QStringList({"started", "started", "started"})) << round;
        ASSERT_EQ(three.Tell("end\n"), QStringList({"ended", "ended", "ended"})) << round;
    }
}
