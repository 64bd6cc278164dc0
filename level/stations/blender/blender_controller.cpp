/*
 * Brings an ingredient to the blender and works out on each frame what the player has to do next.
 * An ingredient enters through Begin, which resets the flags and makes room in the jar; Open then
 * slides the jar in and takes off the lid. Once `isBlending` is set, CurrentStep derives the step
 * from the state and OnFrame passes it to the method in charge. `noLastBlend` links one ingredient
 * to the next: while it is set, the jar stays where it is and its level and colours carry over.
 */
#include "level/stations/blender/blender_controller.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/curve_manager.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "level/stations/blender/blender_ingredient.h"
#include "level/stations/blender/inside_blender.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kOffscreenX = 16;
constexpr float kOffscreenZ = -3;

// Seconds, at a speed-up of 1.
constexpr float kSlideSeconds = 1.5f;
constexpr float kArrivalSeconds = 1;
constexpr float kFallSoundDelay = 0.75f;
constexpr float kSettleSeconds = 1.5f;
constexpr float kBowlReturnSeconds = 2;

// Comes before the loops that use each piece without testing it.
void DropDestroyed(std::vector<Ref<Object>>& objects) {
    std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
}

}  // namespace

void BlenderController::Describe(engine::Schema<BlenderController>& schema) {
    schema.Field("insideBlender", &BlenderController::insideBlender);
    schema.Field("blenderAnim", &BlenderController::blenderAnim);
    schema.Field("insideRenderer", &BlenderController::insideRenderer);
    schema.Field("mask", &BlenderController::mask);
    schema.Field("ingredientPosition", &BlenderController::ingredientPosition);
    schema.Field("containerPosition", &BlenderController::containerPosition);
    schema.Field("ingredientDropInPosition", &BlenderController::ingredientDropInPosition);
    schema.Field("ingredientDropInPositionGroup", &BlenderController::ingredientDropInPositionGroup);
    schema.Field("bottomBlender", &BlenderController::bottomBlender);
    schema.Field("pourPosition", &BlenderController::pourPosition);
    schema.Field("pourFX", &BlenderController::pourFX);
    schema.Field("toggleCurve", &BlenderController::toggleCurve);
}

void BlenderController::OnCreated() {
    engine::Transform& jar = insideBlender->transform();
    // Waits off to the side at its own height. The place is set in local coordinates but
    // remembered in world ones, which the slides use.
    jar.SetLocalPosition({kOffscreenX, jar.LocalPosition().y, kOffscreenZ});
    blenderStartPos = jar.Position();
}

// The ingredient sets off at once, but its pieces are offered only when the jar has arrived and
// its lid is coming off.
void BlenderController::StartBlending(Ingredient& ingredient) {
    Begin(ingredient);
    station::MoveTo(*this, ingredient.object(), ingredientPosition->transform().Position(),
                    kArrivalSeconds / LevelAssets::CurrentFunnel().objectToToBlenderSpeedup);
    // On top of what is still in the jar, the lid stays on and there is nothing to show.
    if (noLastBlend) return OfferPieces();
    Open([this] {
        OfferPieces();
        ShowSwipeHint();
    });
}

// The board and the jar move in together, the pieces are taken after the tipping, and only the
// last callback lets the player begin.
void BlenderController::AddFromCutting(Ingredient& ingredient, engine::RigidBody& ingredientContainer,
                                       std::vector<Ref<Object>> ingredients, float moveTime, float rotateTime) {
    const float speedup = LevelAssets::CurrentFunnel().cuttingToBlenderSpeedup;
    Begin(ingredient);
    station::MoveTo(*this, ingredientContainer.object(), containerPosition->transform().Position(), moveTime / speedup);
    Open();

    const RoutineStarter routines = RoutineHelper::For(this);
    // The list moves into the callback, which runs long after this call has returned.
    routines.DelayedCall(rotateTime / speedup, [this, ingredients = std::move(ingredients)] {
        for (const Ref<Object>& piece : ingredients) TakePiece(*piece);
    });
    routines.DelayedCall((rotateTime + kFallSoundDelay) / speedup,
                         [] { SoundManager::PlaySound(SoundNames::FallIntoBlender); });
    routines.DelayedCall(kSettleSeconds / speedup + rotateTime, [this, speedup] {
        engine::log::Error("ShowInter:: BlenderController: AddFromCutting: Show Interstitial -> next_tool");
        Level& level = station::LevelOf(*this);
        const Vec3 bowlsPlace = level.ingredientBowlPosition->transform().Position();
        if (!engine::NearlyEqual(level.bowl->transform().Position(), bowlsPlace)) {
            level.MoveBowlToStartPosition(kBowlReturnSeconds / speedup);
        }
        Close();
        // Until now CurrentStep has answered None, so no input could reach the jar.
        isBlending = true;
    });
}

// The order decides: a liquid is poured first, then loose pieces are dragged in, then a container
// is tipped, and blending is what remains when none of these is left to do.
BlenderController::Step BlenderController::CurrentStep() const {
    if (!isBlending) return Step::None;
    if (ingredientToBlend->substanceType == SubstanceType::Liquid && !hasPoured) return Step::Pour;
    if (!objsToBlend.empty()) return Step::Drag;
    return canRotateContainer ? Step::Tip : Step::Blend;
}

