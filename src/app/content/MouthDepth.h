// Keeps a bot's mouth under the ground at a depth set by the bot's level: the
// bigger the bot, the shallower its mouth. A grabbed prop falls through the
// ground and reaches the mouths beneath it from the biggest down, so when two
// bots stand by it with their mouths open, the one that grabbed it (of the
// prop's level or above) gets it before a smaller neighbour could.
#pragma once
#include "platform/engine/Component.h"

class enemy;
namespace platform {
class BoxCollider;
}  // namespace platform

class MouthDepth : public platform::Component {
public:
    // World depth of the mouth's top by level. A falling prop passes 0.004,
    // 0.012, 0.024, 0.039, 0.059 and 0.082 below the ground in its first six
    // physics steps: one level a step.
    static constexpr float kDepths[] = {0.070f, 0.050f, 0.030f, 0.018f, 0.008f, 0.002f};
    static constexpr float kHeight = 0.5f;  // the box's own height, before the bot's scale

    static float DepthFor(int level);

protected:
    void LateUpdate() override;

private:
    const platform::Transform* root_ = nullptr;  // compared only: the parent the two below belong to
    platform::Ref<enemy> bot_;
    platform::Ref<platform::BoxCollider> box_;
    int level_ = -1;
    float scale_ = 0;
};
