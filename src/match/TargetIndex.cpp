#include "match/TargetIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match/enemy.h"
#include "match/objScore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

using namespace platform;

namespace {
constexpr float kCell = 8.0f;  // about 16 props a cell at the maps' density
constexpr std::uint32_t kBuckets = 8192;
// Cell bounds are shrunk by this much so that rounding never prunes a prop the
// walk could pick; beyond kFar (no map comes near) props are checked every time.
constexpr float kMargin = 0.01f;
constexpr float kFar = 1.0e4f;
constexpr float kRandomSpread = 5.0f;

// Searches accept characters and props standing on the map, not ones that fell
// off it or fly above it.
bool OnTheMap(float y) { return y > -1.0f && y < 2.0f; }

bool Near(float x, float z) { return std::fabs(x) < kFar && std::fabs(z) < kFar; }

std::int32_t CellOf(float v) { return static_cast<std::int32_t>(std::floor(v / kCell)); }

std::uint32_t BucketOf(std::int32_t cx, std::int32_t cz) {
    return ((static_cast<std::uint32_t>(cx) * 73856093u) ^ (static_cast<std::uint32_t>(cz) * 19349663u)) &
           (kBuckets - 1);
}

// Lower bound of the squared distance from `me` to any point of a cell.
float CellBound(std::int32_t cx, std::int32_t cz, Vec3 me) {
    auto gap = [](float lo, float v) {
        const float g = std::max({0.0f, lo - v, v - (lo + kCell)}) - kMargin;
        return g > 0 ? g : 0.0f;
    };
    const float dx = gap(static_cast<float>(cx) * kCell, me.x);
    const float dz = gap(static_cast<float>(cz) * kCell, me.z);
    return dx * dx + dz * dz;
}

bool Plain(const Transform& holder) {
    return !holder.parent() && holder.localPosition() == Vec3{0, 0, 0} &&
           holder.localRotation() == math::Identity() && holder.localScale() == Vec3{1, 1, 1};
}
}  // namespace

// The walk's rule: the lowest value wins, and of equal values the later child,
// which the walk (last child first) meets first.
struct TargetIndex::Best {
    float s = std::numeric_limits<float>::infinity();
    std::uint32_t order = 0;
    GameObject* found = nullptr;

    bool Beats(float v, std::uint32_t o) const { return v < s || (found && v == s && o > order); }
    void Take(float v, std::uint32_t o, GameObject* go) {
        s = v;
        order = o;
        found = go;
    }
};

GameObject* TargetIndex::WalkAll(const Transform& holder, Vec3 me, int level) {
    GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const bool plain = Plain(holder);
    auto where = [plain](const Transform* t) { return plain ? t->localPosition() : t->position(); };
    const auto& children = holder.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        Transform* child = children[i];
        GameObject* go = child->gameObject();
        if (go->CompareTag("obj")) {
            const Vec3 p = where(child);
            if (!OnTheMap(p.y)) continue;
            const float s = glm::distance2(p, me) + Random::Range(0.0f, kRandomSpread);
            if (s < best) {
                const auto* prop = go->GetComponent<objScore>();
                if (prop && prop->objLevel <= level) {
                    closest = go;
                    best = s;
                }
            }
        } else if (go->CompareTag("enemy")) {
            const Vec3 p = where(child);
            const float s = glm::distance2(p, me);
            if (s < best && OnTheMap(p.y)) {
                const auto* other = go->GetComponent<enemy>();
                if (other && other->scoreLevel < level) {
                    closest = go;
                    best = s;
                }
            }
        }
    }
    return closest;
}

void TargetIndex::Watch(Transform* holder) {
    Unwatch();
    holder_ = holder;
    if (holder_) holder_->setChildWatcher(this);
    stale_ = true;
}

void TargetIndex::Unwatch() {
    if (holder_ && holder_->childWatcher() == this) holder_->setChildWatcher(nullptr);
    holder_ = nullptr;
    stale_ = true;
}

Transform* TargetIndex::watched() const {
    return holder_ && holder_->childWatcher() == this ? holder_ : nullptr;
}

