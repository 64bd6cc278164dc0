// The knife's strokes, under either kind of control.

#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level/stations/cutting/knife.h"
#include "level/stations/cutting/knife_steering.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/station.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;

constexpr std::array kChops{SoundNames::Cut1, SoundNames::Cut2, SoundNames::Cut3, SoundNames::Cut4};
constexpr float kPointingAway = -90;  ///< Degrees; the knife is modelled pointing right.
constexpr float kRockingDepth = 3;
// Physics steps that a piece takes to advance by offset, the width of one slice.
constexpr float kStepsPerSlice = 20;

// Measured on the local bounds, so the scale of the object does not count. The piece must have a
// Renderer.
float BoxVolume(const Ref<engine::Collider>& piece) {
    const Vec3 size = piece->object().GetComponent<engine::Renderer>()->LocalBounds().Size();
    return size.x * size.y * size.z;
}

}  // namespace

// Runs once a frame while the pointer is held, so a stroke that a release interrupts goes on from
// the same height at the next press. Between the two ends neither test holds, and knifeDown keeps
// the direction. Both tests come before the step, so the knife can pass an end by up to one step.
void PlayerControllerCutting::FreeMove() {
    if (knifeY <= knifeEndPosition.y) {
        SoundManager::PlaySound(kChops[engine::random::Integer(0, kChops.size())]);
        // knifeDown is still false on the way down, which limits a stroke to one cut.
        if (!knifeDown) CutUnderBlade();
        knifeDown = true;
        knifeCollider->SetEnabled(false);
    }
    if (knifeY >= knifeStartPosition.y) {
        knifeDown = false;
        knifeCollider->SetEnabled(true);
    }
    const float step = knifeDown ? speed : -speed;
    SetKnifeHeight(knifeY + step);
    normalizedZRotPos += step;

    // With normalizedZRotPos at 0 the curve is read at 1; at -1.5 it is read at 0.5.
    knifeZRot = engine::Lerp(upRot, downRot, aniCurve.Evaluate(normalizedZRotPos / kRockingDepth + 1));
    knifeVisual->transform().SetRotation(engine::FromEuler({0, rotY + kPointingAway, knifeZRot}));
}

void PlayerControllerCutting::CutUnderBlade() {
    const engine::Transform& blade = knifeCollider->transform();
    // The overlap test takes half extents: a blade scaled 0.2 by 1 by 4 is tested with 0.1 by 0.5
    // by 2.
    const std::vector<Ref<engine::Collider>> pieces =
        engine::physics::OverlapBox(blade.ToWorld(knifeCollider->center), blade.LocalScale() / 2.0f, blade.Rotation(),
                                    engine::LayerMask::Of({Knife::kLayer}));
    // A stroke that meets nothing gives no haptic tap, and std::ranges::min must not be given an
    // empty range.
    if (pieces.empty()) return;
    HapticFeedback::Generate(UIFeedbackType::ImpactMedium);
    // Of several pieces under the blade, the one with the smallest box is cut and the others stay
    // whole.
    knife->CutObject(*std::ranges::min(pieces, {}, BoxVolume));
}

void PlayerControllerCutting::MoveKnife() {
    const std::optional<Vec3> aim = knife_steering::Aim(*engine::Camera::Main());
    if (!aim) return;
    // Turning comes first, so the angle follows from where the knife stood before this step's
    // move.
    RotateKnife();
    knife_steering::MoveTowards(knife->transform(), *aim, knifeY);
}

void PlayerControllerCutting::RotateKnife() {
    // With the start at x = 1, the knife at x = -1 and a multiplier of 10, rotY is 20 and the
    // knife is turned towards -70. FreeMove reads the same rotY and adds kPointingAway itself.
    rotY = (knifeStartPosition.x - knife->transform().Position().x) * rotationMultiplier;
    knife_steering::TurnTowards(knife->transform(), rotX, rotY + kPointingAway);
}

// Keeps x and z, which MoveKnife steers. knifeY has to change along with the position, because
// MoveKnife writes it back as the height on its next step.
void PlayerControllerCutting::SetKnifeHeight(float y) {
    const Vec3 position = knife->transform().Position();
    knifeY = y;
    knife->transform().SetPosition({position.x, y, position.z});
}

// One stroke down and up, each lasting cutTime, so 0.4 seconds in all at 0.2. isStarted keeps
// OnPhysicsStep from starting a second stroke meanwhile, and cutObjectShouldMove holds the piece
// still until the knife is up again.
void PlayerControllerCutting::OldMove() {
    isStarted = true;
    cutObjectShouldMove = false;
    knifeCollider->SetEnabled(true);

    const auto lower = [this](float t) { SetKnifeHeight(engine::Lerp(knifeStartPosition.y, knifeEndPosition.y, t)); };
    const auto raise = [this](float t) { SetKnifeHeight(engine::Lerp(knifeEndPosition.y, knifeStartPosition.y, t)); };
    const auto finish = [this] {
        isStarted = false;
        cutObjectShouldMove = true;
        engine::log::Error("shouldMove: True");
    };
    // OldMove has returned by the time this runs, so raise and finish are captured by copy.
    RoutineHelper::For(this).Lerp(cutTime, lower, [=, this] {
        knifeCollider->SetEnabled(false);
        RoutineHelper::For(this).Lerp(cutTime, raise, finish);
    });
}

void PlayerControllerCutting::CheckComplete() {
    if (!knife->cutObject) return;
    if (cutObjectShouldMove && knifeY == knifeStartPosition.y) MoveCutObject();
    if (!onBoard && unclampedX >= cutObjectStartPosition.x + objectSize) CompleteCutting();
}

void PlayerControllerCutting::MoveCutObject() {
    engine::Object& piece = (flip ? knife->cutObject : knife->cutOffObject)->object();
    // Advances by the same amount as the piece but without the clamp, and is what CheckComplete
    // compares with the end of the travel. With an offset of 0.5 each step adds 0.025.
    unclampedX += offset / kStepsPerSlice;
    Vec3 position = piece.transform().Position();
    position.x = engine::Clamp(position.x + offset / kStepsPerSlice, cutObjectStartPosition.x,
                               cutObjectStartPosition.x + objectSize);
    piece.transform().SetPosition(position);
    SetObjectLayer(piece);
}

}  // namespace game
