#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
class SliderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        slider = GameObject::Create("Bar")->AddComponent<Slider>();
        slider->onValueChanged.Add(Delegate<float>::Closure([this](float v) { reported.push_back(v); }));
    }
    Slider* slider = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, ValueStaysInRangeAndOnlyChangesAreReported) {
    slider->setMaxValue(10);
    slider->setValue(4);
    slider->setValue(4);    // same value: no report
    slider->setValue(25);   // clamped to the maximum
    slider->setValue(-3);   // and to the minimum
    slider->setValue(NAN);  // ignored
    EXPECT_EQ(reported, (std::vector<float>{4, 10, 0}));
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, MovingTheRangePullsTheValueIn) {
    // The experience bar at a level-up: the minimum rises to the old maximum,
    // the maximum moves on, and a value of 0 is clamped up to the minimum.
    slider->setMaxValue(10);
    slider->setValue(12);
    reported.clear();
    slider->setMinValue(10);
    slider->setMaxValue(30);
    slider->setValue(0);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
    EXPECT_TRUE(reported.empty()) << "the value was 10 all along";

    slider->setMaxValue(5);  // below the value: pulled down
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(reported, (std::vector<float>{5}));
}

TEST_F(SliderTest, WholeNumbersRoundWithinTheRange) {
    slider->setMaxValue(3);
    slider->setWholeNumbers(true);
    const std::pair<float, float> cases[] = {{0.4f, 0}, {0.6f, 1}, {2.5f, 3}, {7.2f, 3}, {-0.6f, 0}};
    for (auto [in, out] : cases) {
        slider->setValue(in);
        EXPECT_EQ(slider->value(), out) << in;
    }
    slider->setNormalizedValue(0.5f);  // 1.5 rounds to 2
    EXPECT_EQ(slider->value(), 2);
}

TEST_F(SliderTest, SetWithoutNotifyIsSilentButStillClamped) {
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_TRUE(reported.empty());
}
}  // namespace
