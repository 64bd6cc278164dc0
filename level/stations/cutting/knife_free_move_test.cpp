/*
 * Follows the held pointer with the same steering functions as the real knife, at the fixed height
 * where the object started. OnFrame samples the pointer and OnPhysicsStep uses the latest sample.
 */
#include "level/stations/cutting/knife_free_move_test.h"

#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "level/stations/cutting/knife_steering.h"

namespace game {

void KnifeFreeMoveTest::Describe(engine::Schema<KnifeFreeMoveTest>& schema) {
    schema.Field("cam", &KnifeFreeMoveTest::cam);
    schema.Field("rotX", &KnifeFreeMoveTest::rotX);
    schema.Field("rotationMultiplier", &KnifeFreeMoveTest::rotationMultiplier);
    schema.Field("xClamp", &KnifeFreeMoveTest::xClamp);
    schema.Field("zClamp", &KnifeFreeMoveTest::zClamp);
}

void KnifeFreeMoveTest::OnFrame() {
    mDown = engine::input::PointerIsHeld();
}

void KnifeFreeMoveTest::OnPhysicsStep() {
    // Aim is not called while the pointer is up, and the object then stays where it is.
    const std::optional<engine::Vec3> aim = mDown ? knife_steering::Aim(*cam) : std::nullopt;
    if (!aim) return;
    // Two units left of the start with a multiplier of 10 gives 20 degrees.
    knife_steering::TurnTowards(transform(), rotX, (startPosition.x - transform().Position().x) * rotationMultiplier);
    knife_steering::MoveTowards(transform(), *aim, startPosition.y);
}

}  // namespace game
