// Pouring the mix into the container, and keeping the product.

#include "level/level.h"

#include "core/framework/routines/routine_helper.h"
#include "core/framework/utilities/ray_cast_util.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "engine/device/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/camera/camera_position_controller.h"
#include "level/container/ingredient_container.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/widgets/next_btn_controller.h"
#include "ui/screens/ingame/ui_ingame.h"
#include "ui/screens/ingame/ui_progress_dots.h"
#include "ui/screens/pickers/ui_bonus_level_select.h"

namespace game {
namespace {

using engine::Vec3;

// Seconds, before MoveBowlToContainer and MoveContainerToFace divide it by camTransitionSpeedup.
constexpr float kTravelTime = 2;       ///< Of the bowl to the container, and of the container to the client.
// At a speedup of 1 a container takes 4 s to fill, at 2 it takes 2 s.
constexpr float kFillRate = 0.25f;     ///< Containers per second.
constexpr float kBowlFollowRate = 25;  ///< Of the way to its target, per second.
constexpr float kSidewaysReach = 1;
// Shorter pushes count as a finger held still and give no haptics.
constexpr float kSmallestPush = 0.001f;

// Covers a share of the remaining way that grows with the frame time: a frame of 0.02 s covers 25
// * 0.02 = 0.5 of it, one of 0.04 s all of it.
void Follow(engine::Transform& bowl, const Vec3& target) {
    bowl.SetPosition(engine::Lerp(bowl.Position(), target, kBowlFollowRate * engine::time::FrameTime()));
}

/// From the pour point to a bowl at `offset` from the container's place, in the plane that the bowl moves in.
float PourDistance(const IngredientContainer& container, const Vec3& offset) {
    return engine::Distance(container.pourPos, {offset.x, container.moveAxis == MoveAxis::Y ? offset.y : offset.z});
}

// Works on its own copy of the list and returns it, so nothing is stored until the caller passes
// the result to a setter.
template <class List>
List With(List list, std::vector<PlayerData::UserMadeMakeUp> List::*products, PlayerData::UserMadeMakeUp product) {
    (list.*products).push_back(std::move(product));
    return list;
}

/// A level makes one lipstick: playing it again replaces that.
PlayerData::UserMadeLipstickList LipsticksWithout(int levelID) {
    PlayerData::UserMadeLipstickList list = PlayerData::lispStickListGet();
    // Takes out the first entry of this level; if there is none, the list comes back unchanged.
    const auto earlier = std::ranges::find(list.lipsticks, levelID, &PlayerData::UserMadeMakeUp::levelID);
    if (earlier != list.lipsticks.end()) list.lipsticks.erase(earlier);
    return list;
}

}  // namespace

void Level::CompletedPutIngredientInBowl() {
    SetLevelState(LevelState::Container);
    TryPlayerSelectsContainer();
}

// When the player chooses the container, the popup opens instead and GoToContainer is not called
// from here.
void Level::TryPlayerSelectsContainer() {
    if (!playerSelectsContainer) return GoToContainer();
    CanvasController::Instance()->GetPopup<UI_BonusLevelSelect>()->SelectContainer();
}

void Level::GoToContainer() {
    // FinishGroup may have paused the game on its way here. Pouring starts only when this has
    // ended the pause and the bowl has also arrived, whichever comes later.
    RoutineHelper::For(this).DelayedCall(kTravelTime, [] { SetIsGamePaused(false); });
    CameraPositionController::SetCameraPosition(CameraPositions::Container);
    MoveBowlToContainer(kTravelTime);
}

// Once lockToPourPos is set, frames without a touch go to PushBowl too, so the pouring goes on by
// itself after the finger is lifted.
void Level::PouringInput() {
    if (!movedBowlToContainer) return;
    if (LevelAssets::useFasterFlow()) lockToPourPos = true;

    Vec3 hit;
    const bool hits = PlaneRaycast(hit, 0);
    if (engine::input::PointerWentDown()) {
        clickedContainer = true;
        // The press only records where the finger is. The drag is measured from here, so the bowl
        // doesn't jump to the finger.
        if (hits) lastContainerInputPos = hit;
    } else if (lockToPourPos || (clickedContainer && engine::input::PointerIsHeld())) {
        if (hits) PushBowl(hit);
    } else {
        LetBowlRest();
    }
}

bool Level::PlaneRaycast(Vec3& p, float planeDepth) const {
    if (!RayCastUtil::ZPlaneRaycast(PointerRay(), p, planeDepth)) return false;
    // The ray meets an upright plane; for a container that works in depth, the height of the hit
    // becomes z. A hit at (0.2, 0.5) turns into (0.2, 0, 0.5).
    if (container->moveAxis == MoveAxis::Z) p = {p.x, 0, p.y};
    return true;
}

// Moves the bowl by the finger's change since the last hit, then pours if it is near enough to the
// pour point.
void Level::PushBowl(const Vec3& hit) {
    // Movement in depth counts double: 0.1 up the screen asks for 0.2 along z. The 0 drops the
    // axis that isn't used.
    const Vec3 gain = container->moveAxis == MoveAxis::Y ? Vec3(1, 1, 0) : Vec3(1, 0, 2);
    // The exchange stores the new hit while handing out the old one, so each piece of the drag is
    // counted once.
    const Vec3 push = (hit - std::exchange(lastContainerInputPos, hit)) * gain;
    if (lockToPourPos || engine::Length(push) > kSmallestPush) {
        StartBowlPourHaptic();
    } else {
        StopBowlPourHaptic();
    }

    const Vec3 offset = bowl->transform().Position() - ContainerPlace();
    // A locked bowl heads for the container's place itself and ignores the finger.
    Vec3 wanted = lockToPourPos ? Vec3() : offset + push;
    wanted.x = engine::Clamp(wanted.x, -kSidewaysReach, kSidewaysReach);
    Follow(bowl->transform(), ContainerPlace() + wanted);

    // Uses the offset from before this frame's move.
    if (PourDistance(*container, offset) < bowl->pourMaxDistance) Pour();
    // Has to be tested before the clamp, which brings the value back to 1. Each later pour goes
    // above 1 again and repeats the call, and NextBtnContainerFull then returns at once because
    // the button is showing.
    if (fillOverToContainerProgress > 1) NextBtnContainerFull();
    fillOverToContainerProgress = engine::Clamp01(fillOverToContainerProgress);
    container->FillOverMaterial(bowl->pourRenderer->SharedMaterial(), fillOverToContainerProgress);
    bowl->SetFillContainerProgress(fillOverToContainerProgress);
}

// Without a touch the bowl is drawn back inside the container's limits; if it is already inside,
// its target is its own position and it stays.
void Level::LetBowlRest() {
    StopBowlPourHaptic();
    Vec3 offset = bowl->transform().Position() - ContainerPlace();
    offset.x = engine::Clamp(offset.x, container->xMoveLimits.x, container->xMoveLimits.y);
    offset.z = engine::Clamp(offset.z, container->zMoveLimits.x, container->zMoveLimits.y);
    Follow(bowl->transform(), ContainerPlace() + offset);
    clickedContainer = false;
    audioPourIntoApplicationContainer.StopSound();
}

void Level::Pour() {
    const float speedup = LevelAssets::CurrentFunnel().pourBowlToContainerSpeedup;
    fillOverToContainerProgress += engine::time::FrameTime() * kFillRate * speedup;
    // The first pour locks the bowl in place. The exchange tells whether it was already locked, so
    // the tutorial is closed on the locking pour and not on each frame.
    if (std::exchange(lockToPourPos, true)) UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);
    if (!audioPourIntoApplicationContainer) {
        audioPourIntoApplicationContainer = SoundManager::PlayLooping(SoundNames::SlimePourLong);
    }
}

