// With the mask: out of its mould, onto the face, and off again.

#include "beauty/peel_mask/followers/attach_to_object_vertex.h"
#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/peel_mask_client.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/peel_mask/pickers/ui_peel_mask_select.h"
#include "core/framework/feedback/feedback_manager.h"
#include "core/framework/input_manager.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/manager/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

using engine::SkinnedMeshRenderer;
using engine::Vec2;
using engine::time::FrameTime;

constexpr std::string_view kPeelAmount = "peelAmount";
constexpr float kPeelPerScreen = 1.3f;
constexpr float kPitchPerPeel = 80;
constexpr float kVolumePerPeel = 400;
constexpr float kVolumeRate = 14;  ///< Per second.

// Amounts of peel.
constexpr float kOutOfMould = 0.34f;
constexpr float kLiftedAway = 0.53f;
constexpr float kOffFace = 0.6f;

// In the world.
const Vec2 kAlignLow(-49.91f, 16.77f);
const Vec2 kAlignHigh(-42.42f, 26.33f);
constexpr float kSnapDistance = 1;
constexpr float kWobblePerStep = 0.3f;

// Seconds.
constexpr float kLiftTime = 2;
constexpr float kLiftFlashTime = 0.4f;
constexpr float kTripToFace = 1;
constexpr float kSnapFlashTime = 0.5f;
constexpr float kWrapTime = 0.4f;
constexpr float kSettleTime = 0.5f;
constexpr float kPullOffTime = 0.4f;
constexpr float kPoseFade = 0.25f;
constexpr float kDelightTime = 1;
constexpr float kDismayTime = 4;

void TraceInterstitial(std::string_view step) {
    engine::log::Error("ShowInter:: PeelingMaskController: {}: Show Interstitial -> next_tool", step);
}

engine::Routine SweepPeel(engine::Ref<engine::Animator> mask, float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += FrameTime()) {
        mask->SetFloat(kPeelAmount, engine::Lerp(from, to, elapsed / seconds));
        co_await engine::NextFrame();
    }
}

}  // namespace

bool PeelingMaskController::PullAt(engine::Animator& mask, float& amount, float enough) {
    if (!peelingSound) peelingSound = SoundManager::PlayLooping(SoundNames::Scoop);
    mainUI().HideTutorials();

    const float pull = -InputManager::GetDeltaViewPortInput().y * kPeelPerScreen;
    amount = engine::Clamp01(amount + pull);
    mask.SetFloat(kPeelAmount, amount);
    peelingVolume =
        engine::Lerp(peelingVolume, engine::Clamp01(std::abs(pull) * kVolumePerPeel), kVolumeRate * FrameTime());
    peelingSound.SetPitch(pull * kPitchPerPeel);
    peelingSound.SetVolume(peelingVolume);
    if (amount < enough) return false;

    peelingSound.StopSound();
    SoundManager::PlaySound(SoundNames::Collect);
    return true;
}

