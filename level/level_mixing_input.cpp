// Measuring the player's stirring or pounding.

#include "level/level.h"

#include "core/framework/input_manager.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/framework/utilities/vector_extensions.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "level/table_pointer.h"

namespace game {
namespace {

// The height at which the pointer's ray is turned into a point for measuring the stirring angle.
constexpr float kStirPlaneHeight = 3;
constexpr float kMixPerViewport = 0.8f;  ///< What counts is how far the finger travels, not how far it turns.

}  // namespace

// A stir starts with a press on the table and goes on while the pointer is held. Each frame it
// updates mixRotation and adds the finger's travel to the mix.
void Level::MixingStir() {
    engine::log::Info("Mixing Stir");
    if (mixingCompleted()) return;

    const bool pressed = PointerWentDownOnTable();
    // A hold counts only if its press began on the table, so a finger that slides in from
    // elsewhere doesn't stir.
    if (!pressed && !(isMixing && engine::input::PointerIsHeld())) {
        isMixing = false;
        return;
    }

    engine::Vec3 hit;
    // A ray that misses the plane skips this frame but leaves isMixing as it was, so the same hold
    // can carry on.
    if (!RayCastUtil::YPlaneRaycast(PointerRay(), hit, kStirPlaneHeight)) return;
    // The direction from the finger to the bowl, with height dropped, measured as an angle from
    // the second axis of the XZ pair.
    mixRotation = engine::SignedAngle({0, 1}, engine::Normalize(VectorExtensions::XZ(BowlPlace() - hit)));
    isMixing = true;
    // The first frame only sets the angle; travel is counted from the next one.
    if (pressed) return;

    // Travel is in viewport units: moving across half a viewport adds 0.4.
    AddToMix(engine::Length(InputManager::GetDeltaViewPortInput()) * kMixPerViewport);
    // Stirring has to pass the step count, whereas tapping only has to reach it: with a count of
    // 3, the third tap completes the mix.
    if (mixedValue > currentMixingGroupSetting.mixStepCount) {
        isMixing = false;
        engine::log::Error("ShowInter:: Level: MixingStir: Show Interstitial -> next_tool");
        MixingComplete();
    }
}

void Level::MixingTap() {
    engine::log::Info("Mixing Tap");
    if (mixingCompleted() || !PointerWentDownOnTable()) return;

    AddToMix(1);
    if (mixedValue >= currentMixingGroupSetting.mixStepCount) {
        engine::log::Error("ShowInter:: Level: MixingTap: Show Interstitial -> next_tool");
        MixingComplete();
    }
}

void Level::AddToMix(float amount) {
    const int needed = currentMixingGroupSetting.mixStepCount;
    mixedValue += amount;
    // The second argument is the completed share: 3 of 4 gives 0.75, and a stir that ends at 4.1
    // gives slightly more than 1. A count of zero reports 1 instead of dividing by zero. Listeners
    // hear of the last step before MixingComplete runs.
    OnMixingProgress().Raise(mixedValue, needed > 0 ? mixedValue / needed : 1);
}

}  // namespace game
