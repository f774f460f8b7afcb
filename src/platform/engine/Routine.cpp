#include "platform/engine/Routine.h"

#include <limits>

#include "platform/engine/Time.h"
#include "platform/system/Log.h"

namespace platform {

namespace routine_detail {

namespace {
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kKeptSizes = 32;  // frames up to 2 KiB are kept

// Spare frames of each size class, chained through their first bytes.
struct SpareFrame {
    SpareFrame* next;
};
thread_local SpareFrame* spares[kKeptSizes] = {};

std::size_t SizeClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
}  // namespace

void* Promise::operator new(std::size_t size) {
    const std::size_t k = SizeClass(size);
    if (k >= kKeptSizes) return ::operator new(size);
    if (SpareFrame* f = spares[k]) {
        spares[k] = f->next;
        return f;
    }
    return ::operator new(k* kFrameStep);
}

void Promise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t k = SizeClass(size);
    if (k >= kKeptSizes) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<SpareFrame*>(frame);
    f->next = spares[k];
    spares[k] = f;
}

Routine Promise::get_return_object() { return Routine(Handle::from_promise(*this)); }

void Promise::unhandled_exception() {
    // A failing sequence ends; the rest of the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("timed sequence stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("timed sequence stopped by an exception");
    }
}

std::suspend_always Promise::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    return {};
}
std::suspend_always Promise::await_transform(WaitSeconds w) {
    wait = WaitKind::GameTime;
    until = Time::time() + w.seconds;
    return {};
}
std::suspend_always Promise::await_transform(WaitRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}
std::suspend_always Promise::await_transform(WaitUntil w) {
    wait = WaitKind::Condition;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always Promise::await_transform(Routine&& childRoutine) {
    Handle c = childRoutine.release();
    if (!c) {
        wait = WaitKind::NextFrame;
        return {};
    }
    wait = WaitKind::Child;
    child = c;
    c.promise().parent = Handle::from_promise(*this);
    return {};
}

bool Ready(Handle h) {
    Promise& p = h.promise();
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameTime:
            return Time::time() >= p.until;
        case WaitKind::RealTime:
            return Time::realtimeSinceStartup() >= p.until;
        case WaitKind::Condition:
            return !p.condition || p.condition();
        case WaitKind::Child:
            return p.child && Ready(p.child);
    }
    return true;
}

double GameTimeWake(Handle h) {
    const Promise* p = &h.promise();
    while (p->wait == WaitKind::Child && p->child) p = &p->child.promise();
    return p->wait == WaitKind::GameTime ? p->until : -std::numeric_limits<double>::infinity();
}

bool Advance(Handle h) {
    Promise& p = h.promise();
    if (p.done) return false;
    if (p.wait == WaitKind::Child) {
        if (Advance(p.child)) return true;  // child still running
        p.child.destroy();
        p.child = {};
    }
    // Resume this one; a freshly awaited child starts at once, like a nested call.
    for (;;) {
        p.wait = WaitKind::None;
        p.condition = nullptr;
        h.resume();
        if (p.done) return false;
        if (p.wait != WaitKind::Child) return true;
        if (Advance(p.child)) return true;
        p.child.destroy();
        p.child = {};
    }
}

}  // namespace routine_detail

}  // namespace platform
