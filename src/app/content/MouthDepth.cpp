#include "app/content/MouthDepth.h"

#include <algorithm>
#include <iterator>

#include "match/enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

using namespace platform;

float MouthDepth::DepthFor(int level) {
    const int last = static_cast<int>(std::size(kDepths)) - 1;
    return kDepths[std::clamp(level, 0, last)];
}

void MouthDepth::LateUpdate() {
    Transform* root = transform()->parent();
    // Looked up once and kept while they live: this runs for every bot, every frame.
    if (root != root_) {
        root_ = root;
        bot_ = nullptr;
    }
    const enemy* bot = bot_.get();
    if (!bot && root) {
        bot_ = root->gameObject()->GetComponent<enemy>();
        bot = bot_.get();
    }
    BoxCollider* box = box_.get();
    if (!box) {
        box_ = GetComponent<BoxCollider>();
        box = box_.get();
    }
    if (!bot || !box) return;
    const float scale = std::max(root->localScale().y, 1e-3f);
    if (bot->scoreLevel == level_ && scale == scale_) return;
    level_ = bot->scoreLevel;
    scale_ = scale;
    // The box scales with the bot: its top stands at (centre + height / 2) x scale.
    box->setCenter({0, -DepthFor(level_) / scale - kHeight / 2, 0});
}
