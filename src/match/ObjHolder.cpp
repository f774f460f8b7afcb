#include "match/ObjHolder.h"

#include "platform/engine/GameObject.h"

using namespace platform;

ObjHolder* ObjHolder::Get() {
    if (ObjHolder* h = Instance.get(); h && !h->destroyRequested()) return h;
    if (GameObject* go = GameObject::Find("ObjHolder")) {
        if (auto* h = go->GetComponent<ObjHolder>()) {
            Instance = h;
            return h;
        }
    }
    return nullptr;
}

Transform* ObjHolder::Holder() {
    ObjHolder* h = Get();
    return h ? h->transform() : nullptr;
}

void ObjHolder::Awake() {
    Instance = this;
    targets_.Watch(transform());
}

void ObjHolder::OnDestroy() { targets_.Unwatch(); }

GameObject* ObjHolder::FindTarget(Vec3 me, int level) {
    if (targets_.watched() == transform()) return targets_.FindClosest(me, level);
    return TargetIndex::WalkAll(*transform(), me, level);
}

bool ObjHolder::CollectNear(Vec2 lo, Vec2 hi, std::vector<Transform*>& out) {
    if (targets_.watched() != transform()) {
        out.clear();
        return false;
    }
    return targets_.CollectNear(lo, hi, out);
}
