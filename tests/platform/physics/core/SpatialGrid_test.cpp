// The grid against testing every item: after random insertions, moves and
// removals, crowding and scattering, a query visits exactly the overlapping
// items, each once.
#include "platform/physics/core/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace platform;

using namespace physics;

namespace {

struct Reference {
    std::map<std::uint32_t, Aabb> items;

    std::vector<std::uint32_t> Overlapping(const Aabb& q) const {
        std::vector<std::uint32_t> out;
        for (const auto& [id, b] : items)
            if (b.Overlaps(q)) out.push_back(id);
        return out;
    }
};

Aabb Box(Vec3 center, Vec3 half) { return {center - half, center + half}; }

class SpatialGridTest : public ::testing::Test {
protected:
    SpatialGrid grid{4.0f, 16};
    Reference reference;
    std::mt19937 rng{7};

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

    // Mostly props of a cell or less, some that span a few cells, a few that
    // span more than an item may (kept aside by the grid).
    Aabb RandomBox(Vec3 lo, Vec3 hi) {
        const Vec3 c{Uniform(lo.x, hi.x), Uniform(lo.y, hi.y), Uniform(lo.z, hi.z)};
        const float roll = Uniform(0, 1);
        const float half = roll < 0.8f ? Uniform(0.1f, 2) : (roll < 0.97f ? Uniform(2, 7) : Uniform(10, 30));
        return Box(c, {half, Uniform(0.1f, 2), half * Uniform(0.5f, 1.5f)});
    }

    void Put(std::uint32_t id, const Aabb& b, bool move) {
        if (move)
            grid.Move(id, b);
        else
            grid.Insert(id, b);
        reference.items[id] = b;
    }

    void ExpectQueriesMatch(Vec3 lo, Vec3 hi, const char* phase) {
        for (int i = 0; i < 300; ++i) {
            const Aabb q = RandomBox(lo, hi);
            std::vector<std::uint32_t> seen;
            grid.Query(q, [&](std::uint32_t id) { seen.push_back(id); });
            const std::set<std::uint32_t> unique(seen.begin(), seen.end());
            ASSERT_EQ(unique.size(), seen.size()) << phase << ": an item visited twice";
            std::vector<std::uint32_t> sorted(seen);
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, reference.Overlapping(q)) << phase << " query " << i;
        }
    }
};

}  // namespace

TEST_F(SpatialGridTest, QueriesMatchEveryItemTestedThroughChurnCrowdingAndScattering) {
    const Vec3 mapLo{-100, -5, -100}, mapHi{100, 5, 100};
    constexpr std::uint32_t kItems = 3000;
    for (std::uint32_t id = 0; id < kItems; ++id) Put(id, RandomBox(mapLo, mapHi), false);
    ExpectQueriesMatch(mapLo, mapHi, "scattered");

    // Random churn: small steps (mostly the same cells), jumps, removals and
    // re-insertions into freed ids.
    for (int round = 0; round < 20000; ++round) {
        const auto id = static_cast<std::uint32_t>(rng() % kItems);
        const float roll = Uniform(0, 1);
        if (roll < 0.1f) {
            grid.Remove(id);
            reference.items.erase(id);
        } else if (roll < 0.6f && reference.items.count(id)) {
            const Aabb b = reference.items[id];
            const Vec3 d{Uniform(-0.5f, 0.5f), 0, Uniform(-0.5f, 0.5f)};
            Put(id, {b.min + d, b.max + d}, true);
        } else {
            Put(id, RandomBox(mapLo, mapHi), true);
        }
    }
    ExpectQueriesMatch(mapLo, mapHi, "after churn");

    // Everything crowds into a few cells, then leaves for another corner: the
    // crowded cells grow far past their first room and are then left behind.
    const Vec3 crowdLo{-6, 0, -6}, crowdHi{6, 1, 6};
    for (std::uint32_t id = 0; id < kItems; ++id)
        Put(id, Box({Uniform(-6, 6), 0.5f, Uniform(-6, 6)}, {0.5f, 0.5f, 0.5f}), true);
    ExpectQueriesMatch(crowdLo, crowdHi, "crowded");
    for (std::uint32_t id = 0; id < kItems; ++id)
        Put(id, Box({Uniform(60, 90), 0.5f, Uniform(60, 90)}, {0.5f, 0.5f, 0.5f}), true);
    for (std::uint32_t id = 0; id < kItems; id += 2)
        Put(id, Box({Uniform(-90, -60), 0.5f, Uniform(60, 90)}, {1, 1, 1}), true);
    ExpectQueriesMatch(mapLo, mapHi, "scattered again");
}

// The cells lie in one array over the occupied rectangle, or in a hashed
// table when that rectangle would be mostly empty: the layout must not change
// what a query visits, nor the order (seeded matches depend on it).
TEST_F(SpatialGridTest, DenseAndHashedCellsVisitTheSameItemsInTheSameOrder) {
    SpatialGrid hashed{4.0f, 16};
    // One item far away keeps the other grid's cells hashed for good.
    constexpr std::uint32_t kFar = 5000;
    hashed.Insert(kFar, Box({40000, 0, -40000}, {0.5f, 0.5f, 0.5f}));
    const Vec3 lo{-60, -2, -60}, hi{60, 2, 60};
    for (std::uint32_t id = 0; id < 2000; ++id) {
        const Aabb b = RandomBox(lo, hi);
        grid.Insert(id, b);
        hashed.Insert(id, b);
    }
    for (int round = 0; round < 5000; ++round) {
        const auto id = static_cast<std::uint32_t>(rng() % 2000);
        // Some items wander off the map, so that the dense cells are laid out again.
        const Aabb b = round % 500 == 0 ? RandomBox(lo * 3.0f, hi * 3.0f) : RandomBox(lo, hi);
        grid.Move(id, b);
        hashed.Move(id, b);
    }
    hashed.Remove(kFar);
    ASSERT_TRUE(grid.denseCells());
    ASSERT_FALSE(hashed.denseCells());
    for (int i = 0; i < 300; ++i) {
        const Aabb q = RandomBox(lo * 2.0f, hi * 2.0f);
        std::vector<std::uint32_t> a, b;
        grid.Query(q, [&](std::uint32_t id) { a.push_back(id); });
        hashed.Query(q, [&](std::uint32_t id) { b.push_back(id); });
        ASSERT_EQ(a, b) << "query " << i;
    }
}