GameObject* TargetIndex::FindClosest(Vec3 me, int level) {
    Sync();
    Best best;
    // Props first: the best they leave turns most bots away before their
    // component is looked up.
    SearchGrid(me, level, best);
    for (const std::uint32_t e : bots_) {
        const Entry& en = entries_[e];
        const Vec3 p = Where(*en.transform);
        const float s = glm::distance2(p, me);
        if (!best.Beats(s, en.order) || !OnTheMap(p.y)) continue;
        GameObject* go = en.transform->gameObject();
        const auto* other = go->GetComponent<enemy>();
        if (other && other->scoreLevel < level) best.Take(s, en.order, go);
    }
    Random::Skip(props_);
    return best.found;
}

bool TargetIndex::CollectNear(Vec2 lo, Vec2 hi, std::vector<Transform*>& out) {
    out.clear();
    if (!watched()) return false;
    Sync();
    near_.clear();
    for (const auto* list : {&bots_, &strays_, &farProps_})
        near_.insert(near_.end(), list->begin(), list->end());
    if (maxCx_ >= minCx_ && lo.x <= hi.x && lo.y <= hi.y) {
        // Whole cells, clamped to where props are: a prop's cell is that of
        // the place the walk would read, which a look reads too.
        const std::int32_t x0 = std::max(CellOf(std::max(lo.x, -kFar)), minCx_);
        const std::int32_t x1 = std::min(CellOf(std::min(hi.x, kFar)), maxCx_);
        const std::int32_t z0 = std::max(CellOf(std::max(lo.y, -kFar)), minCz_);
        const std::int32_t z1 = std::min(CellOf(std::min(hi.y, kFar)), maxCz_);
        for (std::int32_t cx = x0; cx <= x1; ++cx)
            for (std::int32_t cz = z0; cz <= z1; ++cz)
                for (std::uint32_t e = heads_[BucketOf(cx, cz)]; e != kNone; e = entries_[e].next)
                    if (entries_[e].cx == cx && entries_[e].cz == cz) near_.push_back(e);
    }
    std::sort(near_.begin(), near_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return entries_[a].order < entries_[b].order; });
    out.reserve(near_.size());
    for (const std::uint32_t e : near_) out.push_back(entries_[e].transform);
    return true;
}

void TargetIndex::Consider(std::uint32_t e, Vec3 me, int level, Best& best) const {
    const Entry& en = entries_[e];
    const float d2 = glm::distance2(en.at, me);
    // The random term only adds: a prop already farther than the best cannot win.
    if (!(d2 <= best.s)) return;
    const std::uint32_t drawsBefore = props_ - CountUpTo(en.order);
    const float s = d2 + Random::RangeAhead(drawsBefore, 0.0f, kRandomSpread);
    if (!best.Beats(s, en.order)) return;
    GameObject* go = en.transform->gameObject();
    const auto* prop = go->GetComponent<objScore>();
    if (prop && prop->objLevel <= level) best.Take(s, en.order, go);
}

void TargetIndex::SearchGrid(Vec3 me, int level, Best& best) const {
    if (props_ == 0) return;
    for (const std::uint32_t e : farProps_) Consider(e, me, level, best);
    if (maxCx_ < minCx_) return;
    auto visit = [&](std::int32_t cx, std::int32_t cz) {
        if (CellBound(cx, cz, me) > best.s) return;
        for (std::uint32_t e = heads_[BucketOf(cx, cz)]; e != kNone; e = entries_[e].next)
            if (entries_[e].cx == cx && entries_[e].cz == cz) Consider(e, me, level, best);
    };
    if (!Near(me.x, me.z)) {
        for (std::int32_t cx = minCx_; cx <= maxCx_; ++cx)
            for (std::int32_t cz = minCz_; cz <= maxCz_; ++cz) visit(cx, cz);
        return;
    }
    const std::int32_t cx0 = CellOf(me.x), cz0 = CellOf(me.z);
    const float x0 = static_cast<float>(cx0) * kCell, z0 = static_cast<float>(cz0) * kCell;
    const float inside =
        std::max(0.0f, std::min({me.x - x0, x0 + kCell - me.x, me.z - z0, z0 + kCell - me.z}));
    const std::int32_t rings = std::max({cx0 - minCx_, maxCx_ - cx0, cz0 - minCz_, maxCz_ - cz0});
    for (std::int32_t k = 0; k <= rings; ++k) {
        if (k > 0) {
            // Every cell of ring k is at least this far away.
            const float gap = static_cast<float>(k - 1) * kCell + inside - kMargin;
            if (gap > 0 && gap * gap > best.s) break;
        }
        const std::int32_t xLo = std::max(cx0 - k, minCx_), xHi = std::min(cx0 + k, maxCx_);
        for (const std::int32_t cz : {cz0 - k, cz0 + k}) {
            if (cz >= minCz_ && cz <= maxCz_)
                for (std::int32_t cx = xLo; cx <= xHi; ++cx) visit(cx, cz);
            if (k == 0) break;
        }
        const std::int32_t zLo = std::max(cz0 - k + 1, minCz_), zHi = std::min(cz0 + k - 1, maxCz_);
        for (const std::int32_t cx : {cx0 - k, cx0 + k}) {
            if (k == 0 || cx < minCx_ || cx > maxCx_) continue;
            for (std::int32_t cz = zLo; cz <= zHi; ++cz) visit(cx, cz);
        }
    }
}

