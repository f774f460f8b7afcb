// Timed sequences as C++20 coroutines. A Routine is started by a component
// (Component::StartRoutine), runs at once up to its first co_await, and is then
// resumed by the engine once per frame, after Update, when its wait is over.
// It stops with its owner (disabled or destroyed) or on StopRoutine.
//
//   co_await NextFrame{};          resume next frame
//   co_await WaitSeconds{t};       game time (frozen at time scale 0)
//   co_await WaitRealtime{t};      real time, unaffected by the time scale
//   co_await WaitUntil{pred};      resume on the first frame pred() is true
//   co_await OtherRoutine();       run a nested sequence to its end
//
// GCC 12 destroys the captures of a lambda temporary twice when it sits in a
// co_await expression. Lambdas that capture only `this`, references or plain
// values are fine; one that captures a shared_ptr or a string must be named
// first:  WaitUntil w{[p] { return p->ready; }};  co_await std::move(w);
#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine;
class Component;

// A timed call kept as a plain entry in the engine's list of sequences, for
// waits started by the thousand, where a coroutine frame each would cost an
// allocation each. It runs when its wait is over, in the same place a routine
// started at the same moment would, and returns the game seconds of its next
// wait, or a negative number when it is done. `stage` is its own to keep.
using TimerStep = float (*)(Component& owner, int& stage);

namespace routine_detail {
enum class WaitKind { None, NextFrame, GameTime, RealTime, Condition, Child };

struct Promise;
using Handle = std::coroutine_handle<Promise>;

struct Promise {
    WaitKind wait = WaitKind::None;
    double until = 0;  // game or real time to resume at
    std::function<bool()> condition;
    Handle child;   // nested routine being awaited
    Handle parent;  // set when this routine is awaited by another
    bool done = false;

    // Frames are kept for reuse by size: the game starts a sequence at every
    // meal and every spawn, and each frame would otherwise be a fresh
    // allocation. What is kept is bounded by the most sequences alive at once.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealtime w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Routine&& child);
};

// Runs h (and any nested child it waits on) as far as it can go now.
// Returns true while the routine is still running.
bool Advance(Handle h);
// True when the wait of h (or its innermost child) is over.
bool Ready(Handle h);
// The game time h (or its innermost child) waits for; minus infinity for
// every other kind of wait. Ready(h) is false before it.
double GameTimeWake(Handle h);
}  // namespace routine_detail

class Routine {
public:
    using promise_type = routine_detail::Promise;
    Routine() = default;
    explicit Routine(routine_detail::Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool done() const { return !handle_ || handle_.promise().done; }
    routine_detail::Handle release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    routine_detail::Handle handle_;
};

}  // namespace platform
