// A panel group: one opacity and two input switches for a whole subtree.
// Groups nest: an object's effective values combine every enabled group on it
// and its parents, up to and including the first group that ignores its
// parents. Disabled group components have no effect.
#pragma once
#include "platform/engine/Component.h"

namespace platform {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // multiplies the opacity of everything below
    bool interactable = true;    // buttons, sliders and fields below accept input
    bool blocksRaycasts = true;  // anything below can be hit by the pointer at all
    bool ignoreParentGroups = false;

    // The combined values for an object (1 / true without any group).
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace platform
