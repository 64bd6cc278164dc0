#include <algorithm>

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "engine/base/log.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/particles/particle_system.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/count_up.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/screens/level_end/ui_game_over.h"

namespace game {
namespace {

// Seconds.
constexpr float kFirstCountDelay = 0.6f;
constexpr float kCountTime = 0.7f;
constexpr float kRestAfterCoins = 0.5f;

constexpr int kCoinsPerFrame = 2;

struct LevelEndEvents {
    engine::Event<> onStartCountingXP;
};

/// A peel-mask level is reported with `peelMaskOffset`, which the impression and the click do not agree on.
RewardedOffer DoublingOffer(const Level& level, bool peelMaskOffset) {
    const bool addsOne =
        level.levelType == LevelType::Regular || (level.levelType == LevelType::PeelingMask && peelMaskOffset);
    return {.placement = "level_complete",
            .awardType = GameManager::AwardType::coins,
            .awardName = "coinsx2",
            .amount = level.clientRequestInfo.currencyRewardAmount,
            .addToLastMissionId = addsOne && !level.isUnlockIngredientLevel};
}

}  // namespace

engine::Event<>& UI_GameOver::OnStartCountingXP() {
    return engine::Service<LevelEndEvents>().onStartCountingXP;
}

void UI_GameOver::PrepareRewards() {
    const Level& level = *GameManager::CurrentLevel();
    const Level::ClientRequest& request = level.clientRequestInfo;
    const int fame = PlayerData::SelectedLevelIdx() / 2 + 2;
    unpaid =
        earned = {request.followerRewardAmount * fame, request.likesRewardAmount * fame, request.currencyRewardAmount};

    const bool isSponsor = level.levelType == LevelType::Sponsor;
    followerCounter = isSponsor ? sponsorfollowerCounter : standardfollowerCounter;
    likeCounter = isSponsor ? sponsorlikeCounter : standardlikeCounter;
    currencyCounter = isSponsor ? sponsorcurrencyCounter : standardcurrencyCounter;
    coins = isSponsor ? sponsorCoinPFX : regularCoinPFX;

    followerCounter->SetText("<sprite=0>+0");
    likeCounter->SetText("0");
    currencyCounter->SetText("$0");
}

void UI_GameOver::PayFollowers() {
    PlayerData::SetFollowerCount(PlayerData::FollowerCount() + std::exchange(unpaid.followers, 0));
}

void UI_GameOver::PayLikes() {
    PlayerData::SetLikesCount(PlayerData::LikesCount() + std::exchange(unpaid.likes, 0));
}

void UI_GameOver::PayCoins() {
    PlayerData::SetCurrency(PlayerData::Currency() + std::exchange(unpaid.coins, 0));
}

engine::Routine UI_GameOver::CountUpRewards() {
    co_await CountUpFollowers(kCountTime / speedupScale);
    co_await CountUpLikes(kCountTime / speedupScale);
    co_await CountUpCurrency(0, 1, false);
}

engine::Routine UI_GameOver::CountUpFollowers(float dur) {
    co_await engine::Seconds(kFirstCountDelay / speedupScale);
    PayFollowers();
    SoundManager::PlaySound(SoundNames::score_counter_loop);
    const std::string prefix = "<sprite=0>+";
    co_await CountUp(followerCounter, prefix, earned.followers, dur);
}

engine::Routine UI_GameOver::CountUpLikes(float dur) {
    PayLikes();
    SoundManager::PlaySound(SoundNames::score_counter_loop);
    const std::string prefix = "<sprite=1>+ ";
    co_await CountUp(likeCounter, prefix, earned.likes, dur);
}

engine::Routine UI_GameOver::CountUpCurrency(int startValue, int multiplier, bool isRVcounter) {
    audioCount = SoundManager::PlayLooping(SoundNames::ScoreCount);
    PayCoins();
    const int total = earned.coins * multiplier;
    for (int value = startValue; value < total;) {
        value = std::min(value + kCoinsPerFrame, total);
        currencyCounter->SetText(fmt::format("${}", value));
        coins->Emit(1);
        co_await engine::NextFrame();
    }
    audioCount.StopSound();
    SoundManager::PlaySound(SoundNames::Bleep);
    if (!isRVcounter) OnStartCountingXP().Raise();
}

void UI_GameOver::UpdateBtnStates() {
    const Level& level = *GameManager::CurrentLevel();
    const bool isAvailable = sdk::CanShowRewarded() && level.levelType != LevelType::Sponsor;
    if (!isAvailable) {
        hasTrackedImpression = false;
    } else if (!hasTrackedImpression && !isWaitingForInterstitial) {
        hasTrackedImpression = true;
        DoublingOffer(level, LevelAssets::CurrentFunnel().IsPeelMaskRewarded(level.isRevengeLevel)).ReportImpression();
        engine::log::Error("SingelImpression");
    }

    for (const auto& button : {x2MoneyRVBtn, x2MoneyNoThx}) {
        button->SetInteractable(isAvailable);
        button->object().SetActive(isAvailable);
    }
    nextBtnNoRvs->object().SetActive(!isAvailable);
}

void UI_GameOver::ClickedRV() {
    if (isOfferOver) return;
    for (const auto& button : {x2MoneyRVBtn, x2MoneyNoThx}) button->SetInteractable(false);
    DoublingOffer(*GameManager::CurrentLevel(), true).Take(this, [this] {
        if (std::exchange(isOfferOver, true)) return;
        unpaid.coins += earned.coins;
        StartRoutine(CountUpDoubling());
    });
}

engine::Routine UI_GameOver::CountUpDoubling() {
    while (counting) co_await engine::NextFrame();
    co_await CountUpCurrency(earned.coins, 2, true);
    co_await engine::Seconds(kRestAfterCoins);
    ClickedNextLevel();
}

}  // namespace game
