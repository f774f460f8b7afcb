#include "match/ObjHolder.h"

#include "platform/engine/GameObject.h"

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
