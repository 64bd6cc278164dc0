#include "ui/screens/level_end/ui_game_over.h"

#include "beauty/peel_mask/peel_mask_client.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "core/framework/utilities/list_extension.h"
#include "core/framework/utilities/transform_extensions.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "core/game/settings/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/gui/raw_picture.h"
#include "engine/particles/particle_graphic.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/time.h"
#include "level/camera/camera_position_controller.h"
#include "level/client/makeup_application.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/screens/photo/ui_photo_filter.h"

namespace game {
namespace {

constexpr int kPhotoSize = 1024;
/// Seconds for which the offer is not yet reported as seen.
constexpr float kInterstitialWait = 5;

bool IsSponsorLevel() {
    return GameManager::CurrentLevel()->levelType == LevelType::Sponsor;
}

/// The last of the client's parts that has "head" in its name.
engine::Ref<engine::Object> ClientHead() {
    const engine::Ref<MakeupApplication> face = GameManager::CurrentLevel()->face;
    if (!face) return nullptr;

    engine::Ref<engine::Object> head;
    for (const engine::Ref<engine::Object>& part : TransformExtensions::GetAllChildren(face->object(), true)) {
        std::string name = part->Name();
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (name.find("head") != std::string::npos) head = part;
    }
    return head;
}

bool IsPeelMaskLevel() {
    return GameManager::CurrentLevel()->levelType == LevelType::PeelingMask;
}

}  // namespace

void UI_GameOver::Describe(engine::Schema<UI_GameOver>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("bg", &UI_GameOver::bg);
    schema.Field("bgSponsor", &UI_GameOver::bgSponsor);
    schema.Field("winPivot", &UI_GameOver::winPivot);
    schema.Field("losePivot", &UI_GameOver::losePivot);
    schema.Field("x2MoneyRVBtn", &UI_GameOver::x2MoneyRVBtn);
    schema.Field("x2MoneyNoThx", &UI_GameOver::x2MoneyNoThx);
    schema.Field("nextBtnNoRvs", &UI_GameOver::nextBtnNoRvs);
    schema.Field("regularLayout", &UI_GameOver::regularLayout);
    schema.Field("photo", &UI_GameOver::photo);
    schema.Field("clientPortrait", &UI_GameOver::clientPortrait);
    schema.Field("clientFlavourText", &UI_GameOver::clientFlavourText);
    schema.Field("standardfollowerCounter", &UI_GameOver::standardfollowerCounter);
    schema.Field("standardlikeCounter", &UI_GameOver::standardlikeCounter);
    schema.Field("standardcurrencyCounter", &UI_GameOver::standardcurrencyCounter);
    schema.Field("regularCoinPFX", &UI_GameOver::regularCoinPFX);
    schema.Field("regularClienComment", &UI_GameOver::regularClienComment);
    schema.Field("sponorLayout", &UI_GameOver::sponorLayout);
    schema.Field("sponsorPhoto", &UI_GameOver::sponsorPhoto);
    schema.Field("clientSponsorPortrait", &UI_GameOver::clientSponsorPortrait);
    schema.Field("sponsorFlavourText", &UI_GameOver::sponsorFlavourText);
    schema.Field("sponsorfollowerCounter", &UI_GameOver::sponsorfollowerCounter);
    schema.Field("sponsorlikeCounter", &UI_GameOver::sponsorlikeCounter);
    schema.Field("sponsorcurrencyCounter", &UI_GameOver::sponsorcurrencyCounter);
    schema.Field("sponsorCoinPFX", &UI_GameOver::sponsorCoinPFX);
    schema.Operation("ClickedNextLevel", &UI_GameOver::ClickedNextLevel);
    schema.Operation("ClickedSponsorCollect", &UI_GameOver::ClickedSponsorCollect);
    schema.Operation("ClickedRetry", &UI_GameOver::ClickedRetry);
    schema.Operation("ClickedRV", &UI_GameOver::ClickedRV);
    schema.Operation("SoundSFXClaimButton", &UI_GameOver::SoundSFXClaimButton);
    schema.Operation("SoundSFXPop", &UI_GameOver::SoundSFXPop);
    schema.Operation("TryRankUp", &UI_GameOver::TryRankUp);
}

void UI_GameOver::OnElementShown() {
    speedupScale = LevelAssets::CurrentFunnel().overallSpeedup;
    if (anim) anim->SetFloat("speed", speedupScale);
    isTakingScreenshot = isWaitingForInterstitial = true;
    hasTrackedImpression = isOfferOver = isApplyingFilter = false;
    x2MoneyRVBtn->object().SetActive(true);
    ShowParticles(true);  // A showing hidden under the photo overlay may not have had them back.
    StartRoutine(EnableUI());
}

void UI_GameOver::OnFrame() {
    if (!isTakingScreenshot && !isApplyingFilter && !isOfferOver) UpdateBtnStates();
}

void UI_GameOver::OnDisabled() {
    audioCount.StopSound();
    photo->SetTexture(nullptr);
    sponsorPhoto->SetTexture(nullptr);
    rt = photoFilterResultRT = nullptr;
}

engine::Routine UI_GameOver::EnableUI() {
    const bool didWin = GameState::didWinLevel();
    GameManager::Instance()->ssCam->SetEnabled(false);
    for (const auto& part : {bg, winPivot, losePivot}) part->SetActive(false);
    bgSponsor->SetActive(IsSponsorLevel());
    PrepareRewards();
    co_await engine::Seconds(didWin ? GameSettings::InGame().delayBeforeWinUI : GameSettings::InGame().delayBeforeUI);

    UI_Popup::OnElementShown();
    bg->SetActive(true);
    (didWin ? winPivot : losePivot)->SetActive(true);
    counting = StartRoutine(CountUpRewards());
    if (IsPeelMaskLevel()) {
        ShowPeelMaskPhoto();
    } else {
        co_await TakeScreenShot();
    }
    ShowClient();
    PlayerData::SetHasShownUnlockScreen(GameManager::CurrentLevel()->isUnlockIngredientLevel);
    co_await engine::Seconds(kInterstitialWait);

    if (sdk::Remote().GetInt("vip_inter", 1) == 1 || GameManager::CurrentLevel()->levelType == LevelType::Regular) {
        engine::log::Error("ShowInter:: UI_GameOver: Show Interstitial -> post_level");
    }
    isWaitingForInterstitial = false;
}

// The camera's two jumps are hidden by the flash with which the popup opens.
engine::Routine UI_GameOver::TakeScreenShot() {
    ShowPhotos(false);
    SoundManager::PlaySound(SoundNames::Win);
    CameraPositionController::SetCameraPosition(CameraPositions::LevelComplete, 0, true);
    co_await engine::FrameEnd();

    RenderPhoto();
    co_await engine::FrameEnd();

    CameraPositionController::SetCameraPosition(CameraPositions::AddIngredients, 0, true);
    isTakingScreenshot = false;
    if (sdk::CanShowRewarded()) {
        co_await DressUpPhoto();
    } else {
        ShowPhotos(true);
    }
}

void UI_GameOver::ShowPeelMaskPhoto() {
    const Level& level = *GameManager::CurrentLevel();
    const PeelMaskClient& client = *level.peelingMaskController->Influencer()->GetComponent<PeelMaskClient>();
    isTakingScreenshot = false;
    photo->SetTexture(level.isRevengeLevel ? client.endScreenshotRevenge : client.endScreenshot);
    photo->object().SetActive(true);
}

void UI_GameOver::RenderPhoto() {
    const bool isMakeOver = GameManager::CurrentLevel()->levelType == LevelType::MakeOver;
    const CameraPositions pose = isMakeOver ? CameraPositions::MakeOverCloseSS : CameraPositions::ApplyMakeupSS;
    const engine::Transform& place = CameraPositionController::Instance()->PoseOf(pose).transform();

    engine::Camera& camera = *GameManager::Instance()->ssCam;
    camera.layers = engine::LayerMask::Of({"Face", "Background", "FaceCollider"});
    camera.transform().SetPositionAndRotation(place.Position(), place.Rotation());
    camera.target = rt = std::make_shared<engine::RenderTexture>(engine::IVec2(kPhotoSize));
    camera.Render();
    camera.target = nullptr;
}

engine::Routine UI_GameOver::DressUpPhoto() {
    isApplyingFilter = true;
    ShowPhotos(false);
    ShowParticles(false);
    co_await engine::FrameEnd();

    engine::time::SetScale(0);
    const auto onComplete = [self = engine::Ref(this)](UI_PhotoFilter::Photo result) {
        self->photoFilterResultRT = std::move(result);
        self->ShowParticles(true);
        engine::time::SetScale(1);
        self->ShowPhotos(true);
        self->isApplyingFilter = false;
    };
    UI_PhotoFilter::Open(std::exchange(rt, nullptr), ClientHead(), onComplete, false, false, false);
    while (isApplyingFilter) co_await engine::NextFrame();
}

void UI_GameOver::ShowParticles(bool show) {
    for (const auto& particles :
         object().GetComponentsInChildren<engine::ParticleGraphic>(engine::Search::IncludeInactive))
        particles->SetEnabled(show);
}

void UI_GameOver::ShowPhotos(bool show) {
    for (const auto& picture : {photo, sponsorPhoto}) {
        picture->SetTexture(photoFilterResultRT ? photoFilterResultRT : rt);
        picture->object().SetActive(show);
    }
}

void UI_GameOver::ShowClient() {
    const Level& level = *GameManager::CurrentLevel();
    const Level::ClientRequest& request = level.clientRequestInfo;
    clientPortrait->SetSprite(IsPeelMaskLevel() ? request.clientAvatarPeelMaskAfter : request.clientAvatar);
    clientSponsorPortrait->SetSprite(request.clientAvatar);
    clientFlavourText->SetText(level.isRevengeLevel ? request.clientFlavourText
                                                    : ListExtension::PickRandom(regularClienComment));
    sponsorFlavourText->SetText(request.clientFlavourText);

    const bool isSponsor = IsSponsorLevel();
    regularLayout->SetActive(!isSponsor);
    sponorLayout->SetActive(isSponsor);
    UpdateBtnStates();
}

void UI_GameOver::ClickedNextLevel() {
    Leave("new", [] { GameManager::Instance()->NextLevel(); });
}

void UI_GameOver::ClickedRetry() {
    Leave("replay", [] { GameManager::Instance()->RetryLevel(); });
}

void UI_GameOver::Leave(std::string missionStartedType, engine::Action next) {
    audioCount.StopSound();
    GameManager::SetMissionStartedType(missionStartedType);
    SoundManager::PlaySound(SoundNames::Pop);
    if (missionStartedType == "new") GameManager::Instance()->ssCam->SetEnabled(false);
    Close(std::move(next));
}

void UI_GameOver::Close(engine::Action onComplete) {
    StopAllRoutines();
    audioCount.StopSound();
    isOfferOver = true;
    PayFollowers();
    PayLikes();
    PayCoins();
    UI_Popup::Close(std::move(onComplete));
}

void UI_GameOver::ResumeAnimations() {
    if (anim) anim->SetEnabled(true);
}

void UI_GameOver::SoundSFXClaimButton() {
    SoundManager::PlaySound(SoundNames::Claim_x2);
}

void UI_GameOver::SoundSFXPop() {
    SoundManager::PlaySound(SoundNames::pop_upNew);
}

}  // namespace game
