/*
 * Runs the melting station from the moment the spoon slides in until the flame has left, and
 * chooses each frame between melting, pouring and resting. `isMelting` gives the spoon to the
 * player, `isFlameOut` marks the melting as over, and `isPouring` keeps the spoon from filling
 * again. The level in SpoonLiquid links the steps: Melt raises it to just over 1, Rest finds it
 * full and sends the flame away, and pouring drains it below 0. StartMelt must come first, since
 * the frame code works on the ingredient it stores.
 */
#include "level/stations/melting/melt_controller.h"

#include "core/framework/feedback/collision_fx.h"
#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/base/log.h"
#include "engine/device/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/melting/spoon_liquid.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Vec3;
using Hint = UI_Ingame::TutorialMode;

constexpr float kSlideTime = 1;
constexpr float kFlameExit = 10;
constexpr float kMeltTime = 3;
constexpr float kBrimful = 1.01f;
constexpr float kAmountWhenMelted = 2.5f;
constexpr float kHapticInterval = 0.15f;

// From the melting position.
constexpr float kWaitingHeight = 3.3f;
// To either side; depth is not looked at.
constexpr float kHeatHalfWidth = 1;
constexpr float kHeatHeight = 3.3f;

// The spoon's range. Floors are from `minimumDragPos`, the ceiling from the melting position.
constexpr float kSideLimit = 3.5f;                 ///< From x = 0.
constexpr float kCeiling = kWaitingHeight + 0.3f;  ///< Any higher, and it would be lost off the screen.
constexpr float kMeltingFloor = 0.3f;
// That is 1.68 below the melting floor, which lets the spoon sink towards the bowl.
constexpr float kPouringFloor = -0.38f - 1;
constexpr float kPouringDepth = 1;
constexpr float kDepthRate = 2;       ///< Of the way, per second.
constexpr float kFollowShare = 0.1f;  ///< Of the way to the finger, each frame.

// Never ends by itself; it pulses until StopMeltHaptic stops it.
engine::Routine Pulse() {
    for (;;) {
        HapticFeedback::Generate(UIFeedbackType::ImpactLight);
        co_await engine::Seconds(kHapticInterval);
    }
}

}  // namespace

void MeltController::Describe(engine::Schema<MeltController>& schema) {
    schema.Field("flameObjPivot", &MeltController::flameObjPivot);
    schema.Field("meltingObjPivot", &MeltController::meltingObjPivot);
    schema.Field("meltPosition", &MeltController::meltPosition);
    schema.Field("minimumDragPos", &MeltController::minimumDragPos);
    schema.Field("ingredientStartPos", &MeltController::ingredientStartPos);
    schema.Field("spoonLiquid", &MeltController::spoonLiquid);
    schema.Field("pourVfx", &MeltController::pourVfx);
}

void MeltController::OnValueChanged() {
    const auto ensure = [](engine::Ref<engine::Object>& part, const char* name, engine::Object& parent) {
        part = MeshAssets::Utility::EnsureTransformSimple(name, part, parent);
    };
    ensure(flameObjPivot, "FlameObjPivot", object());
    ensure(ingredientStartPos, "IngredientStartPos", object());
    ensure(meltPosition, "MeltPosition", object());
    ensure(meltingObjPivot, "MeltingObjPivot", object());
    // Goes under the flame's pivot, so that one has to be ensured first.
    ensure(minimumDragPos, "MinimumDragPos", *flameObjPivot);
    // The spoon may be inactive while the station waits, and a plain search could miss its liquid.
    spoonLiquid = object().GetComponentInChildren<SpoonLiquid>(engine::Search::IncludeInactive);
}

void MeltController::OnStart() {
    audioIsPlaying = false;
    onMovedFlameOut = [this] { Pour(); };
    OnValueChanged();
}

void MeltController::OnDestroyed() {
    meltAudio.StopSound();
    slimeSound.StopSound();
}

engine::Transform& MeltController::Spoon() const {
    return meltingObjPivot->transform();
}

// The clamp hides the little that a full spoon holds over 1: a level of 1.01 with an overshoot of
// 0.3 gives 1.3.
float MeltController::Fill() const {
    return engine::Clamp01(spoonLiquid->level) + engine::Clamp01(overshootLevel);
}

