// Enter, Stay and Exit from the pairs found each step, in pair order, at the
// sizes where the tracker sorts by digits as well as the small ones.
#include "platform/physics/core/ContactTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace platform;

namespace {
using physics::ContactPhase;
using physics::ContactTracker;
using physics::PairChange;
using Pair = std::pair<std::uint32_t, std::uint32_t>;

TEST(ContactTrackerTest, ChangesMatchASetBasedReferenceAtEverySize) {
    for (const int pairs : {10, 1500, 40000}) {
        std::mt19937 rng(static_cast<unsigned>(pairs));
        // Slot numbers up to 2^21, as in a world of 100 000 colliders and more.
        std::uniform_int_distribution<std::uint32_t> slot(0, (1u << 21) - 1);
        ContactTracker tracker;
        std::set<Pair> live;
        std::vector<Pair> found;
        for (int step = 0; step < 6; ++step) {
            // Keep most pairs, drop some, find new ones, and report a few twice.
            std::vector<Pair> next;
            for (const Pair& p : live)
                if (rng() % 4) next.push_back(p);
            while (static_cast<int>(next.size()) < pairs) next.push_back({slot(rng), slot(rng)});
            for (int k = 0; k < pairs / 10; ++k) next.push_back(next[rng() % next.size()]);
            std::shuffle(next.begin(), next.end(), rng);

            tracker.BeginStep();
            std::set<Pair> now;
            for (auto [a, b] : next) {
                if (a == b) continue;
                tracker.Add(a, b);  // either order
                now.insert({std::min(a, b), std::max(a, b)});
            }
            std::vector<PairChange> changes;
            tracker.EndStep(changes);

            std::set<Pair> all = live;
            all.insert(now.begin(), now.end());
            ASSERT_EQ(changes.size(), all.size()) << pairs << " pairs, step " << step;
            std::size_t i = 0;
            for (const Pair& p : all) {
                const ContactPhase want = !live.count(p)  ? ContactPhase::Enter
                                          : !now.count(p) ? ContactPhase::Exit
                                                          : ContactPhase::Stay;
                ASSERT_EQ(Pair(changes[i].a, changes[i].b), p)
                    << pairs << " pairs, step " << step << ", " << i;
                ASSERT_EQ(changes[i].phase, want) << i;
                ++i;
            }
            live = now;
            ASSERT_EQ(tracker.pairCount(), live.size());
        }
    }
}
}  // namespace
