// What the visibility test needs of one camera, worked out once per frame:
// the view volume in the camera's own frame and the layers it draws.
//
// Besides the test of one bounds sphere, it answers for a whole region at
// once (all of it surely seen, or surely not), with a margin so that rounding
// never makes the region's answer differ from its members' own.
#pragma once
#include <cstdint>

#include "platform/engine/Math.h"

namespace platform {

class Camera;

class CameraView {
public:
    explicit CameraView(const Camera& cam);

    // Layer mask bits: one per layer 0..31, kOddLayer for any other layer
    // (which no camera draws).
    static constexpr std::uint64_t kOddLayer = std::uint64_t{1} << 32;
    static std::uint64_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? std::uint64_t{1} << layer : kOddLayer;
    }

    bool Sees(Vec3 center, float radius, int layer) const;
    // For spheres of radius r centred within `spread` of `center`, each with
    // a layer in `layers`, reaching at most `reach` from it: none can be seen,
    // all are seen, or it takes testing them one by one.
    enum class Region { NoneSeen, AllSeen, Undecided };
    Region Judge(Vec3 center, float spread, float reach, std::uint64_t layers) const;

private:
    Vec3 Local(Vec3 world) const { return inverseRotation_ * (world - position_); }
    // The largest signed distance outside the volume's planes (negative inside).
    float Outside(Vec3 local) const;

    std::uint64_t layers_;
    Quat inverseRotation_;
    Vec3 position_;
    float nearClip_, farClip_;
    bool orthographic_;
    float halfX_, halfY_;            // orthographic half extents
    float tx_, ty_, normX_, normY_;  // perspective side-plane slopes and their normalisers
};

}  // namespace platform
