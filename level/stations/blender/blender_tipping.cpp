// A container of pieces, which tips over as the player brings it to the blender's jar.

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/curve_manager.h"
#include "core/game/audio/object_sound_controller.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/settings/game_settings.h"
#include "engine/assets/describe.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/ingredient/ingredient.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/station.h"

namespace game {
namespace {

using engine::Ref;
using engine::RigidBody;
using engine::Vec2;
using engine::Vec3;

constexpr float kArrivalSeconds = 2;
constexpr float kHeadStart = 2;         ///< Pixels, so that a press alone nudges it towards the jar.
// Together with the scale below, the container moves at most 0.08 units in a frame.
constexpr float kFastestSwipe = 0.01f;  ///< Screen heights in a frame.
constexpr float kUnitsPerScreenHeight = 8;
constexpr float kLeash = 2.5f;
constexpr float kOverturned = 120;  ///< Degrees.
constexpr float kEmptyingDistance = 0.075f;
constexpr float kFallenDepth = 2;
constexpr float kFallSoundDelay = 0.3f;
constexpr float kEmptyingSeconds = 1;
constexpr float kLeavingHeight = 10;
constexpr float kLeavingSeconds = 2;

Vec3 Shortened(const Vec3& vector, float longest) {
    return engine::Length(vector) > longest ? engine::Normalize(vector) * longest : vector;
}

}  // namespace

// Sorts out the loose pieces and sends the container towards the jar while the lid opens. Only on
// arrival does `offer` let the player tip it.
void BlenderController::StartBlendMultiObject(Ingredient& ingredient) {
    Begin(ingredient);
    isDropped = false;
    groupRigids = ingredient.object().GetComponentsInChildren<RigidBody>();
    pieces = groupRigids;
    // A body whose object has an Ingredient, as the container's does, is no piece, and must not be
    // loosened or dropped with them.
    std::erase_if(pieces, [](const Ref<RigidBody>& body) { return bool(body->object().GetComponent<Ingredient>()); });

    const auto offer = [this] {
        container = ingredientToBlend->object().GetComponent<RigidBody>();
        canRotateContainer = isBlending = true;
        ShowSwipeHint();
    };
    const Vec3 spot = ingredientDropInPositionGroup->transform().Position() - engine::kRight;
    station::MoveTo(*this, ingredient.object(), spot,
                    kArrivalSeconds / LevelAssets::CurrentFunnel().objectToToBlenderSpeedup, offer);
    Open();
}

void BlenderController::TipContainerIntoBlender() {
    if (station::WasPressed()) {
        mDown = true;
        tipContainerInputPos = engine::input::PointerPosition() - Vec2(kHeadStart, 0);
    }
    // Comes before the pointer is looked at, so the walls give way even after the player has let
    // go.
    if (isDropped) LetPiecesThrough();
    if (!engine::input::PointerIsHeld()) {
        mDown = false;
        return;
    }
    // A pointer held down without a press seen here moves nothing.
    if (!mDown) return;
    // Happens on the first held frame only; until then the pieces ride along with the container.
    if (!std::exchange(notBlinking, true)) LoosenPieces();

    MoveContainer();
    // The tilt depends on the distance, so it is read after the move.
    container->transform().SetRotation(engine::FromEuler({0, 0, -ContainerTilt()}));
    const float distance =
        engine::Distance(container->transform().Position(), ingredientDropInPositionGroup->transform().Position());
    // Close enough to the opening, or with every piece already fallen out, the container counts as
    // emptied. `isDropped` keeps that from happening twice.
    if (!isDropped && (distance < kEmptyingDistance || ArePiecesOut())) DropPiecesIntoBlender();
}

float BlenderController::ContainerTilt() const {
    const float distance =
        engine::Distance(container->transform().Position(), ingredientDropInPositionGroup->transform().Position());
    // Beyond 1 unit the distance counts as 1. Where the curve gives 0.25, the container turns by
    // three quarters of `bowlRoationAmount`.
    const float tilt = 1 - CurveManager::GetCurve("EaseOut").Evaluate(engine::Clamp01(distance));
    return engine::Lerp(0.0f, GameSettings::InGame().bowlRoationAmount, tilt);
}

void BlenderController::LetPiecesThrough() const {
    // Upside down it would catch what falls late, and carry it off or drop it on the lid.
    if (ContainerTilt() <= kOverturned) return;
    for (const auto& wall : container->object().GetComponentsInChildren<engine::Collider>()) wall->SetEnabled(false);
}

void BlenderController::MoveContainer() {
    const Vec2 pointer = engine::input::PointerPosition();
    // Both axes are divided by the height, so a swipe keeps its direction and means the same on
    // any resolution.
    const Vec2 swipe = (pointer - std::exchange(tipContainerInputPos, pointer)) / float(engine::screen::Height());
    const Vec3 opening = ingredientDropInPositionGroup->transform().Position();
    // On a screen 1080 pixels high, a swipe of 54 is 0.05 of the height; it is cut to 0.01 and
    // moves the container 0.08 units.
    Vec3 target = container->transform().Position() + Shortened(Vec3(swipe, 0), kFastestSwipe) * kUnitsPerScreenHeight;
    // The container stays on the left of the opening and never below it, so it always comes in
    // from above and from the side.
    target = {std::min(target.x, opening.x), std::max(target.y, opening.y), target.z};
    // Pulling the target straight towards the opening cannot break the limits just set.
    target = opening + Shortened(target - opening, kLeash);
    container->transform().SetPosition(target);
}

void BlenderController::LoosenPieces() {
    ingredientToBlend->StopBlink();
    for (const Ref<RigidBody>& piece : pieces) {
        // Under the blender, the pieces are no longer carried along when the container moves or
        // turns.
        piece->object().SetParent(object());
        // Any speed left over would throw the pieces as soon as physics takes them.
        piece->velocity = piece->angularVelocity = {};
        piece->isKinematic = false;
    }
}

bool BlenderController::ArePiecesOut() const {
    // Measured from the container, not the jar: with the container at height 5, every piece must
    // be at 3 or lower. With no pieces at all this holds at once.
    const float outBelow = container->transform().Position().y - kFallenDepth;
    return std::ranges::all_of(pieces, [=](const auto& piece) { return piece->transform().Position().y <= outBelow; });
}

void BlenderController::DropPiecesIntoBlender() {
    isDropped = true;
    for (const Ref<RigidBody>& piece : pieces) {
        TakePiece(piece->object());
        piece->object().GetOrAddComponent<ObjectSoundController>()->isCollisionObject = true;
        piece->isKinematic = false;
    }

    const RoutineStarter routines = RoutineHelper::For(this);
    routines.DelayedCall(kFallSoundDelay, [] { SoundManager::PlaySound(SoundNames::FallIntoBlender); });
    // The lid closes and the container leaves only after a second, which gives the last pieces
    // time to fall.
    routines.DelayedCall(kEmptyingSeconds, [this] {
        Close();
        canRotateContainer = false;
        const Ref<engine::Object> emptied = container->object();
        station::MoveTo(
            *this, *emptied, emptied->transform().Position() + engine::kUp * kLeavingHeight, kLeavingSeconds,
            [emptied] {
                // The container may have been destroyed before its trip ends.
                if (emptied) station::SetVisible(*emptied, false);
            },
            CurveManager::GetCurve("EaseOut"));
    });
}

}  // namespace game