void TargetIndex::ChildChanged(Transform& child) {
    if (stale_) return;
    const std::uint32_t e = EntryOf(child);
    if (e == kNone)
        AddEntry(child);
    else
        MarkDirty(e);
}

void TargetIndex::ChildRemoved(Transform& child) {
    if (stale_) return;
    const std::uint32_t e = EntryOf(child);
    if (e == kNone) return;
    Leave(e);
    bySlot_[child.slot()] = kNone;
    entries_[e].live = false;
    entries_[e].transform = nullptr;
    free_.push_back(e);
}

void TargetIndex::Sync() {
    if (!holder_) return;
    // A moved holder moves every child: start again.
    if (holder_->WorldStamp() != holderStamp_) stale_ = true;
    if (stale_) Rebuild();
    for (const std::uint32_t e : dirty_) {
        Entry& en = entries_[e];
        if (!en.live || !en.dirty) continue;
        en.dirty = false;
        Classify(e);
    }
    dirty_.clear();
}

void TargetIndex::Rebuild() {
    entries_.clear();
    free_.clear();
    std::fill(bySlot_.begin(), bySlot_.end(), kNone);
    dirty_.clear();
    bots_.clear();
    farProps_.clear();
    strays_.clear();
    heads_.assign(kBuckets, kNone);
    props_ = 0;
    minCx_ = minCz_ = 0;
    maxCx_ = maxCz_ = -1;
    nextOrder_ = 0;
    plain_ = Plain(*holder_);
    holderStamp_ = holder_->WorldStamp();
    const auto& children = holder_->children();
    // Room for many more children to come and go before order numbers run out.
    const std::size_t room = std::max<std::size_t>(2 * children.size(), children.size() + 4096);
    counts_.assign(room + 1, 0);
    stale_ = false;
    Reserve(children);
    for (Transform* child : children) AddEntry(*child);
}

// Room for what the children need now, taken at once rather than in steps.
void TargetIndex::Reserve(const std::vector<Transform*>& children) {
    entries_.reserve(children.size());
    dirty_.reserve(children.size());
    std::uint32_t topSlot = 0;
    for (const Transform* child : children) topSlot = std::max(topSlot, child->slot());
    if (topSlot >= bySlot_.size()) bySlot_.resize(2 * static_cast<std::size_t>(topSlot) + 1, kNone);
}

void TargetIndex::AddEntry(Transform& child) {
    if (nextOrder_ + 1 >= counts_.size()) {
        stale_ = true;  // out of order numbers: renumber at the next search
        return;
    }
    std::uint32_t e;
    if (free_.empty()) {
        e = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    } else {
        e = free_.back();
        free_.pop_back();
        entries_[e] = Entry{};
    }
    Entry& en = entries_[e];
    en.transform = &child;
    en.generation = child.generation();
    en.order = nextOrder_++;
    en.live = true;
    if (child.slot() >= bySlot_.size())
        bySlot_.resize(std::max<std::size_t>(child.slot() + 1, 2 * bySlot_.size()), kNone);
    bySlot_[child.slot()] = e;
    MarkDirty(e);
}

