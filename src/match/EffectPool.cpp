#include "match/EffectPool.h"

#include <algorithm>

#include "match/existTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

namespace {
bool Usable(const GameObject* go) { return go && !go->destroyRequested(); }
}  // namespace

std::vector<EffectPool::Kind>& EffectPool::Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
}

int EffectPool::KindOf(std::string_view name) {
    auto& kinds = Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].name == name) return static_cast<int>(i);
    kinds.push_back(Kind{std::string(name), {}, {}, {}});
    return static_cast<int>(kinds.size() - 1);
}

GameObject* EffectPool::Spawn(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    const int index = KindOf(name);
    Kind& kind = Kinds()[index];
    GameObject* parked = TakeParked(name);
    if (auto* timer = parked ? parked->GetComponent<existTime>() : nullptr) {
        GameObject* go = parked;
        Reset(kind, *go);
        Transform* t = go->transform();
        if (parent) t->SetParent(parent, false);
        t->setPosition(position);
        t->setRotation(rotation);
        timer->scheduled_ = false;
        timer->lentOnFrame_ = Time::frameCount();
        go->SetActive(true);
        return go;
    }
    GameObject* go = Resources::Instantiate(name, position, rotation, parent);
    if (!go) return nullptr;
    if (auto* timer = go->GetComponent<existTime>()) {
        Remember(kind, *go);  // afresh each time: a template may be registered anew
        timer->pool_ = index;
    }
    return go;
}

GameObject* EffectPool::TakeParked(std::string_view name) {
    // Parking happens after the frame's destructions, when nothing the game
    // runs can see the object any more: where a destroyed one would be gone.
    const auto park = Delegate<>::Bind<&EffectPool::ParkDue>();
    CallbackList<>& hooks = Engine::Get().endOfFrameHooks;
    if (!hooks.Contains(park)) hooks.Add(park);

    Kind& kind = Kinds()[KindOf(name)];
    while (!kind.parked.empty()) {
        GameObject* go = kind.parked.back().get();
        kind.parked.pop_back();
        if (Usable(go) && !go->activeSelf()) return go;
    }
    return nullptr;
}

void EffectPool::ParkAt(std::string_view name, GameObject& go, double due) {
    Kinds()[KindOf(name)].due.push_back({&go, due});
}

bool EffectPool::ReturnAt(existTime& timer, double due) {
    auto& kinds = Kinds();
    if (timer.pool_ < 0 || timer.pool_ >= static_cast<int>(kinds.size())) return false;
    kinds[timer.pool_].due.push_back({timer.gameObject(), due});
    return true;
}

int EffectPool::Parked(std::string_view name) {
    int n = 0;
    for (const Kind& k : Kinds())
        if (k.name == name)
            for (const auto& ref : k.parked) n += Usable(ref.get()) ? 1 : 0;
    return n;
}

void EffectPool::ParkDue() {
    const double now = Time::time();
    for (Kind& k : Kinds())
        std::erase_if(k.due, [&](const Lent& lent) {
            GameObject* go = lent.object.get();
            if (!Usable(go)) return true;  // went with its parent
            if (lent.due > now) return false;
            go->SetActive(false);
            go->transform()->SetParent(nullptr);
            k.parked.push_back(go);
            return true;
        });
}

void EffectPool::Remember(Kind& kind, GameObject& go) {
    Fresh& f = kind.fresh;
    f = Fresh{};
    f.scale = go.transform()->localScale();
    if (const auto* ps = go.GetComponent<ParticleSystem>()) {
        f.hasParticles = true;
        f.duration = ps->duration;
        f.loop = ps->loop;
        f.playOnAwake = ps->playOnAwake;
        f.useUnscaledTime = ps->useUnscaledTime;
        f.startLifetime = ps->startLifetime;
        f.startSpeed = ps->startSpeed;
        f.startSize = ps->startSize;
        f.startColor = ps->startColor;
        f.emissionRate = ps->emissionRate;
        f.burstCount = ps->burstCount;
        f.maxParticles = ps->maxParticles;
    }
}

void EffectPool::Reset(const Kind& kind, GameObject& go) {
    const Fresh& f = kind.fresh;
    go.transform()->setLocalScale(f.scale);
    if (!f.hasParticles) return;
    if (auto* ps = go.GetComponent<ParticleSystem>()) {
        ps->duration = f.duration;
        ps->loop = f.loop;
        ps->playOnAwake = f.playOnAwake;
        ps->useUnscaledTime = f.useUnscaledTime;
        ps->startLifetime = f.startLifetime;
        ps->startSpeed = f.startSpeed;
        ps->startSize = f.startSize;
        ps->startColor = f.startColor;
        ps->emissionRate = f.emissionRate;
        ps->burstCount = f.burstCount;
        ps->maxParticles = f.maxParticles;
    }
}
