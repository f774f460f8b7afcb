// Told about changes to the direct children of one transform, so that an index
// over them (a spatial grid, say) stays right without walking them all again.
// Changed covers a child that was added, moved, turned, scaled or retagged;
// Removed comes while the child is still alive and names a child that has left
// (re-parented or being destroyed). Callbacks must not change the hierarchy.
#pragma once

namespace platform {

class Transform;

class ChildWatcher {
public:
    virtual void ChildChanged(Transform& child) = 0;
    virtual void ChildRemoved(Transform& child) = 0;

protected:
    ~ChildWatcher() = default;
};

}  // namespace platform