float BlenderController::Fill() const {
    return insideBlender->level + overshootLevel;
}

void BlenderController::OnFrame() {
    if (!station::TakesInput()) return;
    const Step step = CurrentStep();
    // Stores the new state and returns the old one, so BlendStep is told that it has just begun on
    // its first frame only. Any other step in between clears it, and the hint shows again.
    const bool wasOnBlendingStep = std::exchange(isOnBlendingStep, step == Step::Blend);
    switch (step) {
        case Step::None: return;
        case Step::Pour: return PourLiquid();
        case Step::Drag: return DragPieces();
        case Step::Tip: return TipContainerIntoBlender();
        case Step::Blend: return BlendStep(!wasOnBlendingStep);
    }
}

void BlenderController::Begin(Ingredient& ingredient) {
    ingredientToBlend = ingredient;
    doBlendStep = ingredient.ingredientSetup.blendAndPutInBowl;
    // Input stays off until the ingredient has arrived, and a finger still down from before has to
    // be lifted first.
    isBlending = hasPoured = releasedBeforeBlending = false;
    objsToBlend.clear();
    SetBlenderInsideMaterial();
    SetMaxLiquidFill();
}

// The level is a share of all that the jar should hold, so a new ingredient shrinks it. With 2 in
// a full jar and 3 added, the total is 5 and the level falls from 1 to 0.4. If the old contents
// were left at 0.1, the smaller value stays. The total is a divisor and has to be above zero.
void BlenderController::SetMaxLiquidFill() {
    const float total = maxLevelFill + ingredientToBlend->blenderLiquidLevel;
    insideBlender->level = startLiquidLevel = std::min(maxLevelFill / total, insideBlender->level);
    insideBlender->maxHeight = maxLevelFill = total;
    blenderLiquidLevel = 0;
}

void BlenderController::SetBlenderInsideMaterial() {
    // The jar and the renderer share this one material, so what the pour reads from it is what is
    // drawn.
    insideBlender->blenderMat = colors.Add(*ingredientToBlend->blenderMaterial);
    insideRenderer->SetMaterials({insideBlender->blenderMat});
    insideBlender->ShowContents();
}

void BlenderController::RaiseLevel(float share) {
    // From a start of 0.4, a share of 0.5 gives 0.7. A share over 1 goes past full; AdvanceBlend
    // then cuts the level to 1, but the colours get the uncut value.
    insideBlender->level = engine::LerpUnclamped(startLiquidLevel, 1.0f, share);
    SetBlendProgressInsideMaterial(insideBlender->level);
}

// The callback runs as the lid animation starts, not when it ends. A jar that has stayed opens at
// once, without the slide.
void BlenderController::Open(engine::Action onOpen) {
    const auto open = [this, onOpen = std::move(onOpen)] {
        blenderAnim->Play("RemoveLid");
        if (onOpen) onOpen();
    };
    if (noLastBlend) return open();
    SlideInBlender(open);
}

void BlenderController::Close() {
    blenderAnim->Play("AddLid");
    // The camera moves in only if blending follows; an ingredient that is to stay unblended is
    // handed back without it.
    if (doBlendStep) CameraPositionController::SetCameraPosition(CameraPositions::Blender_Blending);
}

void BlenderController::ShowSwipeHint() const {
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe);
}

void BlenderController::SlideInBlender(engine::Action onComplete) {
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        DropDestroyed(allObjs);
        // SlideOutBlender removes the bodies of the pieces, so those that lack one get it back on
        // arrival.
        for (const Ref<Object>& piece : allObjs) piece->GetOrAddComponent<engine::RigidBody>()->isInterpolated = true;
        onComplete();
    };
    // The station's place, but at the height that the jar had on creation.
    const Vec3 spot(transform().Position().x, blenderStartPos.y, transform().Position().z);
    // A slide out may still be running and would pull the jar the other way.
    slideRoutine.Stop();
    slideRoutine = station::MoveTo(*this, insideBlender->object(), spot,
                                   kSlideSeconds / LevelAssets::CurrentFunnel().cuttingToBlenderSpeedup, arrive,
                                   CurveManager::GetCurve("EaseOut"));
}

void BlenderController::SlideOutBlender(engine::Action onComplete) {
    DropDestroyed(allObjs);
    // Without bodies and as children of the jar, the pieces travel with it instead of being left
    // to the physics.
    for (const Ref<Object>& piece : allObjs) {
        engine::DestroyComponent(piece->GetComponent<engine::RigidBody>());
        piece->SetParent(insideBlender->object());
    }
    slideRoutine =
        station::MoveTo(*this, insideBlender->object(), blenderStartPos, kSlideSeconds, std::move(onComplete));
}

// Relies on Begin having set the ingredient, whose debris the piece takes. It adds a component and
// an entry in `allObjs` without looking for earlier ones, so it is meant to be called once for
// each piece.
void BlenderController::TakePiece(Object& piece) {
    piece.SetParent(object());
    // Off the mask, so that it cannot be grabbed out of the jar again.
    piece.SetLayer(engine::layers::Index(BlenderIngredient::kLayer));
    piece.AddComponent<BlenderIngredient>()->blenderDebris = ingredientToBlend->blendingDebris;
    allObjs.emplace_back(piece);
}

}  // namespace game
