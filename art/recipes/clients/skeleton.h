#pragma once

#include <array>

#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// Left and right are the player's, who looks at her from the front.
struct Side {
    std::string name;
    float sign;

    /// Carries a point given for the right side over to this one.
    Vec3 Of(const Vec3& point) const { return {point.x * sign, point.y, point.z}; }
};
inline const std::array<Side, 2> kSides{{{"Left", -1}, {"Right", 1}}};

inline const std::string kHeadBone = "HeadBone";

// The joints at rest. No bone is turned at rest.
inline const Vec3 kHipsJoint{0, -4.8f, 0.1f};
inline const Vec3 kChestJoint{0, -3.6f, 0.1f};
inline const Vec3 kNeckJoint{0, -1.65f, 0.1f};
inline const Vec3 kHeadJoint{0, -0.9f, 0.1f};
inline const Vec3 kShoulderJoint{1.08f, -2.25f, 0.08f};
inline const Vec3 kElbowJoint{1.36f, -3.85f, 0.1f};
inline const Vec3 kWristJoint{1.62f, -5.25f, 0.05f};

/// Places in Model::bones. Each arm's bones are the upper arm, the forearm and the hand.
enum Bone { kHips, kChest, kNeck, kHead, kLeftArm, kRightArm = kLeftArm + 3 };

/// The bones alone.
Model Skeleton();

/// Shares a vertex between two bones; `share` goes to the second.
void Bind(Vertex& vertex, int first, int second, float share);
/// Binds each vertex to the hips, chest, neck or head by its height.
Mesh BoundToSpine(Mesh mesh);

/// A mesh with its mirror image.
inline Mesh BothSides(Mesh mesh) {
    return mesh.Add(mesh.Moved(Scaled({-1, 1, 1})));
}

}  // namespace art::clients
