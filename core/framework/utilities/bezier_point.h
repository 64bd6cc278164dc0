#pragma once

#include <vector>

#include "engine/math/rotation.h"

namespace game {

/// A point of a Bezier curve with its two handles, which are offsets from it.
struct BezierPoint {
    enum class BezierHandleType {
        Mirror,  ///< The handles are opposite and equally long.
        Linear,  ///< Opposite, each of its own length.
        Broken,
    };

    /// `resolution` points for each segment, the joints counted once.
    static std::vector<engine::Vec3> GetCurve(const std::vector<BezierPoint>& points, bool loop, int resolution);

    engine::Vec3 handleIn() const;
    void SetHandleIn(const engine::Vec3& handle);
    engine::Vec3 handleOut() const;
    void SetHandleOut(const engine::Vec3& handle);

    BezierHandleType handleType = BezierHandleType::Mirror;
    engine::Vec3 position;
    engine::Quat rotationIn;
    float distanceIn = 0;
    engine::Quat rotationOut;
    float distanceOut = 0;
};

}  // namespace game
