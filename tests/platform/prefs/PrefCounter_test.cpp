#include "platform/prefs/PrefCounter.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/ParamName.h"

using namespace platform;

namespace {
struct Sum {
    std::int32_t value;
    std::int64_t delta;
    std::int32_t expected;
};
inline void PrintTo(const Sum& s, std::ostream* os) { *os << s.value << " plus " << s.delta; }

class PrefCounterTest : public ::testing::TestWithParam<Sum> {};

TEST_P(PrefCounterTest, AddsExactlyAndStopsAtTheEnds) {
    EXPECT_EQ(PrefCounter::Add(GetParam().value, GetParam().delta), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sums, PrefCounterTest,
                         ::testing::Values(Sum{5, 7, 12}, Sum{INT_MAX - 2, 2, INT_MAX},
                                           Sum{INT_MAX, 1, INT_MAX}, Sum{INT_MAX, 1000, INT_MAX},
                                           Sum{INT_MAX, INT64_MAX, INT_MAX}, Sum{INT_MIN, -1, INT_MIN},
                                           Sum{INT_MIN, INT64_MIN, INT_MIN}, Sum{INT_MIN, INT64_MAX, INT_MAX},
                                           Sum{INT_MAX, -1, INT_MAX - 1}),
                         ReadableParamName());

TEST(PrefCounterStoreTest, AddToWritesTheStoppedSum) {
    PlayerPrefs::UseMemoryOnly();
    PlayerPrefs::SetInt("count", INT_MAX - 1);
    EXPECT_EQ(PrefCounter::AddTo("count", 1), INT_MAX);
    EXPECT_EQ(PrefCounter::AddTo("count", 1), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), INT_MAX);
    EXPECT_EQ(PrefCounter::AddTo("fresh", 3), 3);
}
}  // namespace
