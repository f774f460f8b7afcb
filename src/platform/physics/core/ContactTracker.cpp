#include "platform/physics/core/ContactTracker.h"

#include <algorithm>

namespace platform {

namespace physics {

ContactTracker::ContactTracker() {
    // Room for a busy step from the start (see World).
    constexpr std::size_t kFirstRoom = 1024;
    live_.reserve(kFirstRoom);
    current_.reserve(kFirstRoom);
}

// Thousands of pairs a step (100 000 colliders have about 10 000) sort in
// linear time by 11-bit digits, counted for all digits in one read and
// skipping the digits every key shares (the high bits of slot numbers); few
// pairs sort as usual.
void ContactTracker::SortPairs() {
    constexpr std::size_t kRadixFrom = 1024;
    constexpr int kBits = 11;
    constexpr int kDigits = (64 + kBits - 1) / kBits;
    constexpr std::uint64_t kMask = (1u << kBits) - 1;
    const std::size_t n = current_.size();
    if (n < kRadixFrom) {
        std::sort(current_.begin(), current_.end());
        return;
    }
    counts_.assign(static_cast<std::size_t>(kDigits) << kBits, 0);
    for (const std::uint64_t k : current_)
        for (int d = 0; d < kDigits; ++d)
            ++counts_[(static_cast<std::size_t>(d) << kBits) + ((k >> (d * kBits)) & kMask)];
    scratch_.resize(n);
    for (int d = 0; d < kDigits; ++d) {
        std::uint32_t* count = &counts_[static_cast<std::size_t>(d) << kBits];
        if (count[(current_[0] >> (d * kBits)) & kMask] == n) continue;  // one value for all keys
        std::uint32_t sum = 0;
        for (std::size_t v = 0; v <= kMask; ++v) {
            const std::uint32_t c = count[v];
            count[v] = sum;
            sum += c;
        }
        for (const std::uint64_t k : current_) scratch_[count[(k >> (d * kBits)) & kMask]++] = k;
        current_.swap(scratch_);
    }
}

void ContactTracker::EndStep(std::vector<PairChange>& changes) {
    SortPairs();
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < live_.size() || j < current_.size()) {
        if (j == current_.size() || (i < live_.size() && live_[i] < current_[j])) {
            changes.push_back(Change(ContactPhase::Exit, live_[i++]));
        } else if (i == live_.size() || current_[j] < live_[i]) {
            changes.push_back(Change(ContactPhase::Enter, current_[j++]));
        } else {
            changes.push_back(Change(ContactPhase::Stay, current_[j]));
            ++i;
            ++j;
        }
    }
    live_.swap(current_);
}

void ContactTracker::Drop(std::uint32_t index, std::vector<PairChange>* exits) {
    std::erase_if(live_, [&](std::uint64_t key) {
        const PairChange c = Change(ContactPhase::Exit, key);
        if (c.a != index && c.b != index) return false;
        if (exits) exits->push_back(c);
        return true;
    });
}

void ContactTracker::Forget(std::uint32_t a, std::uint32_t b) {
    const auto it = std::lower_bound(live_.begin(), live_.end(), KeyOf(a, b));
    if (it != live_.end() && *it == KeyOf(a, b)) live_.erase(it);
}

bool ContactTracker::Touching(std::uint32_t a, std::uint32_t b) const {
    return std::binary_search(live_.begin(), live_.end(), KeyOf(a, b));
}

}  // namespace physics

}  // namespace platform