void MeltController::StartMelt(Ingredient& ingredient) {
    station::LevelOf(*this).bowl->SetStartLiquidLevel();
    pourVfx->isEmitting = false;
    TakeColorOf(ingredient);
    ingredientToMelt = ingredient;

    // The station waits out of sight.
    flameObjPivot->SetActive(true);
    meltingObjPivot->SetActive(true);
    const engine::Curve steady = engine::Curve::Linear();
    const Vec3 flamePlace = meltPosition->transform().Position();
    // The same 3.3 as the height of the heat, so the spoon waits at its very edge and the player
    // has to lower it to melt anything.
    const Vec3 breakPoint = flamePlace + engine::kUp * kWaitingHeight;
    station::MoveTo(
        *this, *flameObjPivot, flamePlace, kSlideTime, [this] { isFlameOut = false; }, steady);
    station::MoveTo(*this, *meltingObjPivot, breakPoint, kSlideTime, {}, steady);
    // Once the spoon waits there, the ingredient flies onto it.
    RoutineHelper::For(this).DelayedCall(kSlideTime, [this, breakPoint] {
        // The reference may have become empty during the delay.
        if (!ingredientToMelt) return;
        ingredientToMelt->StartMelt();
        station::MoveTo(
            *this, ingredientToMelt->object(), breakPoint, kSlideTime, [this] { SeatIngredient(); },
            engine::Curve::Linear());
    });

    if (const ColorStyles::IngredientTextures* look = ingredient.GetSelectedTexture()) {
        spoonLiquid->object().GetComponent<engine::Renderer>()->SharedMaterial()->SetMainColor(look->diffuse);
    }
    if (station::IsGamified()) UI_Ingame::Panel().ToggleBlenderFill(true);
}

void MeltController::TakeColorOf(const Ingredient& ingredient) const {
    if (const ColorStyles::IngredientTextures* look = ingredient.GetSelectedTexture()) {
        // Opaque, whatever alpha the look has. Without a look the effect keeps the colour it had.
        pourVfx->startColor = look->diffuse.WithAlpha(1);
    }
}

void MeltController::SeatIngredient() {
    ingredientToMelt->object().SetParent(meltingObjPivot);
    // The spoon starts following `moveToPos` as soon as `isMelting` is set. Aiming it at its own
    // place keeps it still until the first drag.
    moveToPos = Spoon().Position();
    SoundManager::PlaySound(SoundNames::Snap);
    isMelting = true;
    UI_Ingame::SetTutorialMode(Hint::Swipe);
}

void MeltController::OnFrame() {
    // While time stands still, a finger on a popup must not move the spoon.
    if (!isMelting || engine::time::FrameTime() == 0) return;

    // Runs first because MayMelt and Rest depend on `isDragging`: a lift is acted on in the same
    // frame. The spoon moves last, so the choice below uses its position from the frame before.
    FollowFinger();
    if (IsOverFlame() && MayMelt() && !isPouring) {
        Melt();
    } else if (TiltAmount() < 1 && (spoonLiquid->level >= 1 || isPouring)) {
        engine::log::Error("POUR");
        UI_Ingame::SetTutorialMode(Hint::None);
        isPouring = true;
        DynamicPouring(TiltAmount());
    } else {
        Rest();
    }
    GuardPourSound();
    MoveSpoon();
}

void MeltController::FollowFinger() {
    Vec3 hit;
    const bool hits =
        RayCastUtil::ZPlaneRaycast(station::PointerRay(), hit, ingredientToMelt->transform().Position().z);
    if (station::WasPressed() && hits) {
        // Keeps the spoon from jumping to the finger when the drag starts off its centre.
        dragOffset = Spoon().Position() - hit;
        moveToPos = Spoon().Position();
        isDragging = true;
    }
    // If the ray misses the plane, the last target stands.
    if (isDragging && engine::input::PointerIsHeld() && hits) moveToPos = hit + dragOffset;
    if (!engine::input::PointerWentUp()) return;

    // Once the flame has gone the melting has been judged; a lift while pouring is no second verdict.
    if (station::IsGamified() && spoonLiquid->level < 1 && !isFlameOut) {
        UI_Ingame::Panel().FeedbackBlenderFill(Fill());
    }
    isDragging = false;
}

void MeltController::MoveSpoon() const {
    // The reference point sits on the flame, which leaves sideways, so its height still holds
    // after the flame has gone.
    const float floor = minimumDragPos->transform().Position().y + (isPouring ? kPouringFloor : kMeltingFloor);
    const float ceiling = meltPosition->transform().Position().y + kCeiling;
    // The spoon closes a tenth of the gap each frame: from 1 unit away it moves 0.1, then 0.09.
    // This smooths out jumps of the finger.
    const Vec3 next = engine::Lerp(Spoon().Position(), moveToPos, kFollowShare);
    Spoon().SetPosition(
        {engine::Clamp(next.x, -kSideLimit, kSideLimit), engine::Clamp(next.y, floor, ceiling), next.z});

    Vec3 local = Spoon().LocalPosition();
    // Depth is eased on its own, in local space, after the world position is set. At 60 frames a
    // second it covers 1/30 of what is left each frame; the clamp stops a long frame from
    // overshooting.
    local.z =
        engine::Lerp(local.z, isPouring ? kPouringDepth : 0, engine::Clamp01(kDepthRate * engine::time::FrameTime()));
    Spoon().SetLocalPosition(local);
}

