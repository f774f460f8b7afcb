// The long-lived progression objects in one persistent object: statistics,
// hero selector, wallet and daily quests, in the order they depend on each
// other (the quests read the statistics and the selection). The app makes it
// once the preference store is open and before the first scene; menu and
// match scenes then find everything through the instances.
#pragma once

namespace platform {
class GameObject;
}  // namespace platform

class ProgressionServices {
public:
    // Creates the object unless a selector already exists; returns it (or null).
    static platform::GameObject* CreatePersistent();
};
