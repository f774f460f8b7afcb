// A scene object: name, tag, layer, active flag, a Transform and components in
// the order added. Objects are owned by the engine; refer to them across
// frames with Ref<GameObject>, which reads as null once they are destroyed.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

// What ComponentAs<T> learned: a component's exact class -> whether it is a T.
namespace platform {

template <typename T>
std::unordered_map<const std::type_info*, bool>& ClassesSeenAs() {
    thread_local std::unordered_map<const std::type_info*, bool> seen;
    return seen;
}

// A component as a T, or null. dynamic_cast walks the class tree comparing
// type names, and look-ups run thousands of times a frame; its answer depends
// only on the component's exact class, so it is kept per class (per thread).
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (requires { static_cast<T*>(c); }) {
        auto& seen = ClassesSeenAs<T>();
        const std::type_info* type = &typeid(*c);
        auto it = seen.find(type);
        if (it == seen.end()) it = seen.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
        return it->second ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);  // an interface beside Component
    }
}

class GameObject : public Object {
public:
    // Creates an active object in the active scene, optionally under a parent.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Transform* transform() const { return transform_; }

    // Moves on whenever an object or a component comes or goes, or an
    // object's activity changes: what FindObjectOfType's answer depends on.
    static std::uint64_t structureVersion() { return structureVersion_; }
    // Moves on whenever any object's tag changes (a prop grabbed, a prop back).
    static std::uint64_t tagChanges() { return tagChanges_; }
    // Exact classes of the components alive now, with their counts: all of
    // them, or only those on objects active in the hierarchy. A class none of
    // whose components is alive any more stays, at 0.
    static const std::unordered_map<const std::type_info*, int>& liveClasses(bool includeInactive);
    // False only when every class with live components (on active objects
    // unless asked) is known not to be a T: a search can then stop at once.
    template <typename T>
    static bool MayHaveAny(bool includeInactive);

    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        // &T::OnMessage names Component's own (open to us as its friend) only
        // when T does not override it; an override is another type or, when
        // protected, out of reach: either way T hears messages.
        constexpr bool hears = !requires {
            requires std::is_same_v<decltype(&T::OnMessage), void (Component::*)(std::string_view)>;
        };
        Attach(std::move(c), hears);
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first. Inactive objects are
    // skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage(name) on every component of this (active) object.
    void SendMessage(std::string_view message);
    // Whether a component of a class that overrides OnMessage was ever added:
    // otherwise no message sent here is heard.
    bool hearsMessages() const { return hearsMessages_; }

    // Look-ups over the whole scene; only active objects are found.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static int CountWithTag(std::string_view tag);

    // Destroys at the end of the frame (or after delay seconds of game time).
    static void Destroy(Object* target, float delay = 0);
    static void DontDestroyOnLoad(GameObject* target);
    bool persistent() const { return persistent_; }
    std::uint32_t tagEpochForIndex() const { return tagEpoch_; }

    // Builds an object tree with Awake deferred until it is complete and placed,
    // so that a template's components wake up at their final pose.
    template <typename Builder>
    static GameObject* InstantiateWith(Builder&& build, Vec3 position, Quat rotation, Transform* parent);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    static void StructureChanged() { ++structureVersion_; }
    // Counts a component in (delta 1) or out (-1) of the class counts,
    // `active` telling whether its object is active in the hierarchy.
    static void CountClass(const Component* c, int delta, bool active);
    void Attach(std::unique_ptr<Component> c, bool hearsMessages);
    void UpdateActiveInHierarchy(bool parentActive);
    void Place(Vec3 position, Quat rotation, Transform* parent);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool freed_ = false;
    bool hearsMessages_ = false;
    std::uint64_t serial_ = 0;  // creation number: finds its entry in the engine's list
    std::uint32_t tagEpoch_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::uint64_t structureVersion_ = 1;
    static inline std::uint64_t tagChanges_ = 0;
};

// Template definitions that need GameObject complete; Component declares its
// look-ups and they are defined here, so calling them takes GameObject.h.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) {
        auto more = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
bool GameObject::MayHaveAny(bool includeInactive) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const auto& seen = ClassesSeenAs<T>();
        for (const auto& [type, count] : liveClasses(includeInactive)) {
            if (count <= 0) continue;
            const auto it = seen.find(type);
            if (it == seen.end() || it->second) return true;
        }
        return false;
    } else {
        return true;
    }
}

// First component of type T on an active object (or any object when asked),
// in creation order.
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

template <typename Builder>
GameObject* GameObject::InstantiateWith(Builder&& build, Vec3 position, Quat rotation, Transform* parent) {
    Engine::ConstructionScope scope;
    GameObject* root = build();
    if (root) root->Place(position, rotation, parent);
    return root;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    // Callers poll it (has a screen opened? once a frame) and a search casts
    // every component of the scene, so the answer is kept until the scene's
    // structure changes; it is never kept across a destruction.
    static std::uint64_t searched[2] = {0, 0};
    static T* found[2] = {nullptr, nullptr};
    const int k = includeInactive ? 1 : 0;
    if (searched[k] == GameObject::structureVersion()) return found[k];
    T* result = nullptr;
    if (GameObject::MayHaveAny<T>(includeInactive))
        for (GameObject* go : Engine::Get().objectsWithGaps()) {
            if (!go) continue;
            // Skipped objects are still asked: what their classes are tells
            // MayHaveAny next time, so a scene without a T is not walked again.
            const bool skipped = go->destroyRequested() || (!includeInactive && !go->activeInHierarchy());
            for (const auto& c : go->components())
                if (T* t = ComponentAs<T>(c.get()); t && !skipped) {
                    result = t;
                    break;
                }
            if (result) break;
        }
    searched[k] = GameObject::structureVersion();
    found[k] = result;
    return result;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    // Kept like FindObjectOfType's answer: interface code asks every frame.
    static std::uint64_t searched[2] = {0, 0};
    static std::vector<T*> found[2];
    const int k = includeInactive ? 1 : 0;
    if (searched[k] != GameObject::structureVersion()) {
        found[k].clear();
        if (GameObject::MayHaveAny<T>(includeInactive))
            for (GameObject* go : Engine::Get().objectsWithGaps()) {
                if (!go) continue;
                const bool skipped = go->destroyRequested() || (!includeInactive && !go->activeInHierarchy());
                for (const auto& c : go->components())
                    if (auto* t = ComponentAs<T>(c.get()); t && !skipped) found[k].push_back(t);
            }
        searched[k] = GameObject::structureVersion();
    }
    return found[k];
}

}  // namespace platform
