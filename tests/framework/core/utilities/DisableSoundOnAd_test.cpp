/*
 * Raises the show and close events of full-screen ads on the bus and checks that the listener
 * volume drops to zero and then returns to its earlier value.
 */
#include "framework/core/utilities/DisableSoundOnAd.h"

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "platform/audio/AudioListener.h"

using namespace platform;

using namespace Halvorn::Core::Events;
using Halvorn::Core::Utilities::DisableSoundOnAd;

TEST(DisableSoundOnAdTest, AFullScreenAdMutesUntilItCloses) {
    EventSystem::ResetForTests();
    DisableSoundOnAd::Init();
    const std::pair<HalvornEvent, HalvornEvent> ads[] = {
        {HalvornEvent::OnAdvertisingInterstitialShow, HalvornEvent::OnAdvertisingInterstitialClosed},
        {HalvornEvent::OnAdvertisingRewardedVideoShow, HalvornEvent::OnAdvertisingRewardedVideoClosed},
    };
    // Each pair goes 0.8, 0, 0.8. The volume is set afresh each time, so the second pair does not
    // depend on the first having restored it.
    for (const auto& [show, close] : ads) {
        AudioListener::setVolume(0.8f);
        EventSystem::CallEvent(show);
        EXPECT_EQ(AudioListener::volume(), 0.0f) << ToString(show);
        EXPECT_EQ(DisableSoundOnAd::previousVolume(), 0.8f);
        EventSystem::CallEvent(close);
        EXPECT_EQ(AudioListener::volume(), 0.8f) << ToString(close);
    }
    // Other ad events leave the volume alone.
    EventSystem::CallEvent(HalvornEvent::OnAdvertisingBannerShow);
    EXPECT_EQ(AudioListener::volume(), 0.8f);
    // Volume and listeners are static and would carry over into later tests.
    AudioListener::Reset();
    EventSystem::ResetForTests();
}