bool MeltController::IsOverFlame() const {
    const Vec3 away = glm::abs(Spoon().Position() - meltPosition->transform().Position());
    return away.x < kHeatHalfWidth && away.y < kHeatHeight;
}

// A regular level melts by itself while the spoon is in the heat. A gamified one needs the finger
// down, and lets the player go on past full until the overshoot reaches 1.
bool MeltController::MayMelt() const {
    if (!station::IsGamified()) return spoonLiquid->level < 1;
    return isDragging && (spoonLiquid->level < 1 || overshootLevel < 1);
}

void MeltController::Melt() {
    engine::log::Error("MELTING");
    StartMeltHaptic();
    UI_Ingame::SetTutorialMode(Hint::None);

    // Filling takes 3 seconds in the heat. The overshoot grows by the same step, so a gamified
    // spoon takes about 3 more to reach its limit.
    const float step = engine::time::FrameTime() / kMeltTime;
    float& level = spoonLiquid->level;
    level += step;

    const Ingredient& ingredient = *ingredientToMelt;
    // The ingredient sinks into the spoon along its own curve as the level rises.
    ingredient.transform().SetLocalPosition(-engine::kUp *
                                            ingredient.meltCurve.Evaluate(ingredient.meltAmount * level));
    station::OwnMaterialOf(ingredient)->SetFloat("_Amount", level * kAmountWhenMelted);
    // Melt runs every frame; the flag keeps it from starting a new loop each time.
    if (!audioIsPlaying) {
        meltAudio = SoundManager::PlayLooping(SoundNames::Melting);
        audioIsPlaying = true;
    }

    if (level >= 1) {
        // Pinned here, so the level does not grow with the overshoot and the ingredient stays as
        // it is while the player holds on.
        level = kBrimful;
        if (!station::IsGamified()) {
            moveToPos = Spoon().Position();
        } else {
            overshootLevel += step;
            if (overshootLevel >= 1) moveToPos = Spoon().Position();
        }
    }
    UI_Ingame::Panel().SetBlenderFill(Fill());
}

// Neither melting nor pouring. A full spoon sends the flame away from here, once, as `isFlameOut`
// then blocks a repeat.
void MeltController::Rest() {
    pourVfx->isEmitting = false;
    StopMeltHaptic();
    if (spoonLiquid->level >= 1 && !isFlameOut) {
        if (!station::IsGamified()) {
            MoveFlameOut(onMovedFlameOut);
            isFlameOut = true;
        } else if (!isDragging || overshootLevel >= 1) {
            // The verdict on a full spoon, given when the finger lifts or the overshoot reaches
            // its limit. A lift before the spoon is full is judged in FollowFinger instead.
            UI_Ingame::Panel().FeedbackBlenderFill(Fill());
            UI_Ingame::Panel().ToggleBlenderFill(false);
            MoveFlameOut(onMovedFlameOut);
            isFlameOut = true;
            engine::log::Error("FLAMEOUT");
        }
    }
    // The spoon has left the heat before it was full. Clearing the flag lets Melt start the loop
    // again when it comes back.
    if (spoonLiquid->level < 1 && meltAudio) {
        StopMeltingLoop();
        audioIsPlaying = false;
    }
}

void MeltController::StopMeltingLoop() {
    // Empties the handle as it stops the sound, so the test in Rest does not stop it again.
    std::exchange(meltAudio, {}).StopSound();
}

void MeltController::StartMeltHaptic() {
    // Melt asks for this every frame; the test avoids starting a second pulse over a running one.
    if (!meltHapticRoutine) meltHapticRoutine = StartRoutine(Pulse());
}

void MeltController::MoveFlameOut(engine::Action onMovedFlameOut) {
    UI_Ingame::SetTutorialMode(Hint::Swipe);
    StopMeltingLoop();
    StopMeltHaptic();
    CollisionFx::AddFlash(meltingObjPivot->GetComponentInChildren<engine::MeshRenderer>()->object(), false);
    UI_Ingame::OnStopRegular(*ingredientToMelt);
    if (LevelAssets::CurrentFunnel().moreInterstitialLocations) {
        engine::log::Error("ShowInter:: MeltController: MoveFlameOut: Show Interstitial -> next_tool");
    }
    this->onMovedFlameOut = std::move(onMovedFlameOut);

    const Vec3 exit = flameObjPivot->transform().Position() + engine::kRight * kFlameExit;
    // Once set, `isPouring` also gives the spoon its lower floor in MoveSpoon.
    station::MoveTo(*this, *flameObjPivot, exit, kSlideTime, [this] { isPouring = true; });
}

}  // namespace game
