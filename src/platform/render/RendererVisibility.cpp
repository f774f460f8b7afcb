#include "platform/render/RendererVisibility.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VisibilityGrid.h"

namespace platform {

namespace {
struct Flip {
    int slot;
    MeshRenderer* renderer;  // null once switched off during the pass
    bool seen;
};

// Kept between frames: the pass allocates nothing in a steady frame.
struct State {
    std::uint64_t passes = 0;              // completed passes
    std::vector<MeshRenderer*> renderers;  // null where one was switched off
    std::size_t holes = 0;
    VisibilityGrid grid;
    std::vector<CameraView> views;
    std::vector<Flip> flips;
    bool sending = false;
    // Renderers to look at this pass: moved, changed layer, new, or not
    // resting in a cell yet (those put themselves back on the list).
    int changes = TransformChanges::Open();
    std::vector<Component*> taken;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

const std::vector<MeshRenderer*>& RendererVisibility::renderers() { return TheState().renderers; }

void RendererVisibility::Add(MeshRenderer* r) {
    State& s = TheState();
    r->slot_ = static_cast<int>(s.renderers.size());
    r->versionPlaced_ = 0;  // tested one by one until it rests
    r->enabledAtPass_ = s.passes;
    s.renderers.push_back(r);
    TransformChanges::Watch(r, s.changes);
    auto hook = Delegate<>::Bind<&RendererVisibility::Run>();
    if (!Engine::Get().renderHooks.Contains(hook)) Engine::Get().renderHooks.Add(hook);
}

void RendererVisibility::Remove(MeshRenderer* r) {
    State& s = TheState();
    if (r->slot_ < 0) return;
    TransformChanges::Unwatch(r);
    s.renderers[static_cast<std::size_t>(r->slot_)] = nullptr;
    ++s.holes;
    if (r->cell_ >= 0) s.grid.Remove(r, r->visible_);
    r->followed_ = false;
    if (s.sending)
        for (Flip& f : s.flips)
            if (f.renderer == r) f.renderer = nullptr;
    r->slot_ = -1;
}

bool RendererVisibility::SeenBy(const MeshRenderer& r, const Camera& cam) {
    return CameraView(cam).Sees(r.WorldBoundsCenter(), r.WorldBoundsRadius(), r.gameObject()->layer());
}

namespace {
bool SeenByAny(const std::vector<CameraView>& views, Vec3 center, float radius, int layer) {
    return std::any_of(views.begin(), views.end(),
                       [&](const CameraView& v) { return v.Sees(center, radius, layer); });
}

void Send(MeshRenderer& r, bool seen) {
    r.gameObject()->SendMessage(seen ? "OnBecameVisible" : "OnBecameInvisible");
}
}  // namespace

bool RendererVisibility::Follow(MeshRenderer& r) {
    if (!r.followed_ && r.gameObject()->hearsMessages()) r.followed_ = true;
    return r.followed_;
}

bool RendererVisibility::SeenAtLastPass(const MeshRenderer& r) {
    const State& s = TheState();
    if (r.slot_ < 0 || r.enabledAtPass_ == s.passes) return false;
    return SeenByAny(s.views, r.WorldBoundsCenter(), r.WorldBoundsRadius(), r.gameObject()->layer());
}

void RendererVisibility::Run() {
    State& s = TheState();
    if (s.holes >= 64 && s.holes * 2 >= s.renderers.size()) {
        std::erase(s.renderers, nullptr);
        for (std::size_t i = 0; i < s.renderers.size(); ++i) s.renderers[i]->slot_ = static_cast<int>(i);
        s.holes = 0;
    }
    s.views.clear();
    for (const Camera* c : Camera::allCameras()) s.views.emplace_back(*c);
    s.flips.clear();
    auto flip = [&s](MeshRenderer* r, bool seen) {
        if (seen != r->visible_) s.flips.push_back({r->slot_, r, seen});
    };

    // Renderers that moved (or are new) are tested on their own; the ones
    // that rest join a cell and are judged with it below. Only renderers on
    // the change list are read (moved, new layer, bounds data set, not
    // resting yet): a resting renderer costs nothing.
    TransformChanges::Take(s.changes, s.taken);
    const std::size_t listed = s.renderers.size();
    for (Component* c : s.taken) {
        auto* r = static_cast<MeshRenderer*>(c);
        if (r->slot_ < 0 || !Follow(*r)) continue;
        r->RefreshWorldBounds();
        const int layer = r->gameObject()->layer();
        const bool moved = r->boundsVersion_ != r->versionPlaced_ || layer != r->layerSeen_;
        if (!moved && r->cell_ >= 0) continue;
        if (r->cell_ >= 0) s.grid.Remove(r, r->visible_);
        r->versionPlaced_ = r->boundsVersion_;
        r->layerSeen_ = layer;
        if (!moved && r->worldRadius_ <= VisibilityGrid::kCellSize) {
            s.grid.Insert(r, r->worldCenter_, r->worldRadius_, layer, r->visible_);
            continue;
        }
        flip(r, SeenByAny(s.views, r->worldCenter_, r->worldRadius_, layer));
        TransformChanges::Enlist(r);  // looked at again until it rests in a cell
    }

    for (VisibilityGrid::Cell& cell : s.grid.cells()) {
        const int count = static_cast<int>(cell.members.size());
        if (count == 0) continue;
        switch (VisibilityGrid::Judge(cell, s.views)) {
            case VisibilityGrid::Verdict::AllSeen:
                if (cell.visibleCount == count) continue;
                for (MeshRenderer* r : cell.members) flip(r, true);
                break;
            case VisibilityGrid::Verdict::NoneSeen:
                if (cell.visibleCount == 0) continue;
                for (MeshRenderer* r : cell.members) flip(r, false);
                break;
            case VisibilityGrid::Verdict::Undecided:
                for (MeshRenderer* r : cell.members)
                    flip(r, SeenByAny(s.views, r->worldCenter_, r->worldRadius_, r->layerSeen_));
                break;
        }
    }

    // Messages may switch renderers off (Remove clears their entries here)
    // or on (they are appended and tested after the others, as they come).
    std::sort(s.flips.begin(), s.flips.end(), [](const Flip& a, const Flip& b) { return a.slot < b.slot; });
    s.sending = true;
    for (const Flip& f : s.flips) {
        MeshRenderer* r = f.renderer;
        if (!r) continue;
        r->visible_ = f.seen;
        if (r->cell_ >= 0) s.grid.MarkChanged(r, f.seen);
        Send(*r, f.seen);
    }
    s.sending = false;
    for (std::size_t i = listed; i < s.renderers.size(); ++i) {
        MeshRenderer* r = s.renderers[i];
        if (!r || !Follow(*r)) continue;
        const bool seen =
            SeenByAny(s.views, r->WorldBoundsCenter(), r->WorldBoundsRadius(), r->gameObject()->layer());
        if (seen == r->visible_) continue;
        r->visible_ = seen;
        Send(*r, seen);
    }
    ++s.passes;
}

}  // namespace platform
