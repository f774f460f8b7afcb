// Base of everything that lives in a scene (objects and their components), and
// the weak handle that refers to one. A handle is an index into the object
// table plus the generation of that slot: once the target is destroyed the
// slot's generation moves on and every old handle reads as null.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }
    // Set by Destroy(); the object itself is freed at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    // Inline: the update lists and every weak handle resolve through it.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation) {
        const std::vector<Slot>& table = Table();
        if (slot >= table.size()) return nullptr;
        const Slot& s = table[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    friend class Engine;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Table() {
        static std::vector<Slot> table;
        return table;
    }
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool destroyRequested_ = false;
};

// Weak handle to an Object of type T. Reads as null once the target is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            slot_ = target->slot();
            generation_ = target->generation();
        }
    }

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* o) const { return get() == o; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace platform
