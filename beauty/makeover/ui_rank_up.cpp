/*
 * Runs the rank-up screen: a scrolling ladder with one row per rank, and two ways out. Showing it
 * fills the rows and rests the ladder one row before the new rank; FocusOnRankUp then glides to
 * the new one, and OnFrame brings the ladder back whenever it is left elsewhere. focusedRow is the
 * goal that all of these share. Collecting closes the screen and takes the offer, which leads
 * through the rewards and the avatar's makeover to the main panel, while skipping goes straight
 * there.
 */
#include "beauty/makeover/ui_rank_up.h"

#include "beauty/makeover/make_over_controller.h"
#include "beauty/makeover/rank_up_element.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/layout/layout.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene/time.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

constexpr float kFocusTime = 0.5f;
constexpr float kRestBeforeGlide = 0.8f;  ///< Seconds that a ladder left off its rank waits before it glides back.
constexpr float kGlideTime = 0.4f;
// On a ladder with 400 units of travel this is 0.8 units.
constexpr float kOnRow = 0.002f;  ///< Of the ladder's travel.

float HeightOf(const engine::Object& object) {
    return object.GetComponent<engine::RectTransform>()->Height();
}

void OpenMain() {
    CanvasController::Instance()->Open(Panels::Main);
}

// Adds to the current totals, so every call pays again. The amounts are those of the rank held at
// the time of the call.
void GrantRewards() {
    const MeshAssets::PlayerRank& rank = MeshAssets::Instance().GetPlayerRank();
    PlayerData::SetFollowerCount(PlayerData::FollowerCount() + rank.followerReward);
    PlayerData::SetLikesCount(PlayerData::LikesCount() + rank.likeReward);
    PlayerData::SetCurrency(PlayerData::Currency() + rank.currencyReward);
}

void MakeOverAvatar() {
    const engine::Ref<engine::Object> holder =
        engine::Object::Create("AvatarMakeover", GameManager::CurrentLevel()->object());
    GameManager::SetIsAvatarMakeOver(true);
    GameManager::Instance()->OptionalMissionStarted(PlayerData::PlayerRankIdx(), "RankUpMakeover");
    // The callback holds its own copy of the reference, because this function has returned long
    // before the makeover ends.
    holder->AddComponent<MakeOverController>()->StartAvatarMakeover([holder] {
        GameManager::Instance()->OptionalMissionCompleted();
        engine::Destroy(holder);
        OpenMain();
        // Cleared last, so the flag is still true while Main is being opened.
        GameManager::SetIsAvatarMakeOver(false);
    });
}

}  // namespace

void UI_RankUp::Describe(engine::Schema<UI_RankUp>& schema) {
    schema.Base<UI_Overlay>();
    schema.Field("scroll", &UI_RankUp::scroll);
    schema.Field("rankUpWindow", &UI_RankUp::rankUpWindow);
    schema.Operation("ClickedCollect", &UI_RankUp::ClickedCollect);
    schema.Operation("ClickedSkip", &UI_RankUp::ClickedSkip);
    schema.Operation("GiveEXP", &UI_RankUp::GiveEXP);
}

RewardedOffer UI_RankUp::Offer() {
    return {.placement = "rank_up",
            .awardType = GameManager::AwardType::makeover,
            .awardName = "makeover",
            .amount = MeshAssets::Instance().GetPlayerRank().currencyReward};
}

void UI_RankUp::OnCreated() {
    UI_Overlay::OnCreated();
    engine::Object& row = *rankUpWindow->object().Parent();
    // Counts the rows already made, so that rankWindows ends with one for each rank and shares its
    // index with PlayerRanks.
    while (rankWindows.size() < MeshAssets::Instance().PlayerRanks().size()) {
        rankWindows.push_back(engine::Instantiate(row, row.Parent())->GetComponentInChildren<RankUp_Element>());
    }
    // The pattern stands for no rank, so it is hidden once the copies have been taken from it.
    row.SetActive(false);
}