void TargetIndex::MarkDirty(std::uint32_t e) {
    Entry& en = entries_[e];
    if (en.dirty) return;
    en.dirty = true;
    dirty_.push_back(e);
}

std::uint32_t TargetIndex::EntryOf(const Transform& child) const {
    if (child.slot() >= bySlot_.size()) return kNone;
    const std::uint32_t e = bySlot_[child.slot()];
    if (e == kNone || entries_[e].transform != &child || entries_[e].generation != child.generation())
        return kNone;
    return e;
}

Vec3 TargetIndex::Where(const Transform& child) const {
    return plain_ ? child.localPosition() : child.position();
}

void TargetIndex::Classify(std::uint32_t e) {
    Leave(e);
    Entry& en = entries_[e];
    const GameObject* go = en.transform->gameObject();
    if (go->CompareTag("obj")) {
        en.at = Where(*en.transform);
        if (!OnTheMap(en.at.y))
            en.kind = Kind::Stray;
        else
            en.kind = Near(en.at.x, en.at.z) ? Kind::Prop : Kind::FarProp;
    } else if (go->CompareTag("enemy")) {
        en.kind = Kind::Bot;
    }
    Join(e);
}

namespace {
void Append(std::vector<std::uint32_t>& list, std::uint32_t e, std::uint32_t& slot) {
    slot = static_cast<std::uint32_t>(list.size());
    list.push_back(e);
}
}  // namespace

void TargetIndex::Join(std::uint32_t e) {
    Entry& en = entries_[e];
    switch (en.kind) {
        case Kind::Other:
            return;
        case Kind::Bot:
            Append(bots_, e, en.inList);
            return;
        case Kind::Stray:
            Append(strays_, e, en.inList);
            return;
        case Kind::FarProp:
            Append(farProps_, e, en.inList);
            break;
        case Kind::Prop:
            en.cx = CellOf(en.at.x);
            en.cz = CellOf(en.at.z);
            en.bucket = BucketOf(en.cx, en.cz);
            en.prev = kNone;
            en.next = heads_[en.bucket];
            if (en.next != kNone) entries_[en.next].prev = e;
            heads_[en.bucket] = e;
            if (maxCx_ < minCx_) {
                minCx_ = maxCx_ = en.cx;
                minCz_ = maxCz_ = en.cz;
            }
            minCx_ = std::min(minCx_, en.cx);
            maxCx_ = std::max(maxCx_, en.cx);
            minCz_ = std::min(minCz_, en.cz);
            maxCz_ = std::max(maxCz_, en.cz);
            break;
    }
    ++props_;
    CountAdd(en.order, 1);
}

void TargetIndex::Leave(std::uint32_t e) {
    Entry& en = entries_[e];
    std::vector<std::uint32_t>* list = nullptr;
    switch (en.kind) {
        case Kind::Other:
            return;
        case Kind::Bot:
            list = &bots_;
            break;
        case Kind::Stray:
            list = &strays_;
            break;
        case Kind::FarProp:
            list = &farProps_;
            break;
        case Kind::Prop:
            if (en.prev != kNone)
                entries_[en.prev].next = en.next;
            else
                heads_[en.bucket] = en.next;
            if (en.next != kNone) entries_[en.next].prev = en.prev;
            break;
    }
    if (en.kind != Kind::Bot && en.kind != Kind::Stray) {
        --props_;
        CountAdd(en.order, -1);
    }
    if (list) {
        const std::uint32_t last = list->back();
        (*list)[en.inList] = last;
        entries_[last].inList = en.inList;
        list->pop_back();
    }
    en.kind = Kind::Other;
    en.inList = kNone;
}

void TargetIndex::CountAdd(std::uint32_t order, int delta) {
    for (std::size_t i = order + 1; i < counts_.size(); i += i & (~i + 1))
        counts_[i] = static_cast<std::uint32_t>(static_cast<int>(counts_[i]) + delta);
}

std::uint32_t TargetIndex::CountUpTo(std::uint32_t order) const {
    std::uint32_t n = 0;
    for (std::size_t i = order + 1; i > 0; i -= i & (~i + 1)) n += counts_[i];
    return n;
}
