// Pouring the spoon into the bowl.

#include "level/stations/melting/melt_controller.h"

#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/animation/animator.h"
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
constexpr float kEmptyRate = 0.7f;
constexpr float kBowlFillRate = 0.5f;
constexpr float kFullTilt = -25;
constexpr float kUntiltTime = 0.7f;
constexpr float kSlideTime = 1;
constexpr float kSpoonExit = 10;

engine::Quat Tilted(float share) {
    return engine::AngleAxis(kFullTilt * engine::Clamp01(share), engine::kRight);
}

}  // namespace

float MeltController::TiltAmount() const {
    return std::abs(Spoon().Position().y - (meltPosition->transform().Position().y + kPourHeight));
}

void MeltController::DynamicPouring(float tiltAmount) {
    engine::log::Error("POUR");
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);
    isPouring = true;
    StopMelting();
    SetStreaming(true);
    station::SetVisible(ingredientToMelt->object(), false);

    const float frameTime = engine::time::FrameTime();
    spoonLiquid->level -= (1 - tiltAmount) * frameTime * kEmptyRate;
    pouringProgress += frameTime * kBowlFillRate * LevelAssets::CurrentFunnel().meltSpeedup;
    Tilt(Tilted(1 - tiltAmount));
    station::LevelOf(*this).bowl->SetLiquidLevel(pouringProgress);
    station::ShowInMix(*ingredientToMelt, 1 - spoonLiquid->level);

    if (spoonLiquid->level < 0) EndPour();
}

void MeltController::Tilt(const engine::Quat& rotation) const {
    Spoon().SetRotation(rotation);
    spoonLiquid->transform().SetRotation({});
}

void MeltController::SetStreaming(bool isStreaming) {
    pourVfx->isEmitting = isStreaming;
    if (isStreaming && !slimeSound) slimeSound = SoundManager::PlayLooping(SoundNames::SlimePour);
    if (!isStreaming && slimeSound) {
        engine::log::Error("Stopping");
        std::exchange(slimeSound, {}).StopSound();
    }
}

void MeltController::Pour() {
    isMelting = false;
    const auto drain = [this](float t) {
        Tilt(Tilted(1));
        SetStreaming(true);
        spoonLiquid->level = 1 - t;
        station::LevelOf(*this).bowl->SetLiquidLevel(t);
    };
    station::MoveTo(*this, *meltingObjPivot, meltPosition->transform().Position(), kSlideTime, [this, drain] {
        station::SetVisible(ingredientToMelt->object(), false);
        RoutineHelper::For(this).Lerp(kSlideTime, drain, [this] { EndPour(); });
    });
}

void MeltController::EndPour() {
    SetStreaming(false);
    isMelting = false;
    meltingObjPivot->GetComponent<engine::Animator>()->Play("PutAway");
    station::TurnTo(*this, *meltingObjPivot, {}, kUntiltTime, [this] { PutSpoonAway(); });
}

void MeltController::PutSpoonAway() {
    spoonSlide = station::MoveTo(*this, *meltingObjPivot, Spoon().Position() - engine::kRight * kSpoonExit, kSlideTime);
    ingredientToMelt->object().SetParent(ingredientParent);
    meltingObjPivot->SetActive(false);
    station::HandBack(*this, *ingredientToMelt);
}

}  // namespace game