void Level::NextBtnContainerFull() {
    if (NextBtnController::instance()->GetActivity()) return;

    // Nothing is saved until the player clicks. The sound is stopped in here because a locked bowl
    // no longer gets to LetBowlRest.
    OfferNext([this] {
        engine::log::Info("CompleteIngredientAndLerpItBackToStartPos");
        sdk::Ads().ShowInterstitial("BowlFilled");
        audioPourIntoApplicationContainer.StopSound();
        UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);
        FillContainerComplete(false);
        SaveMakeUp(containerName, bowl->ResultColor(), bowl->ResultGlitters());
        // With ApplyMakeUpOnGameOver the product stays put for ShowSavedProduct.
        if (!LevelAssets::CurrentFunnel().ApplyMakeUpOnGameOver) MoveContainerToFace(kTravelTime);
    });
}

// skipApplyMakeupManual forces the automatic make-up even if the funnel offers the player's own
// brush.
void Level::FillContainerComplete(bool skipApplyMakeupManual) {
    // The groups count from 0, so their number is the index of the container's step: 3 for groups
    // 0 to 2.
    UI_Ingame::ProgressDots().OnCompletedIngredientGroup(static_cast<int>(ingredientGroupSettings.size()));
    StopBowlPourHaptic();
    bowl->FinishFillOver();
    if (LevelAssets::CurrentFunnel().ApplyMakeUpOnGameOver && !skipApplyMakeupManual) {
        ShowSavedProduct();
    } else {
        SetLevelState(LevelState::ApplyMakeup);
        CameraPositionController::SetCameraPosition(CameraPositions::ApplyMakeup);
    }
    StartCrowd();
}

// Finishes the level without a full container or a click on Next.
void Level::DebugSkipLevel() {
    UI_Ingame::SetTutorialMode(UI_Ingame::TutorialMode::None);
    FillContainerComplete(false);
    const ColorStyles::IngredientTextures* result = currentIngredientGroupSetting().resultTexture();
    // Without a result texture the bowl's colour is saved, and the glitter is false.
    SaveMakeUp(containerName, result ? result->diffuse : bowl->ResultColor(), result && result->glitter);
    if (!LevelAssets::CurrentFunnel().ApplyMakeUpOnGameOver) MoveContainerToFace(kTravelTime);
}

// Lipsticks replace the earlier one from the same level, while the other kinds are appended:
// playing an eye shadow level twice leaves two entries. None saves nothing. The parameter
// useGlitter hides the level's field of that name.
void Level::SaveMakeUp(const std::string& cName, const engine::Color& makeUpCol, bool useGlitter) const {
    using Data = PlayerData;
    // The level index is read at this moment, so the save has to happen while the played level is
    // still the selected one.
    const Data::UserMadeMakeUp product{cName, makeUpCol, useGlitter, Data::SelectedLevelIdx()};
    switch (makeupApplicationType) {
        case MakeupApplicationType::Eyes:
            return Data::eyeShadowListSet(
                With(Data::eyeShadowListGet(), &Data::UserMadeEyeShadowList::eyeshadows, product));
        case MakeupApplicationType::Lips:
            return Data::lispStickListSet(
                With(LipsticksWithout(product.levelID), &Data::UserMadeLipstickList::lipsticks, product));
        case MakeupApplicationType::Cheeks:
            return Data::blushListSet(With(Data::blushListGet(), &Data::UserMadeBlushList::blushes, product));
        case MakeupApplicationType::Face:
            return Data::faceMaskListSet(With(Data::faceMaskListGet(), &Data::UserMadeFaceList::faceMasks, product));
        case MakeupApplicationType::None: return;
    }
}

}  // namespace game