// It has no opening to wait for: its animator starts by itself.
void UI_RankUp::OnElementShown() {
    // Asked once, so that all rows are set up with the same answer.
    const bool canRv = sdk::CanShowRewarded();
    for (int i = 0; i < std::ssize(rankWindows); ++i) {
        rankWindows[i]->Setup(MeshAssets::Instance().PlayerRanks()[i], i, canRv);
    }
    // For rank index 3 the ladder opens on row 2, and FocusOnRankUp moves it to row 3. Index 0
    // gives row -1, which PositionOfRow clamps to the top of a ladder that can scroll.
    focusedRow = PlayerData::PlayerRankIdx() - 1;
    restingSeconds = 0;
    isGliding = false;  // Closing stopped any glide.
    scroll->SetNormalizedPosition(PositionOfRow(focusedRow));

    engine::Data parameters = engine::Data::Record();
    parameters.Set("adReady", sdk::Ads().IsRewardedReady() ? 1 : 0);
    sdk::Reports().LogEvent("rankUpCheck", parameters);
    SoundManager::PlaySound(SoundNames::Collect);
    SoundManager::PlaySound(SoundNames::rank_up_sequence);
}

float UI_RankUp::PositionOfRow(int row) const {
    // The heights below are read from the laid-out content, so the layout has to come first.
    engine::LayOut(scroll->Content()->object());
    const float travel = HeightOf(scroll->Content()->object()) - HeightOf(scroll->object());
    // A list that fits its view has nowhere to scroll, and dividing by its travel would give
    // nonsense.
    if (travel <= 0) return 0;
    // Position 1 is the top. With rows of 100, content of 1000 and a view of 600, travel is 400:
    // row 1 gives 1 - 100 / 400 = 0.75, and row 5 gives -0.25, clamped to 0.
    return engine::Clamp01(1 - HeightOf(rankWindows.at(0)->object()) * static_cast<float>(row) / travel);
}

void UI_RankUp::FocusOnRankUp() {
    focusedRow = PlayerData::PlayerRankIdx();
    StartRoutine(SetFocus(kFocusTime));
    engine::log::Error("!!!!!!!!!!!");
}

// A finger on the ladder wins: the glide gives way to it, and the rest starts again when it lets go.
engine::Routine UI_RankUp::SetFocus(float dur) {
    const float target = PositionOfRow(focusedRow);
    isGliding = true;
    for (float elapsed = 0; elapsed < dur && !scroll->IsMoving(); elapsed += engine::time::FrameTime()) {
        // Each frame closes a share of the gap that is left, not of the first gap. At 0.1 seconds
        // a frame and a duration of 0.4, the shares are 0, 0.25, 0.5 and 0.75, which leaves about
        // 9% of the way; OnFrame glides again if that is more than kOnRow.
        scroll->SetNormalizedPosition(engine::Lerp(scroll->NormalizedPosition(), target, elapsed / dur));
        co_await engine::NextFrame();
    }
    isGliding = false;
}

void UI_RankUp::OnFrame() {
    if (isGliding || scroll->IsMoving()) {
        restingSeconds = 0;
        return;
    }
    restingSeconds += engine::time::kRealFrameTime;
    if (restingSeconds < kRestBeforeGlide) return;
    // Starting over here spaces the checks 0.8 seconds apart, so a resting ladder is not laid out
    // anew on every frame.
    restingSeconds = 0;
    if (std::abs(scroll->NormalizedPosition() - PositionOfRow(focusedRow)) > kOnRow) StartRoutine(SetFocus(kGlideTime));
}

void UI_RankUp::ClickedCollect() {
    SoundManager::PlaySound(SoundNames::Pop);
    Close([this] {
        const auto onReward = [] {
            GrantRewards();
            MakeOverAvatar();
        };
        // onReward does not open Main, because the makeover does so when it ends; the other
        // callback has no makeover and opens it directly.
        Offer().Take(this, onReward, OpenMain);
    });
}

void UI_RankUp::ClickedSkip() {
    Close(OpenMain);
}

void UI_RankUp::GiveEXP() {
    constexpr int kGift = 1000;
    PlayerData::SetPlayerExperince(PlayerData::PlayerExperince() + kGift);
}

}  // namespace game
