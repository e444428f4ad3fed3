/*
 * Drives the process-wide Log through sinks and captures that live only inside one test, then
 * reads back what arrived. A line picks up the prefix of the current stamp provider and goes to
 * the registered sinks, or to the console when there is none. Registrations and captures act by
 * scope, so the nesting of the blocks decides which of them a given line meets. A registration
 * that outlived its test would change what later tests see.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Keeps the prefix each line came with, which LogCapture does not.
class PrefixSink final : public LogSink {
public:
    // Locks because lines can come from several threads at once: the many-threads test registers
    // one PrefixSink from eight of them.
    void write(const LogEntry& entry, const std::string& prefix) override
    {
        const std::lock_guard lock(mutex_);
        lines_.push_back(prefix + entry.message);
    }

    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // writing.
    std::vector<std::string> lines() const
    {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    // Mutable so that the const lines() can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Fails on each line it gets, so a test can tell whether one sink's exception reaches the caller
// or the other sinks.
class ThrowingSink final : public LogSink {
public:
    void write(const LogEntry& /*entry*/, const std::string& /*prefix*/) override
    {
        throw std::runtime_error("sink failed");
    }
};

TEST(LogTest, CaptureKeepsLinesByLevelWhileItLives)
{
    LogCapture capture;
    Log::info("door opened", "Level1/Door");
    Log::warning("key missing", "Player");
    Log::error("<color=red>no save</color>");
    Log::write(LogEntry{LogLevel::Warning, "second warning", "ctx", "GameManager"});

    const std::vector<LogEntry> entries = capture.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].context, "Level1/Door");
    EXPECT_EQ(entries[3].title, "GameManager");
    EXPECT_EQ(capture.count(LogLevel::Warning), 2);
    EXPECT_EQ(capture.messages(LogLevel::Warning),
              (std::vector<std::string>{"key missing", "second warning"}));
    EXPECT_TRUE(capture.contains("<color=red>no save</color>")); // rich-text tags untouched
    EXPECT_TRUE(capture.containsAt(LogLevel::Error, "no save"));
    EXPECT_FALSE(capture.containsAt(LogLevel::Info, "no save"));
    EXPECT_FALSE(capture.contains("Level1")); // the context is not the message

    // Empties the record but leaves the capture registered, which is why the size of 2 at the end
    // counts only the two lines logged below.
    capture.clear();
    EXPECT_EQ(capture.count(LogLevel::Error), 0);

    // Filled inside the block because inner and its record are gone after it. Captures nest: inner
    // gets one line, the outer capture gets both.
    std::vector<LogEntry> later;
    {
        LogCapture inner;
        Log::info("both see this");
        later = inner.entries();
    }
    Log::info("only the outer one");
    EXPECT_EQ(later.size(), 1u);
    EXPECT_EQ(capture.entries().size(), 2u);
}

TEST(LogTest, StampProviderPrefixesEveryLineUntilRemoved)
{
    auto sink = std::make_shared<PrefixSink>();
    Log::Registration registration = Log::addSink(sink);
    int frame = 12;
    {
        // The lambda holds frame by reference and runs for each line, so raising frame to 13 shows
        // in "second" without a new registration.
        Log::Registration stamp =
            Log::setStampProvider([&frame] { return "[frame " + std::to_string(frame) + " t=0.200] "; });
        Log::info("first");
        frame = 13;
        Log::error("second");
        {
            // A second loop's stamp wins while it lives, then the first comes back.
            Log::Registration inner = Log::setStampProvider([] { return std::string("[inner] "); });
            Log::info("third");
        }
        Log::info("fourth");
    }
    Log::info("unstamped");
    EXPECT_EQ(sink->lines(),
              (std::vector<std::string>{"[frame 12 t=0.200] first", "[frame 13 t=0.200] second",
                                        "[inner] third", "[frame 13 t=0.200] fourth", "unstamped"}));
}

TEST(LogTest, RegistrationReleasesExactlyOnceAcrossMoves)
{
    auto sink = std::make_shared<PrefixSink>();
    Log::Registration kept;
    {
        Log::Registration first = Log::addSink(sink);
        // Moving leaves first empty. If first or second still released the sink at the end of the
        // block, "still registered" would not arrive.
        Log::Registration second(std::move(first));
        kept = std::move(second);
    }
    Log::info("still registered");
    // Assigning an empty registration over a live one releases the sink at once, without waiting
    // for the end of the scope.
    kept = Log::Registration();
    Log::info("gone");
    EXPECT_EQ(sink->lines(), std::vector<std::string>{"still registered"});
}

TEST(LogTest, ConsoleGetsLinesOnlyWhileNoSinkIsRegistered)
{
    Log::Registration stamp = Log::setStampProvider([] { return std::string("[frame 3 t=0.050] "); });
    // Only the text printed between this call and GetCapturedStdout() is compared, so both must
    // enclose the lines logged here.
    testing::internal::CaptureStdout();
    Log::info("plain line");
    Log::warning("careful", "Level1/Door");
    // Title and context each get their own brackets, title first. The warning above has no title
    // and prints only its context, and info lines carry no level word.
    Log::write(LogEntry{LogLevel::Error, "broken", "Player", "GameManager"});
    {
        // A live LogCapture counts as a sink and silences the console. The stamp provider does
        // not, or the three lines above would not be printed.
        LogCapture capture;
        Log::info("captured, not printed");
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "[frame 3 t=0.050] plain line\n"
                       "[frame 3 t=0.050] warning: [Level1/Door] careful\n"
                       "[frame 3 t=0.050] error: [GameManager] [Player] broken\n");
}

TEST(LogTest, FailingSinkOrStampCostsNoLine)
{
    LogCapture capture;
    Log::Registration broken = Log::addSink(std::make_shared<ThrowingSink>());
    // The provider throws as well, so the line has to survive the loss of its prefix and a failing
    // sink in the same call.
    Log::Registration stamp =
        Log::setStampProvider([]() -> std::string { throw std::runtime_error("no frame"); });
    EXPECT_NO_THROW(Log::error("still delivered"));
    EXPECT_TRUE(capture.containsAt(LogLevel::Error, "still delivered"));
}

TEST(LogTest, SinkThatLogsDoesNotDeadlock)
{
    class EchoSink final : public LogSink {
    public:
        void write(const LogEntry& entry, const std::string& /*prefix*/) override
        {
            // The echo comes back to this same sink. Without this condition each echo would log
            // another and the recursion would not end.
            if (entry.message == "outer") {
                Log::info("echo");
            }
        }
    };
    LogCapture capture;
    Log::Registration echo = Log::addSink(std::make_shared<EchoSink>());
    Log::info("outer");
    EXPECT_TRUE(capture.contains("echo"));
}

TEST(LogTest, LinesFromManyThreadsAllArrive)
{
    LogCapture capture;
    auto sink = std::make_shared<PrefixSink>();
    Log::Registration stamp = Log::setStampProvider([] { return std::string("[s] "); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &sink] {
            for (int i = 0; i < 200; ++i) {
                Log::info("line " + std::to_string(t) + ":" + std::to_string(i));
                // True for i = 0, 50, 100 and 150, so each thread adds and drops the shared sink
                // four times, 32 times in all. The registration ends with this block.
                if (i % 50 == 0) {
                    // Sinks come and go while others write.
                    Log::Registration passing = Log::addSink(sink);
                }
            }
        });
    }
    // Joining comes before the count so that all 1600 lines are written. The threads also use the
    // local sink by reference, and destroying a thread that is still joinable ends the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(capture.count(LogLevel::Info), 8 * 200);
}

} // namespace
} // namespace engine
