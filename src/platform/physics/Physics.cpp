#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/core/Queries.h"

namespace platform {

namespace {

RaycastHit ToHit(const PhysicsSystem& system, const physics::QueryHit& h) {
    return {system.ColliderOf(h.collider), h.point, h.normal, h.distance};
}

void ToHits(const PhysicsSystem& system, const std::vector<physics::QueryHit>& hits,
            std::vector<RaycastHit>& out) {
    out.clear();
    out.reserve(hits.size());
    for (const auto& h : hits)
        if (Collider* c = system.ColliderOf(h.collider)) out.push_back({c, h.point, h.normal, h.distance});
}

std::vector<RaycastHit> ToHits(const PhysicsSystem& system, const std::vector<physics::QueryHit>& hits) {
    std::vector<RaycastHit> out;
    ToHits(system, hits, out);
    return out;
}

// Queries run one at a time on the main thread.
std::vector<physics::QueryHit>& Scratch() {
    static std::vector<physics::QueryHit> hits;
    return hits;
}

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggers triggers) {
    PhysicsSystem& system = PhysicsSystem::Get();
    physics::QueryHit h;
    if (!physics::Queries::Raycast(system.world(), origin, direction, maxDistance, layerMask, triggers, h))
        return false;
    hit = ToHit(system, h);
    return hit.collider != nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem& system = PhysicsSystem::Get();
    auto& hits = Scratch();
    physics::Queries::RaycastAll(system.world(), origin, direction, maxDistance, layerMask, triggers, hits);
    return ToHits(system, hits);
}

void Physics::RaycastNonAlloc(std::vector<RaycastHit>& out, Vec3 origin, Vec3 direction, float maxDistance,
                              LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem& system = PhysicsSystem::Get();
    auto& hits = Scratch();
    physics::Queries::RaycastAll(system.world(), origin, direction, maxDistance, layerMask, triggers, hits);
    ToHits(system, hits, out);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem& system = PhysicsSystem::Get();
    auto& hits = Scratch();
    physics::Queries::SphereCastAll(system.world(), origin, radius, direction, maxDistance, layerMask,
                                    triggers, hits);
    return ToHits(system, hits);
}

void Physics::SphereCastNonAlloc(std::vector<RaycastHit>& out, Vec3 origin, float radius, Vec3 direction,
                                 float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem& system = PhysicsSystem::Get();
    auto& hits = Scratch();
    physics::Queries::SphereCastAll(system.world(), origin, radius, direction, maxDistance, layerMask,
                                    triggers, hits);
    ToHits(system, hits, out);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layerMask,
                                              QueryTriggers triggers) {
    PhysicsSystem& system = PhysicsSystem::Get();
    std::vector<physics::ColliderHandle> found;
    physics::Queries::OverlapSphere(system.world(), center, radius, layerMask, triggers, found);
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const auto& h : found)
        if (Collider* c = system.ColliderOf(h)) out.push_back(c);
    return out;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsSystem::Get().world().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsSystem::Get().world().LayersCollide(layerA, layerB);
}

Vec3 Physics::gravity() { return PhysicsSystem::Get().world().settings().gravity; }
void Physics::setGravity(Vec3 g) { PhysicsSystem::Get().world().SetGravity(g); }
void Physics::SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }

}  // namespace platform
