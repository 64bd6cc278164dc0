/*
 * Puts the figure and her studio into the scene, dresses her as the screen asks, and moves on from
 * step to step. In a level, StartLevel opens the hair step. A StartSelect method stores the step
 * and opens UI_MakeOver, the screen calls back a Select method for a choice and then the step's
 * Confirm method, which starts the next step after a pause. SelectJewleryConfirm ends a level
 * through OnMakeoverCompleted. The avatar shares the same choices, while isAvatarMakeover decides
 * which form opens and how it ends. Dressing and posing need client to be set first.
 */
#include "beauty/makeover/make_over_controller.h"

#include "beauty/makeover/make_over_client.h"
#include "beauty/makeover/ui_make_over.h"
#include "beauty/makeover/ui_progress_dots_make_over.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/gui/canvas_group.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/main/ui_main.h"

namespace game {
namespace {

const engine::Vec3 kClientPlace{-31.4f, 1.3f, 30};
constexpr float kClientYaw = 180;

// Seconds.
constexpr float kPauseBetweenSteps = 1;
constexpr float kPoseFade = 0.1f;
// The blend into the closing pose takes a tenth of this time, so it is over before the photo or
// the win.
constexpr float kPoseTime = 1;

/// By step.
constexpr std::string_view kPoseTriggers[] = {"SelectHair", "SelectClothes", "SelectMakeup"};

// Reached through engine::Service, so the static currentStep() can answer without a controller at
// hand.
struct SharedState {
    MakeOverStep currentStep = MakeOverStep::Hair;
};

void Frame(MakeOverStep step) {
    CameraPositionController::SetCameraPosition(step == MakeOverStep::Clothes ? CameraPositions::MakeOver
                                                                              : CameraPositions::MakeOverClose);
}

}  // namespace

MakeOverStep MakeOverController::currentStep() {
    return engine::Service<SharedState>().currentStep;
}

engine::Ref<Level> MakeOverController::level() {
    if (!ownLevel) ownLevel = object().GetComponentInParents<Level>();
    return ownLevel;
}

void MakeOverController::StartLevel() {
    UI_ProgressDotsMakeOver::InOverlay().ResetDots();
    isAvatarMakeover = false;
    // The client must exist before StartSelectHair, because opening the screen calls
    // PreviewJewlery, which uses it at once. The level's influencer name has to be found, as the
    // result is dereferenced.
    EnterStudio(*MeshAssets::Instance().GetInfluencerByName(level()->makeOverInfluencerName));
    CameraPositionController::SetCameraPosition(CameraPositions::MakeOverClose);
    StartSelectHair();
    client->ShowJewels(false);
}

void MakeOverController::EnterStudio(const engine::Object& figure) {
    client = engine::Instantiate(figure, kClientPlace, engine::AngleAxis(kClientYaw, engine::kUp), object())
                 ->GetComponent<MakeOverClient>();
    // The studio lies behind the kitchen wall.
    engine::Instantiate(*engine::resources::LoadTemplate("Makeover/Studio"), object());
}

void MakeOverController::StartSelectHair() {
    Frame(MakeOverStep::Hair);
    engine::Service<SharedState>().currentStep = MakeOverStep::Hair;
    StartCurrentStep();
}

void MakeOverController::StartSelectClothes() {
    engine::Service<SharedState>().currentStep = MakeOverStep::Clothes;
    StartCurrentStep();
    // Comes after the opening, which runs PreviewJewlery and with it sets the close camera; framed
    // any earlier, the clothes would lose their own camera position.
    Frame(MakeOverStep::Clothes);
}

void MakeOverController::StartSelectMakeup() {
    engine::Service<SharedState>().currentStep = MakeOverStep::Makeup;
    StartCurrentStep();
    Frame(MakeOverStep::Makeup);
}

void MakeOverController::StartSelectJewlery() {
    Frame(MakeOverStep::Jewlery);
    engine::Service<SharedState>().currentStep = MakeOverStep::Jewlery;
    StartCurrentStep();
    client->ShowJewels(true);
}

void MakeOverController::StartCurrentStep() {
    if (isAvatarMakeover) {
        UI_MakeOver::OpenAvatar(currentStep(), this);
    } else {
        UI_MakeOver::Open(currentStep());
    }
}

// The trigger is set at once and the next step is delayed, so she has one second to pose before
// the clothes are listed.
void MakeOverController::SelectHairConfirm() {
    RoutineHelper::For(this).DelayedCall(
        kPauseBetweenSteps, [this] { StartSelectClothes(); }, true);
    ClientAnimator().SetTrigger("SelectHair");
}

void MakeOverController::SelectClothesConfirm() {
    RoutineHelper::For(this).DelayedCall(
        kPauseBetweenSteps, [this] { StartSelectMakeup(); }, true);
    ClientAnimator().SetTrigger("SelectClothes");
}

void MakeOverController::SelectMakeupConfirm() {
    RoutineHelper::For(this).DelayedCall(kPauseBetweenSteps, [this] { StartSelectJewlery(); });
    ClientAnimator().SetTrigger("SelectMakeup");
}

void MakeOverController::SelectHair(const std::string& hairName, bool animate) {
    Frame(MakeOverStep::Hair);
    const MeshAssets::MakeOverHair hair = MeshAssets::GetMakeOverHair(hairName);
    MakeOverClient::Wear(client->hairMeshes, hair.mrName, hair.material);
    // Goes by the same mesh name as the hair, so that the tiara's offset fits the hair now
    // showing.
    client->SeatTiaraOn(hair.mrName);
    if (animate) PlayRandomAnim();
    Remember(&PlayerData::AvatarSettings::hair, hairName);
}

void MakeOverController::SelectClothes(const std::string& clothesName, bool animate) {
    // A tab of the avatar's form opens the clothes without StartSelectClothes, so their camera has
    // to be set here too.
    Frame(MakeOverStep::Clothes);
    const MeshAssets::MakeOverClothes clothes = MeshAssets::GetMakeOverClothes(clothesName);
    MakeOverClient::Wear(client->topClothesMeshes, clothes.topMrName, clothes.topMaterial);
    MakeOverClient::Wear(client->bottomClothesMeshes, clothes.bottomMrName, clothes.bottomMaterial);
    if (animate) PlayRandomAnim();
    Remember(&PlayerData::AvatarSettings::clothes, clothesName);
}

void MakeOverController::SelectMakeup(const std::string& makeupName, bool animate) {
    Frame(MakeOverStep::Makeup);
    // An option may come without a material: her face then stays as it is, but the name is still
    // passed to Remember.
    const std::shared_ptr<engine::Material> makeupMat = MeshAssets::GetMakeOverMakeup(makeupName).makeupMat;
    if (makeupMat) client->WearMakeupColors(*makeupMat);
    if (animate) PlayRandomAnim();
    Remember(&PlayerData::AvatarSettings::makeup, makeupName);
    if (makeupMat) client->WearMakeupAmount(*makeupMat);
}

// Shows or hides the jewels without saving anything. Opening a level's or avatar's step calls it,
// so jewels tried on at the last step vanish when another tab opens.
void MakeOverController::PreviewJewlery(bool showPreview) {
    Frame(MakeOverStep::Jewlery);
    client->ShowJewels(showPreview);
}

void MakeOverController::SelectJewleryConfirm(bool didWatchRv) {
    PlayerData::AvatarSettings look = PlayerData::avatarSettingsGet();
    look.jewleryOn = didWatchRv;
    // Wearing follows the latest answer, but an unlock is not taken back: with jewleryUnlocked
    // true, an answer of false gives jewleryOn false and leaves jewleryUnlocked true.
    look.jewleryUnlocked |= didWatchRv;
    PlayerData::avatarSettingsSet(look);
    client->ShowJewels(didWatchRv);

    if (!isAvatarMakeover) {
        OnMakeoverCompleted();
    } else if (didWatchRv) {
        PlayRandomAnim();
    }
}

// Draws again while the number equals the last one; the initial -1 matches no draw, so the first
// is taken. With three triggers, 0 to 2 set one, while 3 sets none but is remembered too, so she
// doesn't keep still twice running.
void MakeOverController::PlayRandomAnim() {
    constexpr int kPoseCount = std::size(kPoseTriggers);
    int draw = lastRandomAnim;
    while (draw == lastRandomAnim) draw = engine::random::Integer(0, kPoseCount + 1);
    lastRandomAnim = draw;
    if (draw < kPoseCount) ClientAnimator().SetTrigger(kPoseTriggers[draw]);
}

void MakeOverController::OnMakeoverCompleted() {
    ClientAnimator().CrossFade("CameraPose_01_Editable", kPoseFade);
    RoutineHelper::For(this).DelayedCall(kPoseTime, [this] {
        if (isAvatarMakeover) return PhotographAvatar();

        SetMainPanelAlpha(1);
        CanvasController::Instance()->CloseOverlay(Overlays::MakeOver);
        GameManager::Instance()->PlayerWon();
    });
}

engine::Animator& MakeOverController::ClientAnimator() const {
    // The animator has to sit on the same object as the MakeOverClient.
    return *client->object().GetComponent<engine::Animator>();
}

void MakeOverController::SetMainPanelAlpha(float alpha) {
    CanvasController::Instance()->GetPanel<UI_Main>()->object().GetComponent<engine::CanvasGroup>()->SetAlpha(alpha);
}

}  // namespace game
