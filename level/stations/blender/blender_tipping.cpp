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
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/station.h"
#include "ui/screens/ingame/ui_ingame.h"

namespace game {
namespace {

using engine::Ref;
using engine::RigidBody;
using engine::Vec2;
using engine::Vec3;

constexpr float kArrivalSeconds = 2;
constexpr float kHeadStart = 2;         ///< Pixels, so that a press alone nudges it towards the jar.
constexpr float kFastestSwipe = 0.01f;  ///< Screen heights in a frame.
constexpr float kUnitsPerScreenHeight = 8;
constexpr float kLeash = 2.5f;
constexpr float kFastestTipping = 300;  ///< Degrees per second; any faster, and it is a catapult.
constexpr float kOverturned = 120;
constexpr float kEmptyingDistance = 0.075f;
constexpr float kFallenDepth = 2;
constexpr float kFallSoundDelay = 0.3f;
constexpr float kEmptyingSeconds = 1;
constexpr float kLeavingHeight = 10;
constexpr float kLeavingSeconds = 2;
constexpr float kSettlingSpeed = 3;  ///< Units per second.

Vec3 Shortened(const Vec3& vector, float longest) {
    return engine::Length(vector) > longest ? engine::Normalize(vector) * longest : vector;
}

}  // namespace

void BlenderController::StartBlendMultiObject(Ingredient& ingredient) {
    Begin(ingredient);
    isDropped = notBlinking = mDown = false;
    containerAngle = 0;
    pieces = ingredient.object().GetComponentsInChildren<RigidBody>();
    std::erase_if(pieces, [](const Ref<RigidBody>& body) { return bool(body->object().GetComponent<Ingredient>()); });

    const auto offer = [this] {
        container = ingredientToBlend->object().GetComponent<RigidBody>();
        canRotateContainer = isBlending = true;
        UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::Swipe_Horizontal);
    };
    const Vec3 spot = ingredientDropInPositionGroup->transform().Position() - engine::kRight;
    arrivalRoutine = station::MoveTo(*this, ingredient.object(), spot,
                                     kArrivalSeconds / LevelAssets::CurrentFunnel().objectToToBlenderSpeedup, offer);
    Open();
}

void BlenderController::TipContainerIntoBlender() {
    if (station::WasPressed()) {
        mDown = true;
        tipContainerInputPos = engine::input::PointerPosition() - Vec2(kHeadStart, 0);
    }
    mDown = mDown && engine::input::PointerIsHeld();
    // Once it is emptying it stays where it is, or pieces could be carried off in it.
    const bool isSteered = mDown && !isDropped;
    if (isSteered && !std::exchange(notBlinking, true)) LoosenPieces();
    if (isSteered) {
        MoveContainer();
    } else if (notBlinking && !isDropped) {
        SettleContainer();
    }

    engine::Transform& pose = container->transform();
    const float distance = engine::Distance(pose.Position(), ingredientDropInPositionGroup->transform().Position());
    const float tilt = 1 - CurveManager::GetCurve("EaseOut").Evaluate(engine::Clamp01(distance));
    containerAngle = engine::MoveTowards(containerAngle, -GameSettings::InGame().bowlRoationAmount * tilt,
                                         kFastestTipping * engine::time::FrameTime());
    pose.SetRotation(engine::FromEuler({0, 0, containerAngle}));
    if (isDropped && containerAngle < -kOverturned) {
        // Or a late piece would come to rest on its underside.
        for (const auto& wall : container->object().GetComponentsInChildren<engine::Collider>())
            wall->SetEnabled(false);
    }
    if (!isDropped && notBlinking && (distance < kEmptyingDistance || ArePiecesOut())) DropPiecesIntoBlender();
}

void BlenderController::MoveContainer() {
    const Vec2 pointer = engine::input::PointerPosition();
    const Vec2 swipe = (pointer - std::exchange(tipContainerInputPos, pointer)) / float(engine::screen::Height());
    const Vec3 opening = ingredientDropInPositionGroup->transform().Position();
    Vec3 offset = container->transform().Position() - opening;
    offset += Shortened(Vec3(swipe, 0), kFastestSwipe) * kUnitsPerScreenHeight;
    offset = {std::min(offset.x, 0.0f), std::max(offset.y, 0.0f), offset.z};
    container->transform().SetPosition(opening + Shortened(offset, kLeash));
}

void BlenderController::SettleContainer() {
    const Vec3 spot = ingredientDropInPositionGroup->transform().Position() - engine::kRight;
    engine::Transform& pose = container->transform();
    pose.SetPosition(engine::MoveTowards(pose.Position(), spot, kSettlingSpeed * engine::time::FrameTime()));
}

void BlenderController::LoosenPieces() {
    ingredientToBlend->StopBlink();
    for (const Ref<RigidBody>& piece : pieces) {
        piece->object().SetParent(object());
        piece->velocity = piece->angularVelocity = {};
        piece->isKinematic = false;
    }
}

bool BlenderController::ArePiecesOut() const {
    const float outBelow = container->transform().Position().y - kFallenDepth;
    return std::ranges::all_of(pieces, [=](const auto& piece) { return piece->transform().Position().y <= outBelow; });
}

void BlenderController::DropPiecesIntoBlender() {
    isDropped = true;
    for (const Ref<RigidBody>& piece : pieces) {
        TakePiece(piece->object());
        piece->object().GetOrAddComponent<ObjectSoundController>()->isCollisionObject = true;
    }

    const RoutineStarter routines = RoutineHelper::For(this);
    routines.DelayedCall(kFallSoundDelay, [] { SoundManager::PlaySound(SoundNames::FallIntoBlender); });
    routines.DelayedCall(kEmptyingSeconds, [this] {
        Close();
        canRotateContainer = false;
        const Ref<engine::Object> emptied = container->object();
        station::MoveTo(
            *this, *emptied, emptied->transform().Position() + engine::kUp * kLeavingHeight, kLeavingSeconds,
            [emptied] {
                if (emptied) station::SetVisible(*emptied, false);
            },
            CurveManager::GetCurve("EaseOut"));
    });
}

}  // namespace game
