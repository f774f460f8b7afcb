#include "platform/engine/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"

namespace platform {

namespace {
// Objects by tag, so that the per-step look-ups ("enemy", "obj") do not walk
// the whole scene. Entries go stale when an object is retagged or destroyed;
// they are checked on read and swept when they pile up.
struct TagEntry {
    Ref<GameObject> object;
    std::uint32_t epoch;
};
struct TagBucket {
    std::vector<TagEntry> entries;
    std::size_t stale = 0;
};
std::unordered_map<std::string, TagBucket>& TagIndex() {
    static std::unordered_map<std::string, TagBucket> index;
    return index;
}
void MarkStale(const std::string& tag) {
    auto& index = TagIndex();
    auto it = index.find(tag);
    if (it == index.end()) return;
    TagBucket& bucket = it->second;
    if (++bucket.stale > 64 && bucket.stale * 2 > bucket.entries.size()) {
        std::erase_if(bucket.entries, [&](const TagEntry& e) {
            const GameObject* go = e.object.get();
            return !go || go->destroyRequested() || go->tag() != tag || go->tagEpochForIndex() != e.epoch;
        });
        bucket.stale = 0;
    }
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() { MarkStale(tag_); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    Engine::Get().Register(go);
    // Room for the few components most objects get, in one block.
    go->components_.reserve(4);
    go->transform_ = go->AddComponent<Transform>();
    go->transform_->objectTransform_ = go->transform_;
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

namespace {
using ClassCounts = std::unordered_map<const std::type_info*, int>;
ClassCounts& LiveClassCounts(bool includeInactive) {
    static ClassCounts all, active;
    return includeInactive ? all : active;
}

// A class whose last object goes keeps its entry at zero: the next one to
// come (a bot's arrow shown again) then finds it, and allocates nothing.
void Count(ClassCounts& counts, const std::type_info* type, int delta) {
    counts.try_emplace(type, 0).first->second += delta;
}
}  // namespace

const std::unordered_map<const std::type_info*, int>& GameObject::liveClasses(bool includeInactive) {
    return LiveClassCounts(includeInactive);
}

void GameObject::CountClass(const Component* c, int delta, bool active) {
    Count(LiveClassCounts(true), &typeid(*c), delta);
    if (active) Count(LiveClassCounts(false), &typeid(*c), delta);
}

void GameObject::setLayer(int l) {
    if (l == layer_) return;
    layer_ = l;
    if (!transform_) return;
    // Passes that keep resting objects by layer (visibility) look again.
    TransformChanges::NoteOwn(transform_);
}

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    const std::string old = std::move(tag_);
    tag_ = std::move(t);
    ++tagEpoch_;
    ++tagChanges_;
    MarkStale(old);
    TagIndex()[tag_].entries.push_back({Ref<GameObject>(this), tagEpoch_});
    if (const Transform* p = transform_ ? transform_->parent() : nullptr; p && p->childWatcher())
        p->childWatcher()->ChildChanged(*transform_);
}

namespace {
template <typename Fn>
void ForEachTagged(std::string_view tag, bool activeOnly, Fn fn) {
    auto& index = TagIndex();
    auto it = index.find(std::string(tag));
    if (it == index.end()) return;
    for (const TagEntry& e : it->second.entries) {
        GameObject* go = e.object.get();
        if (!go || go->destroyRequested() || go->tag() != tag) continue;
        if (activeOnly && !go->activeInHierarchy()) continue;
        if (!fn(go, e.epoch)) return;
    }
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachTagged(tag, true, [&](GameObject* go, std::uint32_t epoch) {
        if (epoch != go->tagEpoch_) return true;
        found = go;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachTagged(tag, true, [&](GameObject* go, std::uint32_t epoch) {
        if (epoch == go->tagEpoch_) out.push_back(go);
        return true;
    });
    return out;
}

int GameObject::CountWithTag(std::string_view tag) {
    int n = 0;
    ForEachTagged(tag, true, [&](GameObject* go, std::uint32_t epoch) {
        if (epoch == go->tagEpoch_) ++n;
        return true;
    });
    return n;
}

GameObject* GameObject::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* go : Engine::Get().objectsWithGaps()) {
        if (!go || go->destroyRequested() || !go->activeInHierarchy() || go->name_ != first) continue;
        if (slash == std::string_view::npos) return go;
        if (go->transform_->parent()) continue;  // a path starts at a root
        if (Transform* t = go->transform_->Find(path.substr(slash + 1));
            t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c, bool hearsMessages) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->objectTransform_ = transform_;
    raw->objectActive_ = activeInHierarchy_;
    components_.push_back(std::move(c));
    CountClass(raw, 1, activeInHierarchy_);
    StructureChanged();
    if (hearsMessages && !hearsMessages_) {
        hearsMessages_ = true;
        // Passes that skip objects nobody hears (visibility) look again.
        if (transform_) TransformChanges::NoteOwn(transform_);
    }
    Engine::Get().ComponentAdded(raw);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    const Transform* p = transform_->parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    StructureChanged();
    for (const auto& c : components_) {
        c->objectActive_ = now;
        Count(LiveClassCounts(false), &typeid(*c), now ? 1 : -1);
    }
    Engine& engine = Engine::Get();
    // Components of this object first, then the children, as engines do.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            engine.Activate(c);
        else
            engine.Deactivate(c);
    }
    // The children as they are now (waking ones may re-parent them), on one
    // stack shared by the whole walk, so that switching a pooled effect or a
    // returning prop on or off allocates nothing.
    static std::vector<Transform*> pending = [] {
        std::vector<Transform*> room;
        room.reserve(256);
        return room;
    }();
    const std::size_t from = pending.size();
    pending.insert(pending.end(), transform_->children().begin(), transform_->children().end());
    const std::size_t to = pending.size();
    for (std::size_t i = from; i < to; ++i) pending[i]->gameObject()->UpdateActiveInHierarchy(now);
    pending.resize(from);
}

void GameObject::SendMessage(std::string_view message) {
    if (!activeInHierarchy_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->awoken_) c->OnMessage(message);
    }
}

void GameObject::Destroy(Object* target, float delay) {
    if (target) Engine::Get().RequestDestroy(target, delay);
}

void GameObject::DontDestroyOnLoad(GameObject* target) {
    if (!target) return;
    Transform* root = target->transform_;
    while (root->parent()) root = root->parent();
    root->gameObject()->persistent_ = true;
}

void GameObject::Place(Vec3 position, Quat rotation, Transform* parent) {
    if (parent) transform_->SetParent(parent, false);
    transform_->setPosition(position);
    transform_->setRotation(rotation);
}

}  // namespace platform
