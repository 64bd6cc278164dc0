#pragma once

#include "engine/base/event.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {
class Ingredient;
class Level;
}  // namespace game

/// What the tool stations have in common.
namespace game::station {

/// The level is being played, and time is not standing still.
bool TakesInput();
/// The finger came down in this frame, and not on the interface.
bool WasPressed();
engine::Ray PointerRay();
/// The player decides when to stop, by the fill bar.
bool IsGamified();

Level& LevelOf(const engine::Component& station);
void HandBack(const engine::Component& station, Ingredient& ingredient);
/// Shows or hides everything that is drawn at and below `object`.
void SetVisible(const engine::Object& object, bool isVisible);
/// That of its first mesh, its shadow aside.
const std::shared_ptr<engine::Material>& OwnMaterialOf(const Ingredient& ingredient);
/// Lets `share` of the ingredient, 0..1, colour the mix.
void ShowInMix(const Ingredient& ingredient, float share);

// Each starts from where the object is, and ends early if `owner` or the object is destroyed.
engine::RoutineHandle MoveTo(engine::Component& owner, engine::Object& object, const engine::Vec3& position,
                             float seconds, engine::Action onArrival = {},
                             const engine::Curve& ease = engine::Curve::EaseInOut());
engine::RoutineHandle TurnTo(engine::Component& owner, engine::Object& object, const engine::Quat& rotation,
                             float seconds, engine::Action onArrival = {},
                             const engine::Curve& ease = engine::Curve::EaseInOut());

}  // namespace game::station
