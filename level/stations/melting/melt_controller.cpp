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
constexpr float kHeatHeight = kWaitingHeight - 0.001f;  ///< Rounding must not melt what has only just arrived.
constexpr float kHeatHalfWidth = 1;

// The spoon's range. Floors are from `minimumDragPos`.
constexpr float kCeiling = kWaitingHeight + 0.3f;  ///< Any higher, and it would be lost off the screen.
constexpr float kMeltingFloor = 0.3f;
constexpr float kPouringFloor = -1.38f;
constexpr float kPouringDepth = 1;
constexpr float kDepthRate = 2;       ///< Of the way, per second.
constexpr float kFollowShare = 0.1f;  ///< Of the way to the finger, each frame.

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
    schema.Field("sideLimit", &MeltController::sideLimit);
}

void MeltController::OnValueChanged() {
    const auto ensure = [](engine::Ref<engine::Object>& part, const char* name, engine::Object& parent) {
        part = MeshAssets::Utility::EnsureTransformSimple(name, part, parent);
    };
    ensure(flameObjPivot, "FlameObjPivot", object());
    ensure(ingredientStartPos, "IngredientStartPos", object());
    ensure(meltPosition, "MeltPosition", object());
    ensure(meltingObjPivot, "MeltingObjPivot", object());
    ensure(minimumDragPos, "MinimumDragPos", *flameObjPivot);
    spoonLiquid = object().GetComponentInChildren<SpoonLiquid>(engine::Search::IncludeInactive);
}

