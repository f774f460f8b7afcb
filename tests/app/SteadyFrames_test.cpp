// A classic match from a fresh install allocates nothing in the frames in
// which nothing happens: no one ate (scored or grabbed a prop), spawned or
// was spawned, no prop came back and nothing was logged. The player stands
// still: the autopilot is the benchmarks' driver, not part of the game.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneManager.h"
#include "support/MatchHarness.h"

using namespace platform;

namespace {
// One whole match; the quiet frames that allocated, as " frame (allocations)".
std::string Play(MatchHarness& match, std::uint64_t seed) {
    match.Begin(seed, false);
    SceneManager::LoadSceneImmediate("City");
    match.ResetCounts();
    std::string allocating;
    for (int frame = 0; frame < 60 * 60 * 10 && !match.ended; ++frame)
        if (match.Frame() && match.lastAllocs)
            allocating += " " + std::to_string(frame) + " (" + std::to_string(match.lastAllocs) + ")";
    return allocating;
}
}  // namespace

// The first match of a process grows buffers to the sizes a match needs
// (the benchmarks count those); from then on a quiet frame must not allocate.
TEST(SteadyFramesTest, AClassicMatchAllocatesNothingWhileNothingHappens) {
    MatchHarness match;
    match.logIsEvent = true;
    Play(match, 2);
    ASSERT_TRUE(match.ended);
    const std::string allocating = Play(match, 2);
    EXPECT_TRUE(match.ended);
    EXPECT_GT(match.quietFrames, 1000);
    EXPECT_EQ(allocating, "") << "quiet frames that allocated (allocations)";
    Engine::Get().Shutdown();
}
