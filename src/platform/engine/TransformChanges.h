// Lists of components whose transform changed, one list per consumer, so that
// a pass over thousands of resting objects (the physics sync, the visibility
// pass) visits only what moved.
//
// A consumer opens a channel once and has its components watch their
// transforms on it. A watching component joins the channel's list when its
// transform or any parent changes (position, rotation, scale, parent), when
// its object's layer changes, and when it starts watching; it is on the list
// at most once until the consumer takes the list. Being listed says "look
// again", not "it changed": consumers still compare what they cached.
//
// A component watches on one channel at most. Destroying a component or its
// transform takes it off the lists. Main thread only, like the scene.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Component;
class Transform;

class TransformChanges {
public:
    static constexpr int kChannels = 4;

    // A new channel; the same consumer must keep the one it got.
    static int Open();
    static void Watch(Component* c, int channel);
    static void Unwatch(Component* c);
    // Puts a watching component on its list now (to look at it again next time).
    static void Enlist(Component* c);
    // Moves the channel's list into `out` (emptied first) and starts a new one.
    // Swapping keeps both buffers: a steady frame allocates nothing.
    static void Take(int channel, std::vector<Component*>& out);
    static std::size_t pending(int channel);

private:
    friend class Transform;
    friend class GameObject;
    // The transform or a parent changed: its watchers and those below it.
    static void NoteMoved(Transform* t);
    // Only the object itself changed (its layer).
    static void NoteOwn(Transform* t);
    // The transform goes: its watchers stop watching.
    static void Forget(Transform* t);
    static void Delist(Component* c);
};

}  // namespace platform
