// Pouring the spoon into the bowl.

#include "level/stations/melting/melt_controller.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/melting/spoon_liquid.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

constexpr float kPourHeight = 1;  ///< Over the melting position.
// Level per second at the best height: a brimful spoon of 1.01 is empty after about 1.4 seconds.
constexpr float kEmptyRate = 0.7f;
constexpr float kBowlFillRate = 0.5f;
constexpr float kFullTilt = -25;
constexpr float kUntiltTime = 0.7f;
constexpr float kSlideTime = 1;
constexpr float kSpoonExit = 10;

// A share of 0 is upright and 1 the full 25 degrees; anything outside is clamped.
engine::Quat Tilted(float share) {
    return engine::AngleAxis(kFullTilt * engine::Clamp01(share), engine::kRight);
}

}  // namespace

// Too high and too low count alike: 1.5 or 0.5 above the melting position both give 0.5. From 1
// on, nothing pours.
float MeltController::TiltAmount() const {
    return std::abs(Spoon().Position().y - (meltPosition->transform().Position().y + kPourHeight));
}

void MeltController::DynamicPouring(float tiltAmount) {
    if (!slimeSound || soundStopped) StartPourSound();

    const float frameTime = engine::time::FrameTime();
    // At a tilt amount of 0.5 the spoon drains at half speed, 0.35 a second. OnFrame calls this
    // only below 1, so the level cannot rise here.
    spoonLiquid->level -= (1 - tiltAmount) * frameTime * kEmptyRate;
    spoonLiquid->SetEnabled(true);
    station::SetVisible(ingredientToMelt->object(), false);
    pourVfx->isEmitting = true;
    // The bowl fills by the time spent pouring, whereas the mix below follows what has left the
    // spoon.
    pouringProgress += frameTime * kBowlFillRate * LevelAssets::CurrentFunnel().meltSpeedup;
    Tilt(Tilted(1 - tiltAmount));
    station::LevelOf(*this).bowl->SetLiquidLevel(pouringProgress);
    station::ShowInMix(*ingredientToMelt, 1 - spoonLiquid->level);

    // Comes last, because FinishPour switches off the effect that was switched on above.
    if (spoonLiquid->level < 0) FinishPour();
}

void MeltController::Tilt(const engine::Quat& rotation) const {
    Spoon().SetRotation(rotation);
    // Set after the spoon, so the liquid does not keep the spoon's tilt.
    spoonLiquid->transform().SetRotation({});
}

void MeltController::StartPourSound() {
    slimeSound = SoundManager::PlayLooping(SoundNames::SlimePour);
    soundStopped = false;
}

void MeltController::StopPourSound() {
    std::exchange(slimeSound, {}).StopSound();
}

// DynamicPouring starts the loop again when the spoon returns to the pouring height, as
// `soundStopped` tells it to.
void MeltController::GuardPourSound() {
    if (soundStopped || TiltAmount() < 1) return;
    engine::log::Error("Stopping");
    StopPourSound();
    soundStopped = true;
}

void MeltController::FinishPour() {
    StopPourSound();
    pourVfx->isEmitting = false;
    // Ends the frame updates, so the finger no longer moves the spoon while it turns upright.
    isMelting = false;
    station::TurnTo(*this, *meltingObjPivot, {}, kUntiltTime, [this] { PutSpoonAway(); });
}

void MeltController::PutSpoonAway() {
    station::MoveTo(*this, *meltingObjPivot, Spoon().Position() - engine::kRight * kSpoonExit, kSlideTime);
    station::SetVisible(ingredientToMelt->object(), false);
    meltingObjPivot->SetActive(false);
    station::HandBack(*this, *ingredientToMelt);
}

void MeltController::Pour() {
    // Takes the spoon from the player, so MoveSpoon does not work against the moves below.
    isMelting = false;
    const auto drain = [this](float t) {
        Tilt(Tilted(1));
        pourVfx->isEmitting = true;
        if (!slimeSound) StartPourSound();
        // `t` runs from 0 to 1, so what leaves the spoon appears in the bowl: at 0.25 the spoon
        // holds 0.75.
        spoonLiquid->level = 1 - t;
        station::LevelOf(*this).bowl->SetLiquidLevel(t);
    };
    station::MoveTo(*this, *meltingObjPivot, meltPosition->transform().Position(), kSlideTime, [this, drain] {
        station::SetVisible(ingredientToMelt->object(), false);
        RoutineHelper::For(this).Lerp(kSlideTime, drain, [this] { EndPour(); });
    });
}

void MeltController::EndPour() {
    StopPourSound();
    pourVfx->isEmitting = false;
    // The ingredient is handed back only when the spoon has finished sliding out.
    station::MoveTo(*this, *meltingObjPivot, Spoon().Position() - engine::kRight * kSpoonExit, kSlideTime,
                    [this] { station::HandBack(*this, *ingredientToMelt); });
}

}  // namespace game
