#include "platform/physics/core/ContactTracker.h"

#include <algorithm>

namespace physics {

void ContactTracker::EndStep(std::vector<PairChange>& changes) {
    std::sort(current_.begin(), current_.end());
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
