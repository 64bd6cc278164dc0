/*
 * Turns the pointer's position into a point on the cutting area and eases a knife towards it. The
 * two easing functions cover a fixed share of what is left at each call, so their speed depends on
 * how often they are called.
 */
#include "level/stations/cutting/knife_steering.h"

#include "core/game/settings/game_settings.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game::knife_steering {
namespace {

constexpr float kRayLength = 999;
constexpr float kTurnShare = 0.1f;
constexpr float kMoveShare = 0.9f;

}  // namespace

std::optional<engine::Vec3> Aim(const engine::Camera& camera) {
    // Scales with the screen height: 0.3 on a screen 1500 high is 150 pixels.
    const auto offset = engine::Vec2(GameSettings::InGame().inputOffset) * (float(engine::screen::Height()) / 3);
    const engine::Ray ray = camera.ScreenRay(engine::input::PointerPosition() + offset);
    // Only the CutArea layer is tested, so pieces on the Cut layer do not catch the ray.
    const auto hit = engine::physics::Raycast(ray, kRayLength, engine::LayerMask::Of({"CutArea"}));
    return hit ? std::optional(hit->point) : std::nullopt;
}

void TurnTowards(engine::Transform& knife, float rotX, float rotY) {
    const engine::Quat now = knife.Rotation();
    knife.SetRotation(engine::Lerp(now, engine::FromEuler({rotX, rotY, now.z}), kTurnShare));
}

void MoveTowards(engine::Transform& knife, const engine::Vec3& aim, float height) {
    // From x = 0 towards 10 this gives 9, then 9.9.
    const engine::Vec3 next = engine::Lerp(knife.Position(), aim, kMoveShare);
    // The aim's own y is dropped, which leaves the height to the caller.
    knife.SetPosition({next.x, height, next.z});
}

}  // namespace game::knife_steering
