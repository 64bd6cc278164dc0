/*
 * Turns a dragged stick, or drifting noise, into the direction given to Move on every physics
 * step. The stick is created in OnStart, which has to come before any frame or step that uses it.
 */
#include "toolkit/movement/top_down_examples.h"

#include "engine/assets/describe.h"
#include "engine/base/noise.h"
#include "engine/base/random.h"
#include "engine/device/screen.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kStickReach = 0.1f;  ///< Screen heights.
constexpr int kOffsetCount = 10'000;

}  // namespace

void PlayerControllerTopDownExample::OnStart() {
    joystick.emplace(kStickReach * engine::screen::Height());
}

void PlayerControllerTopDownExample::OnPhysicsStep() {
    const engine::Vec3 stick = joystick->joystickOutput();
    Move({stick.x, 0, stick.y});
}

void EnemyControllerTopDownExample::Describe(engine::Schema<EnemyControllerTopDownExample>& schema) {
    schema.Base<MovementPushController>();
    schema.Field("directionChangeSpeed", &EnemyControllerTopDownExample::directionChangeSpeed);
}

void EnemyControllerTopDownExample::OnStart() {
    offset = engine::random::Integer(0, kOffsetCount);
}

void EnemyControllerTopDownExample::OnPhysicsStep() {
    const auto along = static_cast<float>((engine::time::Now() + offset) * directionChangeSpeed);
    // Noise from 0 to 1 becomes -1 to 1, so 0.75 gives 0.5. Separate rows let x and z vary apart,
    // and Normalize leaves just their direction.
    const auto sway = [along](float row) { return (engine::PerlinNoise(along, row) - 0.5f) * 2; };
    Move(engine::Normalize(engine::Vec3(sway(0.5f), 0, sway(1))));
}

}  // namespace game
