// Position, rotation and scale of a GameObject, local to its parent, with the
// ordered list of children. World values are computed through the parents.
#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/ChildWatcher.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class Transform : public Component {
public:
    ~Transform() override;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return math::ToEuler(localRotation_); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(math::FromEuler(e)); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return math::ToEuler(rotation()); }
    void setEulerAngles(Vec3 e) { setRotation(math::FromEuler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 localToWorldMatrix() const;
    void Translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    void LookAt(Vec3 worldTarget);

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (the default, as game engines do).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<std::size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // A direct child by name, or a path of names such as "Circle/Tick".
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // Bumped on every change of this transform; WorldStamp() also covers the
    // parents, so a cached world pose knows when to recompute.
    std::uint64_t WorldStamp() const;

    // One watcher of this transform's direct children (none by default); it
    // must stop watching before it goes.
    void setChildWatcher(ChildWatcher* w) { childWatcher_ = w; }
    ChildWatcher* childWatcher() const { return childWatcher_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class TransformChanges;

    void Touch();

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    ChildWatcher* childWatcher_ = nullptr;
    std::uint64_t stamp_ = 1;
    // World position, valid while WorldStamp() still equals positionStamp_:
    // positions are read far more often than they change.
    mutable std::uint64_t positionStamp_ = 0;
    mutable Vec3 worldPosition_{0, 0, 0};
    // Components told when this transform or a parent changes (TransformChanges).
    Component* watchers_ = nullptr;
    std::uint64_t notedEpoch_ = 0;
};

}  // namespace platform
