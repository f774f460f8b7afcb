// Short-lived effects ("smoke_fx", "eat_fx", "dead_fx") by template name,
// and other objects that live a fixed while (score pop-ups), kept for reuse.
// Characters and props make one at every meal, and building each costs an
// object, its components and their lists: in a crowded match most of the
// frame's heap traffic. A finished one is parked inactive and detached at the
// end of the frame in which it would have been destroyed, and the next one of
// its kind takes it back. Effects come back set up as a fresh one from their
// template would be (pose, scale and particle settings); of other kinds the
// caller sets up what it takes. Effects not timed by existTime are not parked.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class existTime;

class EffectPool {
public:
    // Resources::Instantiate for effects: a parked one when there is one.
    static platform::GameObject* Spawn(std::string_view name, platform::Vec3 position,
                                       platform::Quat rotation = platform::Quat{1, 0, 0, 0},
                                       platform::Transform* parent = nullptr);
    // From existTime: whether `timer`'s object came from a pool, which then
    // parks it at the end of the first frame whose game time reaches `due`.
    static bool ReturnAt(existTime& timer, double due);
    // A parked object of `kind`, still inactive and detached, or null: the
    // caller then makes one. Either way it hands it to ParkAt.
    static platform::GameObject* TakeParked(std::string_view kind);
    // Parks `go` as a `kind` at the end of the first frame whose game time
    // reaches `due`, where GameObject::Destroy(go, due - now) would free it.
    static void ParkAt(std::string_view kind, platform::GameObject& go, double due);
    // Parked objects of a kind (for tests and probes).
    static int Parked(std::string_view name);

private:
    // What a fresh instance has before its spawner changes it.
    struct Fresh {
        platform::Vec3 scale{1, 1, 1};
        bool hasParticles = false;
        float duration = 0, startLifetime = 0, startSpeed = 0, startSize = 0, emissionRate = 0;
        bool loop = false, playOnAwake = true, useUnscaledTime = false;
        platform::Color startColor{};
        int burstCount = 0, maxParticles = 0;
    };
    struct Lent {
        platform::Ref<platform::GameObject> object;
        double due = 0;
    };
    struct Kind {
        std::string name;
        Fresh fresh;
        std::vector<platform::Ref<platform::GameObject>> parked;
        std::vector<Lent> due;
    };

    static std::vector<Kind>& Kinds();
    static int KindOf(std::string_view name);
    static void Remember(Kind& kind, platform::GameObject& go);
    static void Reset(const Kind& kind, platform::GameObject& go);
    static void ParkDue();
};
