#include "framework/core/events/EventSystem.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <vector>

using namespace platform;

namespace Halvorn::Core::Events {

namespace {
using Listener = EventSystem::Listener;
using ListenerList = std::vector<Listener>;

// A listener change asked for while its event was being raised. Entries are
// never erased from the map, so a pointer to a list stays good.
struct DeferredAction {
    ListenerList* list;
    Listener callback;
    bool add;
};

struct BusState {
    std::map<std::string, ListenerList, std::less<>> events;
    std::string eventInProgressName;
    std::vector<DeferredAction> actionsToCallList;
    // One walk buffer per nesting depth, kept between raises so that raising
    // does not allocate once the buffers have grown to the lists' sizes.
    std::deque<ListenerList> walkBuffers;
    std::size_t depth = 0;
};

BusState& State() {
    static BusState state;
    return state;
}

ListenerList* Find(std::string_view name) {
    auto& events = State().events;
    auto it = events.find(name);
    return it == events.end() ? nullptr : &it->second;
}

bool Contains(const ListenerList& list, const Listener& callback) {
    return std::find(list.begin(), list.end(), callback) != list.end();
}

void RemoveFirst(ListenerList& list, const Listener& callback) {
    auto it = std::find(list.begin(), list.end(), callback);
    if (it != list.end()) list.erase(it);
}

void ApplyDeferredActions() {
    auto& actions = State().actionsToCallList;
    for (const DeferredAction& a : actions) {
        if (a.add)
            a.list->push_back(a.callback);
        else
            RemoveFirst(*a.list, a.callback);
    }
    actions.clear();
}

// Hands out this depth's walk buffer and empties it again on the way out,
// also when a listener throws, so no copied delegate outlives the raise.
class WalkBuffer {
public:
    WalkBuffer() : state_(State()) {
        if (state_.walkBuffers.size() <= state_.depth) state_.walkBuffers.emplace_back();
        buffer_ = &state_.walkBuffers[state_.depth++];
    }
    ~WalkBuffer() {
        buffer_->clear();
        --state_.depth;
    }
    WalkBuffer(const WalkBuffer&) = delete;
    WalkBuffer& operator=(const WalkBuffer&) = delete;
    ListenerList& get() { return *buffer_; }

private:
    BusState& state_;
    ListenerList* buffer_;
};

// The enumeration form addresses the event named by the value's identifier.
// Numbers without one (none are raised) are addressed by their digits.
template <typename Fn>
auto WithName(HalvornEvent e, Fn&& fn) {
    const std::string_view id = IdentifierOf(e);
    if (!id.empty()) return fn(id);
    const std::string digits = ToString(e);
    return fn(std::string_view(digits));
}
}  // namespace

bool EventSystem::RegisterEvent(std::string_view eventName) {
    return State().events.try_emplace(std::string(eventName)).second;
}

bool EventSystem::IsEventRegistered(std::string_view eventName) { return Find(eventName) != nullptr; }

bool EventSystem::HasEventListeners(std::string_view eventName) {
    const ListenerList* list = Find(eventName);
    return list && !list->empty();
}

bool EventSystem::RegisterEventListener(std::string_view eventName, const Listener& callback,
                                        bool shouldRegister) {
    BusState& s = State();
    ListenerList* list = Find(eventName);
    if (!list) {
        if (!shouldRegister) return false;
        list = &s.events.try_emplace(std::string(eventName)).first->second;
        list->push_back(callback);
        return true;
    }
    // Duplicates are judged on the list as it is now, not on queued changes.
    if (Contains(*list, callback)) return false;
    if (s.eventInProgressName == eventName) {
        s.actionsToCallList.push_back({list, callback, true});
        return true;
    }
    list->push_back(callback);
    return true;
}

bool EventSystem::UnRegisterEventListener(std::string_view eventName, const Listener& callback) {
    BusState& s = State();
    ListenerList* list = Find(eventName);
    if (!list || !Contains(*list, callback)) return false;
    if (s.eventInProgressName == eventName) {
        s.actionsToCallList.push_back({list, callback, false});
        return true;
    }
    RemoveFirst(*list, callback);
    return true;
}

void EventSystem::CallEvent(std::string_view eventName, const EventArgs* args) {
    BusState& s = State();
    auto it = s.events.find(eventName);
    if (it == s.events.end() || it->second.empty()) return;

    s.eventInProgressName = it->first;
    {
        // Walk a copy: a nested raise of another event applies the queued
        // changes, and this walk must not run over a list changed under it.
        WalkBuffer walk;
        ListenerList& listeners = walk.get();
        listeners.assign(it->second.begin(), it->second.end());
        for (const Listener& listener : listeners)
            if (listener) listener(args);
    }
    s.eventInProgressName.clear();
    ApplyDeferredActions();
}

std::string_view EventSystem::EventInProgressName() { return State().eventInProgressName; }
std::size_t EventSystem::PendingActionCount() { return State().actionsToCallList.size(); }

std::size_t EventSystem::ListenerCount(std::string_view eventName) {
    const ListenerList* list = Find(eventName);
    return list ? list->size() : 0;
}

void EventSystem::ResetForTests() {
    BusState& s = State();
    s.actionsToCallList.clear();
    s.events.clear();
    s.eventInProgressName.clear();
}

// --- the enumeration forms ---------------------------------------------------

bool EventSystem::RegisterEvent(HalvornEvent e) {
    return WithName(e, [](std::string_view n) { return RegisterEvent(n); });
}
bool EventSystem::IsEventRegistered(HalvornEvent e) {
    return WithName(e, [](std::string_view n) { return IsEventRegistered(n); });
}
bool EventSystem::HasEventListeners(HalvornEvent e) {
    return WithName(e, [](std::string_view n) { return HasEventListeners(n); });
}
bool EventSystem::RegisterEventListener(HalvornEvent e, const Listener& callback, bool shouldRegister) {
    return WithName(e,
                    [&](std::string_view n) { return RegisterEventListener(n, callback, shouldRegister); });
}
bool EventSystem::UnRegisterEventListener(HalvornEvent e, const Listener& callback) {
    return WithName(e, [&](std::string_view n) { return UnRegisterEventListener(n, callback); });
}
void EventSystem::CallEvent(HalvornEvent e, const EventArgs* args) {
    WithName(e, [&](std::string_view n) { CallEvent(n, args); });
}

}  // namespace Halvorn::Core::Events