void MeltController::OnStart() {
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

float MeltController::Fill() const {
    return engine::Clamp01(spoonLiquid->level) + engine::Clamp01(overshootLevel);
}

void MeltController::StartMelt(Ingredient& ingredient) {
    Reset();
    station::LevelOf(*this).bowl->SetStartLiquidLevel();
    ingredientToMelt = ingredient;
    ingredientParent = ingredient.object().Parent();
    TakeColorOf(ingredient);

    const engine::Curve steady = engine::Curve::Linear();
    const Vec3 flamePlace = meltPosition->transform().Position();
    const Vec3 spoonPlace = flamePlace + engine::kUp * kWaitingHeight;
    station::MoveTo(*this, *flameObjPivot, flamePlace, kSlideTime, {}, steady);
    station::MoveTo(*this, *meltingObjPivot, spoonPlace, kSlideTime, {}, steady);
    station::MoveTo(
        *this, ingredient.object(), spoonPlace, kSlideTime, [this] { SeatIngredient(); }, steady);
}

void MeltController::Reset() {
    if (!ingredientParent) {
        flameHome = flameObjPivot->transform().Position();
        spoonHome = Spoon().Position();
    }
    spoonSlide.Stop();
    flameObjPivot->transform().SetPosition(flameHome);
    Spoon().SetPosition(spoonHome);
    Tilt({});
    flameObjPivot->SetActive(true);
    meltingObjPivot->SetActive(true);
    spoonLiquid->Empty();
    SetStreaming(false);
    isMelting = isFlameOut = isPouring = isDragging = false;
    overshootLevel = pouringProgress = 0;
}

void MeltController::TakeColorOf(const Ingredient& ingredient) const {
    const ColorStyles::IngredientTextures* look = ingredient.GetSelectedTexture();
    if (!look) return;
    pourVfx->startColor = look->diffuse.WithAlpha(1);
    spoonLiquid->object().GetComponent<engine::Renderer>()->SharedMaterial()->SetMainColor(look->diffuse);
}

void MeltController::SeatIngredient() {
    ingredientToMelt->StartMelt();
    ingredientToMelt->object().SetParent(meltingObjPivot);
    moveToPos = Spoon().Position();
    SoundManager::PlaySound(SoundNames::Snap);
    isMelting = true;
    UI_Ingame::OnPutDownIngredient(*ingredientToMelt);  // Its name would hide it.
    UI_Ingame::SetTutorialMode(Hint::Swipe);
}

void MeltController::OnFrame() {
    if (!isMelting || engine::time::FrameTime() == 0) return;

    FollowFinger();
    if (IsOverFlame() && MayMelt()) {
        Melt();
    } else if (TiltAmount() < 1 && (spoonLiquid->level >= 1 || isPouring)) {
        DynamicPouring(TiltAmount());
    } else {
        Rest();
    }
    MoveSpoon();
}

void MeltController::FollowFinger() {
    Vec3 hit;
    const bool hits =
        RayCastUtil::ZPlaneRaycast(station::PointerRay(), hit, ingredientToMelt->transform().Position().z);
    if (station::WasPressed() && hits) {
        dragOffset = Spoon().Position() - hit;
        isDragging = true;
    }
    if (!isDragging) return;

    if (engine::input::PointerIsHeld()) {
        if (hits) moveToPos = hit + dragOffset;
        return;
    }
    isDragging = false;
    if (station::IsGamified() && !isFlameOut && spoonLiquid->level < 1) UI_Ingame::Panel().FeedbackBlenderFill(Fill());
}

void MeltController::MoveSpoon() const {
    const float floor = minimumDragPos->transform().Position().y + (isPouring ? kPouringFloor : kMeltingFloor);
    const float ceiling = meltPosition->transform().Position().y + kCeiling;
    const Vec3 next = engine::Lerp(Spoon().Position(), moveToPos, kFollowShare);
    Spoon().SetPosition({engine::Clamp(next.x, -sideLimit, sideLimit), engine::Clamp(next.y, floor, ceiling), next.z});

    Vec3 local = Spoon().LocalPosition();
    local.z = engine::Lerp(local.z, isPouring ? kPouringDepth : 0, kDepthRate * engine::time::FrameTime());
    Spoon().SetLocalPosition(local);
}

bool MeltController::IsOverFlame() const {
    const Vec3 away = glm::abs(Spoon().Position() - meltPosition->transform().Position());
    return !isFlameOut && !isPouring && away.x < kHeatHalfWidth && away.y < kHeatHeight;
}

bool MeltController::MayMelt() const {
    if (!station::IsGamified()) return spoonLiquid->level < 1;
    return isDragging && (spoonLiquid->level < 1 || overshootLevel < 1);
}

void MeltController::Melt() {
    engine::log::Error("MELTING");
    StartMeltHaptic();
    UI_Ingame::SetTutorialMode(Hint::None);
    // No sooner, as it would cover the waiting spoon.
    if (station::IsGamified()) UI_Ingame::Panel().ToggleBlenderFill(true);
    if (!meltAudio) meltAudio = SoundManager::PlayLooping(SoundNames::Melting);

    const float step = engine::time::FrameTime() / kMeltTime;
    float& level = spoonLiquid->level;
    level += step;

    const Ingredient& ingredient = *ingredientToMelt;
    ingredient.transform().SetLocalPosition(-engine::kUp *
                                            ingredient.meltCurve.Evaluate(ingredient.meltAmount * level));
    station::OwnMaterialOf(ingredient)->SetFloat("_Amount", level * kAmountWhenMelted);

    if (level >= 1) {
        level = kBrimful;
        if (station::IsGamified()) overshootLevel += step;
        if (!MayMelt()) moveToPos = Spoon().Position();
    }
    UI_Ingame::Panel().SetBlenderFill(Fill());
}

void MeltController::Rest() {
    SetStreaming(false);
    StopMelting();
    if (spoonLiquid->level < 1 || isFlameOut) return;

    if (station::IsGamified()) {
        if (isDragging && overshootLevel < 1) return;
        UI_Ingame::Panel().FeedbackBlenderFill(Fill());
        UI_Ingame::Panel().ToggleBlenderFill(false);
        engine::log::Error("FLAMEOUT");
    }
    MoveFlameOut(onMovedFlameOut);
    isFlameOut = true;
}

void MeltController::StopMelting() const {
    StopMeltHaptic();
    meltAudio.StopSound();
}

void MeltController::StartMeltHaptic() {
    if (!meltHapticRoutine) meltHapticRoutine = StartRoutine(Pulse());
}

void MeltController::MoveFlameOut(engine::Action onMovedFlameOut) {
    UI_Ingame::SetTutorialMode(Hint::Swipe);
    StopMelting();
    CollisionFx::AddFlash(meltingObjPivot->GetComponentInChildren<engine::MeshRenderer>()->object(), false);
    UI_Ingame::OnStopRegular(*ingredientToMelt);
    if (LevelAssets::CurrentFunnel().moreInterstitialLocations) {
        engine::log::Error("ShowInter:: MeltController: MoveFlameOut: Show Interstitial -> next_tool");
    }
    this->onMovedFlameOut = std::move(onMovedFlameOut);

    const auto makeWay = [this] {
        flameObjPivot->SetActive(false);
        isPouring = true;
    };
    const Vec3 exit = flameObjPivot->transform().Position() + engine::kRight * kFlameExit;
    station::MoveTo(*this, *flameObjPivot, exit, kSlideTime, makeWay);
}

}  // namespace game
