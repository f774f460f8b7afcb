// Which collider pairs touched in the last step, and what changed this step.
// Pairs are kept as sorted keys (lower index first), so Enter, Stay and Exit
// come from one merge of last step's list with this step's, in pair order,
// and the two buffers are swapped rather than reallocated.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/core/Types.h"

namespace platform {

namespace physics {

struct PairChange {
    ContactPhase phase;
    std::uint32_t a;  // lower index
    std::uint32_t b;
};

class ContactTracker {
public:
    ContactTracker();
    void BeginStep() { current_.clear(); }
    void Add(std::uint32_t a, std::uint32_t b) { current_.push_back(KeyOf(a, b)); }
    // Enter for new pairs, Stay for kept ones, Exit for ended ones, in pair order.
    void EndStep(std::vector<PairChange>& changes);
    // Ends every pair of one collider at once (removed or disabled), appending
    // the Exits to `exits` when given.
    void Drop(std::uint32_t index, std::vector<PairChange>* exits);
    // Removes one pair without an Exit (a contact that was never announced).
    void Forget(std::uint32_t a, std::uint32_t b);
    std::size_t pairCount() const { return live_.size(); }
    bool Touching(std::uint32_t a, std::uint32_t b) const;

private:
    static std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
        if (a > b) std::swap(a, b);
        return (std::uint64_t{a} << 32) | b;
    }
    static PairChange Change(ContactPhase phase, std::uint64_t key) {
        return {phase, static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
    }

    void SortPairs();

    std::vector<std::uint64_t> live_;     // pairs touching after the last step
    std::vector<std::uint64_t> current_;  // pairs found in this step
    std::vector<std::uint64_t> scratch_;  // for sorting current_
    std::vector<std::uint32_t> counts_;
};

}  // namespace physics

}  // namespace platform
