// Functions that run once before the first scene, in a fixed order. Modules
// register theirs from their own source file (see GOBBLE_STARTUP_HOOK); the
// app runs them all once the engine, the data folder and the assets are set.
#pragma once
#include <functional>
#include <string>

class StartupHooks {
public:
    // Lower order runs first; equal orders run in registration order.
    static bool Register(int order, std::string name, std::function<void()> fn);
    // Runs every hook not yet run. Safe to call again (new hooks only).
    static void RunAll();
    static void ResetForTests();  // every hook may run again
};

// Registers a hook at static-initialisation time:
//   GOBBLE_STARTUP_HOOK(MainThreadQueueCreate, 10) { ... }
#define GOBBLE_STARTUP_HOOK(id, order)                                                          \
    static void id##_startup_hook();                                                            \
    [[maybe_unused]] static const bool id##_registered = StartupHooks::Register(order, #id, &id##_startup_hook); \
    static void id##_startup_hook()
