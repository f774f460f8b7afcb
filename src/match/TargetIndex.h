// The bots' target search over the holder's children: the nearest edible prop,
// each prop's distance blurred by a random term so bots spread out, or the
// nearest smaller bot. The plain search walks every child from the last to the
// first with one draw per prop on the map; with 20 000 props and a few searches
// a frame that walk was the largest single cost of a crowded match.
//
// The index keeps the props in a grid of cells and searches ring by ring out
// from the bot, stopping once a ring cannot beat the best so far. It still
// gives every prop the very draw the walk would: it knows each prop's place in
// child order (a Fenwick tree over order numbers), looks that draw up ahead in
// the generator, and skips the generator past all of them at the end. Results
// and the generator's state are the walk's, bit for bit; bots, which move every
// frame, are read live. The holder tells it what changed (ChildWatcher).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/ChildWatcher.h"
#include "platform/engine/Math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class TargetIndex : public platform::ChildWatcher {
public:
    TargetIndex() = default;
    ~TargetIndex() { Unwatch(); }
    TargetIndex(const TargetIndex&) = delete;
    TargetIndex& operator=(const TargetIndex&) = delete;

    // Starts watching the children of `holder` (and builds from them) or stops.
    void Watch(platform::Transform* holder);
    void Unwatch();
    // The holder while this index is the one it tells about its children.
    platform::Transform* watched() const;

    // The search as a bot of `level` at `me` runs it: the result, or null.
    platform::GameObject* FindClosest(platform::Vec3 me, int level);
    // The same search by walking every child of `holder`.
    static platform::GameObject* WalkAll(const platform::Transform& holder, platform::Vec3 me, int level);

    // The children a look over the rectangle `lo`..`hi` (x and z) must see, in
    // child order: every child tagged "obj" or "enemy" that stands in it, and
    // some that do not (props by whole cells; bots and props off the map or far
    // out always). False, with `out` empty, when this index is not watching.
    bool CollectNear(platform::Vec2 lo, platform::Vec2 hi, std::vector<platform::Transform*>& out);

    void ChildChanged(platform::Transform& child) override;
    void ChildRemoved(platform::Transform& child) override;

private:
    // Stray: tagged "obj" but off the map (falling, thrown up); no search of
    // the bots counts it, a look may see it.
    enum class Kind : std::uint8_t { Other, Prop, Bot, FarProp, Stray };
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Entry {
        platform::Transform* transform = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t order = 0;  // place in child order: later children have larger numbers
        Kind kind = Kind::Other;
        bool dirty = false;
        bool live = false;
        platform::Vec3 at{0, 0, 0};  // where the walk reads it, for props
        std::int32_t cx = 0, cz = 0;
        std::uint32_t bucket = kNone, inList = kNone;
        std::uint32_t prev = kNone, next = kNone;  // props: neighbours in the bucket's chain
    };
    struct Best;

    void Rebuild();
    void Reserve(const std::vector<platform::Transform*>& children);
    void Sync();
    void AddEntry(platform::Transform& child);
    void Classify(std::uint32_t e);
    void Leave(std::uint32_t e);
    void Join(std::uint32_t e);
    void MarkDirty(std::uint32_t e);
    std::uint32_t EntryOf(const platform::Transform& child) const;
    platform::Vec3 Where(const platform::Transform& child) const;
    void Consider(std::uint32_t e, platform::Vec3 me, int level, Best& best) const;
    void SearchGrid(platform::Vec3 me, int level, Best& best) const;

    // Prefix counts of props on the map by order number.
    void CountAdd(std::uint32_t order, int delta);
    std::uint32_t CountUpTo(std::uint32_t order) const;

    platform::Transform* holder_ = nullptr;
    bool stale_ = true;
    bool plain_ = false;  // holder at the origin, unturned, unscaled: local positions are world ones
    std::uint64_t holderStamp_ = 0;

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> bySlot_;  // transform's object slot -> entry
    std::vector<std::uint32_t> dirty_;   // object slots
    std::vector<std::uint32_t> bots_, farProps_, strays_;
    std::vector<std::uint32_t> near_;    // CollectNear's entries, kept for their room
    std::vector<std::uint32_t> heads_;   // per bucket of cells: the first prop of its chain
    std::vector<std::uint32_t> counts_;  // Fenwick tree, 1-based
    std::uint32_t nextOrder_ = 0;
    std::uint32_t props_ = 0;  // props on the map: the walk's draws
    std::int32_t minCx_ = 0, maxCx_ = -1, minCz_ = 0, maxCz_ = -1;
};
