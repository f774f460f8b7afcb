#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Looking ahead must see exactly what drawing would return, and skipping must
// leave the generator where drawing would, for short and long strides alike.
using namespace platform;

TEST(RandomTest, LookAheadAndSkipMatchDrawing) {
    for (const std::uint64_t seed : {0ull, 7ull, 0xdeadbeefcafeull}) {
        Random::InitState(seed);
        std::vector<float> drawn;
        for (int i = 0; i < 5000; ++i) drawn.push_back(Random::Range(0.0f, 5.0f));
        const std::uint32_t next = Random::NextU32();

        Random::InitState(seed);
        for (const std::uint64_t ahead : {0ull, 1ull, 2ull, 63ull, 64ull, 1000ull, 4095ull, 4999ull})
            EXPECT_EQ(Random::RangeAhead(ahead, 0.0f, 5.0f), drawn[ahead])
                << "seed " << seed << " ahead " << ahead;
        Random::Skip(0);
        EXPECT_EQ(Random::Range(0.0f, 5.0f), drawn[0]) << "looking ahead draws nothing";
        Random::Skip(drawn.size() - 1);
        EXPECT_EQ(Random::NextU32(), next);
    }
}
