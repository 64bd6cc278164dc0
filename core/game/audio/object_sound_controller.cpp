/*
 * Turns the named events of an animated object into one-shot sounds, and plays a knock when the
 * object first touches the bowl. The event methods keep no state; some ask IsMaking what the
 * current level is for and stay silent otherwise. The sounds go through SoundManager::PlaySound,
 * which returns no handle, so nothing here can stop them later.
 */
#include "core/game/audio/object_sound_controller.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/manager/game_manager.h"
#include "engine/base/random.h"
#include "level/level.h"

namespace game {
namespace {

// A random value below these picks the first or the second of the three powder sounds.
constexpr float kFirstPowderBelow = 0.333f;
constexpr float kSecondPowderBelow = 0.6667f;

// False when there is no current level, so the sounds that depend on it are then skipped.
bool IsMaking(MakeupApplicationType type) {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    return level && level->makeupApplicationType == type;
}

}  // namespace

void ObjectSoundController::Describe(engine::Schema<ObjectSoundController>& schema) {
    schema.Field("isCollisionObject", &ObjectSoundController::isCollisionObject);
    schema.Operation("Kiss", &ObjectSoundController::Kiss);
    schema.Operation("PickUpEnd", &ObjectSoundController::PickUpEnd);
    schema.Operation("ApplyMakeUpMask", &ObjectSoundController::ApplyMakeUpMask);
    schema.Operation("ApplyLipstick", &ObjectSoundController::ApplyLipstick);
    schema.Operation("ApplyEyeShadow", &ObjectSoundController::ApplyEyeShadow);
    schema.Operation("ApplyBlush", &ObjectSoundController::ApplyBlush);
}

void ObjectSoundController::Kiss() {
    SoundManager::PlaySound(SoundNames::Kiss);
}

void ObjectSoundController::PickUpEnd() {
    if (IsMaking(MakeupApplicationType::Face)) SoundManager::PlaySound(SoundNames::PickUpEnd);
}

// The level holds one type, so at most one of the two sounds plays, and neither does for other
// types.
void ObjectSoundController::ApplyMakeUpMask() {
    if (IsMaking(MakeupApplicationType::Face)) SoundManager::PlaySound(SoundNames::ApplyMakeUpMask);
    if (IsMaking(MakeupApplicationType::Eyes)) SoundManager::PlaySound(SoundNames::ApplyMakeUpNotMask);
}

void ObjectSoundController::ApplyLipstick() {
    SoundManager::PlaySound(SoundNames::LipstickApply);
}

void ObjectSoundController::ApplyBlush() {
    // One roll is held against both limits: 0.2 picks PowderApply1, 0.5 picks PowderApply2 and 0.8
    // picks PowderApply3.
    const float roll = engine::random::Value();
    if (roll < kFirstPowderBelow) {
        SoundManager::PlaySound(SoundNames::PowderApply1);
    } else {
        SoundManager::PlaySound(roll < kSecondPowderBelow ? SoundNames::PowderApply2 : SoundNames::PowderApply3);
    }
}

void ObjectSoundController::OnCollisionBegan(const engine::Collision& collision) {
    // A contact with another layer returns before the flag is set, so it does not use up the
    // single knock.
    if (!isCollisionObject || hasCollided || collision.other->object().Layer() != engine::layers::Index("Bowl")) return;
    hasCollided = true;
    SoundManager::PlaySound(SoundNames::CollisionSound);
}

}  // namespace game
