#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
using Mode = AnimatorCondition::Mode;
using Type = AnimatorParameter::Type;

// A hero's controller: idle and walk by "Speed", an attack on the trigger
// "Attack" from any state that plays once (0.5 s) and returns to idle.
std::shared_ptr<AnimatorController> HeroController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", Type::Float)
        .AddParameter("AnimSpeed", Type::Float, 1)
        .AddParameter("Attack", Type::Trigger)
        .AddState({"Idle", 1.0f, true, 1.0f, ""})
        .AddState({"Walk", 1.0f, true, 1.0f, "AnimSpeed"})
        .AddState({"Attack", 0.5f, false, 1.0f, ""})
        .AddTransition({"", "Attack", {{Mode::If, "Attack", 0}}, -1, true})
        .AddTransition({"Idle", "Walk", {{Mode::Greater, "Speed", 0.1f}}, -1, true})
        .AddTransition({"Walk", "Idle", {{Mode::Less, "Speed", 0.1f}}, -1, true})
        .AddTransition({"Attack", "Idle", {}, 1.0f, true});
    return c;
}

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        animator = GameObject::Create("Hero")->AddComponent<Animator>();
        animator->setController(HeroController());
        Step();  // started
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerIsUsedUpByTheTransitionItLetsThrough) {
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Attack");
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    Step();
    EXPECT_EQ(animator->currentState(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    Step();  // no second attack from the same trigger
    EXPECT_EQ(animator->currentState(), "Attack");
    StepSeconds(0.5);
    EXPECT_EQ(animator->currentState(), "Idle");

    // Reset before any update: nothing happens.
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    Step();
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggersWaitWhileNothingCanConsumeThem) {
    animator->setEnabled(false);
    animator->SetTrigger("Attack");
    Step(5);
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    animator->setEnabled(true);
    Step();
    EXPECT_EQ(animator->currentState(), "Attack");

    // Without a controller a trigger just stays set; parameters still read back.
    auto* bare = GameObject::Create("Placeholder")->AddComponent<Animator>();
    bare->SetTrigger("Attack");
    bare->SetFloat("Speed", 1.5f);
    Step(3);
    EXPECT_TRUE(bare->IsTriggerSet("Attack"));
    EXPECT_EQ(bare->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(bare->currentState(), "");
}

TEST_F(AnimatorTest, FloatParametersDriveStatesAndTheirSpeed) {
    animator->SetFloat("Speed", 0.8f);
    Step();
    EXPECT_EQ(animator->currentState(), "Walk");
    animator->SetFloat("AnimSpeed", 0.5f);  // a bigger hero walks slower
    const float before = animator->normalizedTime();
    StepSeconds(1.0);
    EXPECT_NEAR(animator->normalizedTime() - before, 0.5f, 0.02f);
    animator->SetFloat("Speed", 0);
    Step();
    EXPECT_EQ(animator->currentState(), "Idle");

    // A parameter keeps its type: a trigger set as a float stays a trigger.
    animator->SetFloat("Attack", 1);
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    EXPECT_EQ(animator->GetFloat("Attack"), 0);
}
}  // namespace
