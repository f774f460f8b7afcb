#include "platform/system/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/ScratchDir.h"
#include "support/CountingAllocator.h"

using namespace platform;

namespace {
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line without its "2024-05-01 12:34:56.789 " stamp; empty when the stamp
// does not have that shape.
std::string AfterStamp(const std::string& line) {
    const std::string shape = "dddd-dd-dd dd:dd:dd.ddd ";
    if (line.size() < shape.size()) return {};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (shape[i] == 'd' ? !digit : line[i] != shape[i]) return {};
    }
    return line.substr(shape.size());
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearRecent();
    }
    void TearDown() override {
        Log::Close();
        Log::SetEcho(true);
    }
    ScratchDir dir;
};

TEST_F(LogTest, KeepsRecentLinesWithTheirLevel) {
    Log::Info("plain {braces} stay as written");
    Log::Warning("asset {} missing, {} left", "nicknames", 3);
    Log::Error(std::string("from a string"));

    const auto lines = Log::RecentLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, Log::Level::Info);
    EXPECT_EQ(lines[0].message, "plain {braces} stay as written");
    EXPECT_EQ(lines[1].level, Log::Level::Warning);
    EXPECT_EQ(lines[1].message, "asset nicknames missing, 3 left");
    EXPECT_EQ(lines[2].level, Log::Level::Error);

    for (std::size_t i = 0; i < Log::kRecentCapacity + 10; ++i) Log::Info("line {}", i);
    const auto ring = Log::RecentLines();
    ASSERT_EQ(ring.size(), Log::kRecentCapacity);
    EXPECT_EQ(ring.front().message, "line 10");
    EXPECT_EQ(ring.back().message, fmt::format("line {}", Log::kRecentCapacity + 9));
}

// A match logs its events (a bot spawned, the last seconds); with no file and
// the line below the echo level, a line costs no heap block once the ring of
// recent lines has filled with lines as long.
TEST_F(LogTest, ALineNobodyPrintsAllocatesNothingOnceTheRingIsFull) {
    Log::SetEchoLevel(Log::Level::Error);
    const auto line = [](std::size_t i) {
        Log::Info("bot enemy{} respawned as \"{}\"", i % 10, "a longer nickname");
    };
    for (std::size_t i = 0; i < Log::kRecentCapacity; ++i) line(i);
    const long long before = gAllocations.load();
    for (std::size_t i = 0; i < 3 * Log::kRecentCapacity; ++i) line(i);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(Log::RecentLines().back().message, "bot enemy7 respawned as \"a longer nickname\"");
    Log::SetEcho(false);
}

TEST_F(LogTest, AppendsToTheFileAndNeverWritesStdout) {
    Log::SetEcho(true);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Log::Open(dir.path()));
    Log::Info("first run");
    Log::Close();
    ASSERT_TRUE(Log::Open(dir.path()));  // a second start appends
    Log::Error("second run");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("[Error] second run"), std::string::npos);
    const auto lines = ReadLines(dir / "log.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(AfterStamp(lines[0]), "[Info] first run");
    EXPECT_EQ(AfterStamp(lines[1]), "[Error] second run");
}

TEST_F(LogTest, FullFileMovesAsideAndANewOneStarts) {
    const std::string line(99, 'x');  // with the stamp and level, well over 100 bytes a line
    ASSERT_TRUE(Log::Open(dir.path(), 1000));
    for (int i = 0; i < 15; ++i) Log::Info("{} {}", i, line);
    Log::Close();

    auto lines = ReadLines(dir / "log.txt.1");
    const auto current = ReadLines(dir / "log.txt");
    EXPECT_FALSE(lines.empty());
    EXPECT_FALSE(current.empty());
    EXPECT_LE(std::filesystem::file_size(dir / "log.txt.1"), 1000u + 200u);
    // The cut loses nothing: the old file and the new one hold the last lines in order.
    lines.insert(lines.end(), current.begin(), current.end());
    ASSERT_LE(lines.size(), 15u);
    const std::size_t first = 15 - lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(AfterStamp(lines[i]), fmt::format("[Info] {} {}", first + i, line));
    EXPECT_FALSE(std::filesystem::exists(dir / "log.txt.2")) << "one old file is kept, not a chain";
}

TEST_F(LogTest, StartingOnAnOversizedFileRotatesItFirst) {
    {
        std::ofstream big(dir / "log.txt");
        big << std::string(5000, 'o') << "\n";
    }
    ASSERT_TRUE(Log::Open(dir.path(), 1000));
    Log::Info("fresh start");
    Log::Close();
    EXPECT_EQ(std::filesystem::file_size(dir / "log.txt.1"), 5001u);
    const auto lines = ReadLines(dir / "log.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AfterStamp(lines[0]), "[Info] fresh start");
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    ASSERT_TRUE(Log::Open(dir.path()));
    constexpr int kThreads = 8, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread {} line {} {}", t, i, std::string(40, 'x'));
        });
    for (auto& th : threads) th.join();
    Log::Close();

    const auto lines = ReadLines(dir / "log.txt");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);  // each thread's lines arrive whole and in its order
    for (const auto& line : lines) {
        int t = -1, i = -1;
        const std::string rest = AfterStamp(line);
        ASSERT_EQ(std::sscanf(rest.c_str(), "[Info] thread %d line %d", &t, &i), 2) << line;
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        EXPECT_EQ(i, next[t]++) << line;
        EXPECT_EQ(rest.substr(rest.size() - 41), " " + std::string(40, 'x')) << line;
    }
}

TEST_F(LogTest, UnusableFolderFallsBackToStderr) {
    std::ofstream(dir / "file") << "not a folder";
    EXPECT_FALSE(Log::Open(dir / "file"));
    Log::Info("still logged");
    const auto lines = Log::RecentLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Log::Level::Warning);
    EXPECT_EQ(lines[1].message, "still logged");
}
}  // namespace
