#include "platform/engine/Object.h"

namespace platform {

namespace {
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
}  // namespace

Object::Object() {
    auto& table = Table();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.size());
        table.push_back({});
    }
    table[slot_].object = this;
    generation_ = table[slot_].generation;
}

Object::~Object() {
    auto& slot = Table()[slot_];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(slot_);
}

}  // namespace platform
