#include "platform/engine/TransformChanges.h"

#include <cassert>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {
struct State {
    std::vector<Component*> lists[TransformChanges::kChannels];
    int opened = 0;
    // Bumped by every Take. A transform noted in the current epoch already
    // put its whole subtree on every list, so noting it again stops there:
    // a bot that sets its position and rotation walks its model parts once.
    std::uint64_t epoch = 1;
};

constexpr std::size_t kFirstRoom = 1024;

State& TheState() {
    // Never destroyed: components may still stop watching while the program ends.
    static State* state = new State();
    return *state;
}
}  // namespace

int TransformChanges::Open() {
    State& s = TheState();
    assert(s.opened < kChannels);
    // Room for a busy frame from the start: the lists then grow only past it.
    s.lists[s.opened].reserve(kFirstRoom);
    return s.opened++;
}

void TransformChanges::Watch(Component* c, int channel) {
    if (c->watching_) Unwatch(c);
    Transform* t = c->transform();
    c->watching_ = t;
    c->changeChannel_ = static_cast<std::int8_t>(channel);
    c->nextWatcher_ = t->watchers_;
    t->watchers_ = c;
    Enlist(c);
}

void TransformChanges::Unwatch(Component* c) {
    Delist(c);
    if (Transform* t = c->watching_) {
        for (Component** link = &t->watchers_; *link; link = &(*link)->nextWatcher_)
            if (*link == c) {
                *link = c->nextWatcher_;
                break;
            }
    }
    c->watching_ = nullptr;
    c->nextWatcher_ = nullptr;
    c->changeChannel_ = -1;
}

void TransformChanges::Enlist(Component* c) {
    if (c->changeListed_ || c->changeChannel_ < 0) return;
    std::vector<Component*>& list = TheState().lists[c->changeChannel_];
    c->changeSlot_ = static_cast<std::uint32_t>(list.size());
    c->changeListed_ = true;
    list.push_back(c);
}

void TransformChanges::Delist(Component* c) {
    if (!c->changeListed_) return;
    std::vector<Component*>& list = TheState().lists[c->changeChannel_];
    Component* last = list.back();
    list[c->changeSlot_] = last;
    last->changeSlot_ = c->changeSlot_;
    list.pop_back();
    c->changeListed_ = false;
}

void TransformChanges::Take(int channel, std::vector<Component*>& out) {
    State& s = TheState();
    out.clear();
    // The two buffers trade places: both keep the room of the larger.
    if (out.capacity() < s.lists[channel].capacity()) out.reserve(s.lists[channel].capacity());
    out.swap(s.lists[channel]);
    for (Component* c : out) c->changeListed_ = false;
    ++s.epoch;
}

std::size_t TransformChanges::pending(int channel) { return TheState().lists[channel].size(); }

void TransformChanges::NoteMoved(Transform* t) {
    const std::uint64_t epoch = TheState().epoch;
    if (t->notedEpoch_ == epoch) return;
    t->notedEpoch_ = epoch;
    for (Component* c = t->watchers_; c; c = c->nextWatcher_) Enlist(c);
    for (Transform* child : t->children_) NoteMoved(child);
}

void TransformChanges::NoteOwn(Transform* t) {
    for (Component* c = t->watchers_; c; c = c->nextWatcher_) Enlist(c);
}

void TransformChanges::Forget(Transform* t) {
    while (Component* c = t->watchers_) Unwatch(c);
}

}  // namespace platform
