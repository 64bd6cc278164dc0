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
// From 0, leaving the mould at 0.34 takes a downward drag of about 0.26 of the screen, and leaving
// the face at 0.6 about 0.46.
constexpr float kPeelPerScreen = 1.3f;
constexpr float kPitchPerPeel = 80;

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
constexpr float kHintAfterLift = 0.3f;
constexpr float kSnapFlashTime = 0.5f;
constexpr float kWrapTime = 0.4f;
constexpr float kSettleTime = 0.5f;
constexpr float kPullOffTime = 0.4f;
constexpr float kDelightTime = 1;
constexpr float kDismayTime = 4;

// Writes a log line and no more; the interstitial itself is requested in EndLevel().
void TraceInterstitial(std::string_view step) {
    engine::log::Error("ShowInter:: PeelingMaskController: {}: Show Interstitial -> next_tool", step);
}

// Moves the peel on without the finger: 0.34 to 0.53 over 2 s passes 0.435 after 1 s. `mask` is
// taken by value so that the coroutine keeps its own Ref across the waits. The last frame falls
// just short of `to`.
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

    // Dragging down counts as positive: a delta of -0.05 adds 0.065, taking 0.30 to 0.365 and so
    // past the mould's 0.34. Dragging up lays the mask back, as far as 0.
    const float pull = -InputManager::GetDeltaViewPortInput().y * kPeelPerScreen;
    amount = engine::Clamp01(amount + pull);
    peelingSound.SetPitch(pull * kPitchPerPeel);
    mask.SetFloat(kPeelAmount, amount);
    if (amount < enough) return false;

    peelingSound.StopSound();
    SoundManager::PlaySound(SoundNames::Collect);
    return true;
}

void PeelingMaskController::Peel() {
    if (!PullAt(*jellyMask, peel, kOutOfMould)) return;
    // Has to change as soon as PullAt() succeeds, or the next held frame could succeed again and
    // start a second routine.
    state = PeelState::Align;
    StartRoutine(FinishPeelAnimation(kLiftTime));
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

engine::Routine PeelingMaskController::FinishPeelAnimation(float duration) {
    FeedbackManager::Flash(jellyMask->object(), FeedbackManager::FlashMaterial::AdditiveRim, kLiftFlashTime, true);
    FeedbackManager::Scale(jellyMask->object(), kLiftFlashTime, 1);
    // The state is already Align, so this flag is what keeps AlignMask() from running until the
    // camera's callback clears it.
    waitForTutorial = true;
    co_await SweepPeel(jellyMask, peel, kLiftedAway, duration);

    TraceInterstitial("FinishPeelAnimation");
    // The controller may be gone by the time the callback runs, so that holds a Ref and tests it
    // first.
    CameraPositionController::SetCameraPosition(CameraPositions::PeelMaskFace, kTripToFace, 0, false,
                                                [self = engine::Ref(this)] {
                                                    if (self) self->waitForTutorial = false;
                                                });
    co_await engine::Seconds(kHintAfterLift);
    state = PeelState::Align;
    mainUI().EnableTutorialStep(kAlignStep);
}

void PeelingMaskController::AlignMask() {
    const Vec2 step = DragStep();
    // The drag also swings the mask: a step of 0.5 adds 0.15, up to 1 either way. DecayWobble()
    // hands the result to the animator.
    fakeVelocity = glm::clamp(fakeVelocity + step * kWobblePerStep, -1.0f, 1.0f);

    engine::Transform& mask = alignMask->transform();
    mask.SetPosition({glm::clamp(Vec2(mask.Position()) + step, kAlignLow, kAlignHigh), mask.Position().z});
    const engine::Vec3 snapPoint = maskSnapPosition->transform().Position();
    // The distance includes depth, which dragging does not change, so the snap point has to lie
    // less than 1 unit in front of or behind the mask for a drag to reach it.
    if (engine::Distance(mask.Position(), snapPoint) >= kSnapDistance) return;

    mask.SetPosition(snapPoint);
    StartRoutine(ApplyMaskToFace());
    placementSparks->Play();
    FeedbackManager::Flash(alignMask->GetComponentInChildren<SkinnedMeshRenderer>()->object(), kSnapFlashTime, false);
    SoundManager::PlaySound(SoundNames::Collect);
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
    sprinkleFollowTargetsFace->smr = cachedMask->object().GetComponentInChildren<SkinnedMeshRenderer>();
}

// Runs on each frame in whatever state, after Hold(), so a swing dies away once the drag ends.
// With a decay of 1 and a frame of 0.02 s, 98% of it is left.
void PeelingMaskController::DecayWobble() {
    fakeVelocity = engine::Lerp(fakeVelocity, Vec2(), velocityDecay * FrameTime());
    const engine::Ref<engine::Animator> animator = alignMask->GetComponent<engine::Animator>();
    animator->SetFloat("X", fakeVelocity.x);
    animator->SetFloat("Y", fakeVelocity.y);
}

// Swaps the carried mask for the one on the face. The state stays Align during the wrap, so
// `waitForTutorial` is what stops AlignMask() from snapping again.
engine::Routine PeelingMaskController::ApplyMaskToFace() {
    ghostMask->SetActive(false);
    CameraPositionController::SetCameraPosition(CameraPositions::PeelMaskFaceClose);
    waitForTutorial = true;

    const engine::Ref<SkinnedMeshRenderer> sheet = alignMask->GetComponentInChildren<SkinnedMeshRenderer>();
    for (float elapsed = 0; elapsed < kWrapTime; elapsed += FrameTime()) {
        sheet->SetBlendShapeWeight(0, elapsed / kWrapTime);
        co_await engine::NextFrame();
    }

    // No wait lies between hiding one mask and placing the other, so the change falls within one
    // frame.
    alignMask->SetActive(false);
    cachedMask->transform().SetLocalPosition(cachedMaskStartPos);
    cachedMask->Play("PeelMaskFace_AddToFace");
    mainUI().EnableTutorialStep(kPeelOffStep);
    // The reverse of PrepareClient(): an ordinary client loses her pimples under the mask, and in
    // a revenge level she gets them.
    Client().ShowPimples(IsRevenge());
    HapticFeedback::Generate(UIFeedbackType::ImpactHeavy);
    TraceInterstitial("ApplyMaskToFace");
    state = PeelState::PeelOffFace;

    co_await engine::Seconds(kSettleTime);
    waitForTutorial = false;
}

void PeelingMaskController::PeelOffFace() {
    if (!PullAt(*cachedMask, peelFace, kOffFace)) return;
    // Complete has no branch in Press() or Hold(), so the ending starts only once.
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
    influencer->GetComponent<engine::Animator>()->Play(IsRevenge() ? "Revenge" : "SelectMakeUp");
    co_await engine::Seconds(IsRevenge() ? kDismayTime : kDelightTime);

    TraceInterstitial("CompleteFacePeel");
    // EndLevel() is static, so handing it over needs no pointer to this controller.
    Level::OfferNext(EndLevel);
}

// A finished level counts as won, revenge or not, and this is recorded before the game-over popup
// opens.
void PeelingMaskController::EndLevel() {
    sdk::Ads().ShowInterstitial("MaskPeel");
    GameState::SetDidWinLevel(true);
    GameManager::Instance()->PeelingMaskLevelCompleted();
    CanvasController::Instance()->Open(Popups::GameOver);
}

}  // namespace game
