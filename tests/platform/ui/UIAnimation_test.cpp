#include "platform/ui/UIAnimation.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class UIAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* panel = GameObject::Create("Panel");
        group = panel->AddComponent<CanvasGroup>();
        anim = panel->AddComponent<UIAnimation>();
        anim->AddClip({"CanvasGroupFadeOut", 0.5f, true, 1, 0})
            .AddClip({"CanvasGroupFadeIn", 0.5f, true, 0, 1});
        Step();  // started
    }

    // Frames until the clip stops playing.
    int FramesPlaying(const char* clip, int limit = 1000) {
        int frames = 0;
        while (anim->IsPlaying(clip) && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    CanvasGroup* group = nullptr;
    UIAnimation* anim = nullptr;
};

TEST_F(UIAnimationTest, PlaysForItsDurationInGameOrRealTime) {
    struct Case {
        float timeScale;
        bool unscaled;
        int frames;  // at 60 frames per real second; 0.5 s clips
    };
    const Case cases[] = {
        {1, false, 30},   {2, false, 15},  // the match clock runs double
        {0, false, 1000},                  // frozen game time: never ends
        {0, true, 30},    {2, true, 30},
    };
    for (const Case& c : cases) {
        Time::setTimeScale(c.timeScale);
        anim->useUnscaledTime = c.unscaled;
        ASSERT_TRUE(anim->Play("CanvasGroupFadeOut"));
        EXPECT_TRUE(anim->IsPlaying("CanvasGroupFadeOut"));
        EXPECT_FALSE(anim->IsPlaying("CanvasGroupFadeIn"));
        EXPECT_NEAR(FramesPlaying("CanvasGroupFadeOut"), c.frames, 1) << c.timeScale << " " << c.unscaled;
        anim->Stop();
    }
}

TEST_F(UIAnimationTest, FadeDrivesTheGroupToTheEndValue) {
    ASSERT_TRUE(anim->Play("CanvasGroupFadeOut"));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Step(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    Step(20);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // A new clip replaces the one playing.
    anim->Play("CanvasGroupFadeOut");
    anim->Play("CanvasGroupFadeIn");
    EXPECT_EQ(anim->playing(), "CanvasGroupFadeIn");
}

TEST_F(UIAnimationTest, NothingPlaysWithoutTheClipOrWhileSwitchedOff) {
    EXPECT_FALSE(anim->Play("Bounce"));
    EXPECT_FALSE(anim->IsPlaying());

    ASSERT_TRUE(anim->Play("CanvasGroupFadeIn"));
    anim->gameObject()->SetActive(false);  // a panel switched off mid-fade does not hang its waiter
    EXPECT_FALSE(anim->IsPlaying("CanvasGroupFadeIn"));
    EXPECT_FALSE(anim->Play("CanvasGroupFadeIn"));
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->Play("CanvasGroupFadeIn"));
}
}  // namespace