void PeelingMaskController::Peel() {
    if (!PullAt(*jellyMask, peel, kOutOfMould)) return;
    state = PeelState::Align;
    StartRoutine(FinishPeelAnimation(kLiftTime));
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

engine::Routine PeelingMaskController::FinishPeelAnimation(float duration) {
    FeedbackManager::Flash(jellyMask->object(), FeedbackManager::FlashMaterial::AdditiveRim, kLiftFlashTime, true);
    FeedbackManager::Scale(jellyMask->object(), kLiftFlashTime, 1);
    waitForTutorial = true;
    co_await SweepPeel(jellyMask, peel, kLiftedAway, duration);

    TraceInterstitial("FinishPeelAnimation");
    // The hint comes with the face, when the mask can be moved: during the trip it cannot.
    CameraPositionController::SetCameraPosition(CameraPositions::PeelMaskFace, kTripToFace, 0, false,
                                                [self = engine::Ref(this)] {
                                                    if (!self) return;
                                                    self->waitForTutorial = false;
                                                    self->mainUI().EnableTutorialStep(kAlignStep);
                                                });
}

void PeelingMaskController::AlignMask() {
    const Vec2 step = DragStep();
    fakeVelocity = glm::clamp(fakeVelocity + step * kWobblePerStep, -1.0f, 1.0f);

    engine::Transform& mask = alignMask->transform();
    mask.SetPosition({glm::clamp(Vec2(mask.Position()) + step, kAlignLow, kAlignHigh), mask.Position().z});
    const engine::Vec3 snapPoint = maskSnapPosition->transform().Position();
    if (engine::Distance(mask.Position(), snapPoint) >= kSnapDistance) return;

    mask.SetPosition(snapPoint);
    StartRoutine(ApplyMaskToFace());
    placementSparks->Play();
    FeedbackManager::Flash(alignMask->GetComponentInChildren<SkinnedMeshRenderer>()->object(), kSnapFlashTime, false);
    SoundManager::PlaySound(SoundNames::Collect);
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

void PeelingMaskController::DecayWobble() {
    fakeVelocity = engine::Lerp(fakeVelocity, Vec2(), velocityDecay * FrameTime());
    const engine::Ref<engine::Animator> animator = alignMask->GetComponent<engine::Animator>();
    animator->SetFloat("X", fakeVelocity.x);
    animator->SetFloat("Y", fakeVelocity.y);
}

engine::Routine PeelingMaskController::ApplyMaskToFace() {
    ghostMask->SetActive(false);
    CameraPositionController::SetCameraPosition(CameraPositions::PeelMaskFaceClose);
    waitForTutorial = true;
    mainUI().HideTutorials();
    influencer->GetComponent<engine::Animator>()->CrossFade("PeelMaskOn", kPoseFade);

    const engine::Ref<SkinnedMeshRenderer> sheet = alignMask->GetComponentInChildren<SkinnedMeshRenderer>();
    for (float elapsed = 0; elapsed < kWrapTime; elapsed += FrameTime()) {
        sheet->SetBlendShapeWeight(0, elapsed / kWrapTime);
        co_await engine::NextFrame();
    }

    alignMask->SetActive(false);
    cachedMask->transform().SetLocalPosition(cachedMaskStartPos);
    cachedMask->Play("PeelMaskFace_AddToFace");
    // Not at the snap: until now that mask was out of sight, and the sprinkles would have been too.
    sprinkleFollowTargetsFace->smr = cachedMask->object().GetComponentInChildren<SkinnedMeshRenderer>();
    Client().ShowPimples(IsRevenge());
    HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
    TraceInterstitial("ApplyMaskToFace");
    state = PeelState::PeelOffFace;

    // The camera is still closing in meanwhile; the hint waits for the mask to take the finger.
    co_await engine::Seconds(kSettleTime);
    waitForTutorial = false;
    mainUI().EnableTutorialStep(kPeelOffStep);
}

void PeelingMaskController::PeelOffFace() {
    const bool isOff = PullAt(*cachedMask, peelFace, kOffFace);
    influencer->GetComponent<engine::Animator>()->SetFloat(kPeelAmount, peelFace);
    if (!isOff) return;
    state = PeelState::Complete;
    faceSparks->Play();
    StartRoutine(CompleteFacePeel());
}

engine::Routine PeelingMaskController::CompleteFacePeel() {
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
    co_await SweepPeel(cachedMask, kOffFace, 1, kPullOffTime);

    eyebrowAttach->object().SetActive(false);
    cachedMask->object().SetActive(false);
    sprinkleFollowTargetsFace->object().SetActive(false);
    influencer->GetComponent<engine::Animator>()->CrossFade(IsRevenge() ? "Revenge" : "SelectMakeUp", kPoseFade);
    co_await engine::Seconds(IsRevenge() ? kDismayTime : kDelightTime);

    TraceInterstitial("CompleteFacePeel");
    Level::OfferNext(EndLevel);
}

void PeelingMaskController::EndLevel() {
    sdk::Ads().ShowInterstitial("MaskPeel");
    GameState::SetDidWinLevel(true);
    GameState::SetIsPlaying(false);
    GameManager::Instance()->PeelingMaskLevelCompleted();
    CanvasController::Instance()->Open(Popups::GameOver);
}

}  // namespace game
