// Test harness: a clean engine per test, stepped frame by frame with a fixed dt.
#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Runs n frames of dt real seconds each.
    void Step(int frames = 1, float dt = kFrame);
    // Runs frames until `seconds` of real time have passed.
    void StepSeconds(double seconds, float dt = kFrame);
};
