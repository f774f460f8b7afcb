#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace platform;

namespace {
const std::string nbsp = "\xC2\xA0";

TEST(NumberFormat, GroupsThousandsPerCulture) {
    struct Case {
        long long value;
        Culture culture;
        std::string expected;
    };
    const Case cases[] = {
        {0, Culture::RuRU, "0"},
        {999, Culture::RuRU, "999"},
        {1000, Culture::RuRU, "1" + nbsp + "000"},
        {1234567, Culture::RuRU, "1" + nbsp + "234" + nbsp + "567"},
        {-1234, Culture::RuRU, "-1" + nbsp + "234"},
        {-999, Culture::RuRU, "-999"},
        {-100000, Culture::RuRU, "-100" + nbsp + "000"},
        {LLONG_MIN, Culture::RuRU,
         "-9" + nbsp + "223" + nbsp + "372" + nbsp + "036" + nbsp + "854" + nbsp + "775" + nbsp + "808"},
        {1234567, Culture::Invariant, "1,234,567"},
        {100000, Culture::Invariant, "100,000"},
        {-1000, Culture::Invariant, "-1,000"},
        {12, Culture::Invariant, "12"},
        {LLONG_MAX, Culture::Invariant, "9,223,372,036,854,775,807"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::FormatGrouped(c.value, c.culture), c.expected) << c.value;
}

TEST(NumberFormat, ShortestFloatTexts) {
    const std::pair<float, const char*> cases[] = {
        {2.0f, "2"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {-3.0f, "-3"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f / 3.0f, "0.33333334"},
        {-60.0f, "-60"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-10f, "1.5E-10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberFormat::ShortestFloat(value), expected);
}

// Every text must read back as the very same float, across all exponents.
TEST(NumberFormat, ShortestFloatReadsBackExactly) {
    for (std::uint64_t bits = 0; bits < 0x7F800000u; bits += 0x7F801u) {
        for (float sign : {1.0f, -1.0f}) {
            const float value = sign * std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            const std::string text = NumberFormat::ShortestFloat(value);
            const float back = std::strtof(text.c_str(), nullptr);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
        }
    }
}

TEST(NumberFormat, TwoDigitsPadsToTwo) {
    const std::pair<int, const char*> cases[] = {
        {0, "00"}, {5, "05"}, {12, "12"}, {123, "123"}, {-5, "-05"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberFormat::TwoDigits(value), expected);
}
}  // namespace
