#pragma once

// The whole figure that the wardrobe is cut for. It is slimmer than the clients' dress, so that this fits over it.

#include "art/toolkit/mesh/model.h"

namespace art::clients {

inline constexpr float kWaistline = -4.3f;
inline constexpr float kHipline = -5.25f;
inline constexpr float kKneeline = -8.4f;
inline constexpr float kAnkleline = -11.7f;

/// From the neck to the hips, without arms.
float TrunkSolid(Vec3 point);
/// Both of them.
float UpperArmSolid(Vec3 point);
float LegSolid(Vec3 point);
/// Joins two distances smoothly over the shoulder, but leaves the armpit open.
float JoinAtShoulder(float trunk, float arm, float y);

/// The point `lift` off the trunk, `turns` of the way round from the back.
Vec3 RoundTrunk(float turns, float y, float lift);
/// The point `lift` off the front of the trunk that is seen at `point`.
Vec3 OnTrunk(Vec2 point, float lift);

/// Binds skin or cloth to the spine and the upper arms.
Mesh BoundToFigure(const Mesh& mesh);

/// Lifts the baked shadows from arms and sleeves, which move out of them.
void LightArms(Mesh& mesh);

/// All the skin below the head, lit under the shadow of `head`. `skin` is linear.
Part BareFigure(const Vec3& skin, const Part& head);
Part Shoes();

}  // namespace art::clients
