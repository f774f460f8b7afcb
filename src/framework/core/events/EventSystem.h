// The framework's publish/subscribe bus. Modules announce what happened (an ad
// was shown, the remote configuration arrived, the app was paused) by name, and
// anyone may listen without knowing who raises.
//
// Main thread only, no locks: SDK callbacks from worker threads go through the
// MainThreadQueue before they touch the bus.
//
// Every operation takes the event either as a HalvornEvent or as its name
// text; the enumeration form uses the value's identifier, so both reach the
// same entry. Names outside the enumeration work too (scene analytics listens
// on names from its settings).
//
// Listeners are Delegates, so a component unsubscribes with a freshly made
// delegate equal to the one it subscribed with. While an event is being
// raised, changes to that event's listeners are queued and applied once the
// raise is over, so a listener may remove itself (a run-once listener) or add
// others without upsetting the walk.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/core/events/EventArgs.h"
#include "framework/core/events/HalvornEvent.h"
#include "platform/engine/Delegate.h"

namespace Halvorn::Core::Events {

class EventSystem {
public:
    // Receives the raise's record, or null for an event raised without one.
    using Listener = platform::Delegate<const EventArgs*>;

    // Creates an empty entry; false (and nothing changes) when the name has one.
    static bool RegisterEvent(HalvornEvent eventName);
    static bool RegisterEvent(std::string_view eventName);

    // An entry, once made, stays for the whole run, even with no listeners.
    static bool IsEventRegistered(HalvornEvent eventName);
    static bool IsEventRegistered(std::string_view eventName);

    static bool HasEventListeners(HalvornEvent eventName);
    static bool HasEventListeners(std::string_view eventName);

    // Appends the listener. False when it is already in the list, or when the
    // name has no entry and shouldRegister forbids making one. During a raise
    // of the same event the append is queued (and still answers true).
    static bool RegisterEventListener(HalvornEvent eventName, const Listener& callback,
                                      bool shouldRegister = true);
    static bool RegisterEventListener(std::string_view eventName, const Listener& callback,
                                      bool shouldRegister = true);

    // Removes the first equal listener. False when there is none. During a
    // raise of the same event the removal is queued: the listener is still
    // called for the rest of that raise.
    static bool UnRegisterEventListener(HalvornEvent eventName, const Listener& callback);
    static bool UnRegisterEventListener(std::string_view eventName, const Listener& callback);

    // Calls the listeners in list order with args (which may be null). An
    // unknown name or an empty list costs one look-up and changes nothing.
    //
    // A listener that throws is not shielded: the exception leaves CallEvent,
    // the listeners after it miss this raise, and the event stays "in
    // progress" with its queued changes pending until the next raise (of any
    // event) completes and applies them.
    static void CallEvent(HalvornEvent eventName, const EventArgs* args = nullptr);
    static void CallEvent(std::string_view eventName, const EventArgs* args = nullptr);

    // What a raise in progress looks like from outside (empty when none).
    static std::string_view EventInProgressName();
    static std::size_t PendingActionCount();
    static std::size_t ListenerCount(std::string_view eventName);

    // The bus lives for the whole process; tests start from an empty one.
    static void ResetForTests();
};

}  // namespace Halvorn::Core::Events
