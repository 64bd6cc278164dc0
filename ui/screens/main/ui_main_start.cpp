/*
 * Decides what happens when the player presses start on the main screen, and which rewarded offer
 * belongs to the current level. ClickedStartLevel sends a level either straight into play, through
 * a rewarded ad, or, when the device is offline, past the level to the next one. The offers come
 * from StartOffer, which both the ad and the impression tracking use, so the two name a level
 * type's placement and award alike. The counters in PlayerData number the offers and are raised
 * here when a level is skipped.
 */
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/level_progress.h"
#include "core/game/player/player_data.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/screens/main/ui_main.h"

namespace game {
namespace {

using AwardType = GameManager::AwardType;

// The counter is zero-based while the award name and amount count from one: a counter of 4 gives a
// name ending in 5 and an amount of 5.
RewardedOffer NumberedOffer(std::string placement, AwardType awardType, int counter) {
    return {.placement = std::move(placement),
            .awardType = awardType,
            .awardName = fmt::format("{}{}", engine::EnumName(awardType), counter + 1),
            .amount = counter + 1};
}

// Pairs a level type with its placement, its award and its own counter. `vipClient` matters for a
// peeling mask only, where it changes the placement but keeps the award and counter. Types without
// a case fall back to the bonus offer, so callers have to decide first whether the level makes an
// offer at all.
RewardedOffer StartOffer(LevelType type, bool vipClient) {
    switch (type) {
        case LevelType::Sponsor:
            return NumberedOffer("start_sponsorLevel", AwardType::sponsoredLevel, PlayerData::VipLevelIdx());
        case LevelType::MakeOver:
            return NumberedOffer("start_makeoverLevel", AwardType::makeoverLevel, PlayerData::MakeOverLevelIdx());
        case LevelType::Shopping:
            return NumberedOffer("start_shoppingLevel", AwardType::shoppingLevel, PlayerData::ShoppingLevelIdx());
        case LevelType::CustomerService:
            return NumberedOffer("start_customerServiceLevel", AwardType::customerServiceLevel,
                                 PlayerData::CustomerServiceLevelIdx());
        case LevelType::PeelingMask:
            return NumberedOffer(vipClient ? "start_vipClientLevel" : "start_peelingMaskLevel", AwardType::peelingMask,
                                 PlayerData::PeelingMaskLevelIdx());
        case LevelType::ApplyMakeUp:
            return NumberedOffer("start_applyMakeupLevel", AwardType::applyMakeup, PlayerData::ApplyMakeupLevelIdx());
        default: return NumberedOffer("start_bonusLevel", AwardType::bonusLevel, PlayerData::BonusLevelIdx());
    }
}

/// The offer that the level's card is reported to make, if any.
std::optional<RewardedOffer> OfferOnCard(const Level& level) {
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    const LevelType type = level.levelType;
    if (type == LevelType::Bonus || type == LevelType::Sponsor || type == LevelType::MakeOver)
        return StartOffer(type, false);
    // Tested after the three types above, which keep their own offer even with a VIP client. Any
    // other type with a VIP client reports the peeling mask offer, whatever the funnel's flags
    // say.
    if (level.vipClient) return StartOffer(LevelType::PeelingMask, true);

    const bool isRewarded = (type == LevelType::PeelingMask && (funnel.peelMaskIsRV || funnel.revengePeelIsRv)) ||
                            (type == LevelType::ApplyMakeUp && funnel.ApplyMakeUPRVLevel);
    return isRewarded ? std::optional(StartOffer(type, false)) : std::nullopt;
}

// Raises the counter that the skipped level belongs to. With a bonus counter of 2, a skip stores
// 3, and the next bonus offer is numbered 4 instead of 3. Types without a case count as regular
// levels.
void CountAsSkipped(LevelType type) {
    switch (type) {
        case LevelType::Bonus: return PlayerData::SetBonusLevelIdx(PlayerData::BonusLevelIdx() + 1);
        case LevelType::Sponsor: return PlayerData::SetVipLevelIdx(PlayerData::VipLevelIdx() + 1);
        case LevelType::MakeOver: return PlayerData::SetMakeOverLevelIdx(PlayerData::MakeOverLevelIdx() + 1);
        default: return PlayerData::SetRegularLevelIdx(PlayerData::RegularLevelIdx() + 1);
    }
}

}  // namespace

void UI_Main::ClickedStartLevel() {
    const LevelType type = GameManager::CurrentLevel()->levelType;
    const bool isRewarded = type == LevelType::MakeOver || type == LevelType::Bonus ||
                            (type == LevelType::ApplyMakeUp && LevelAssets::CurrentFunnel().ApplyMakeUPRVLevel);
    // Being offline skips the level rather than blocking the player on an ad that can't be shown.
    if (isRewarded) return sdk::Ads().IsOnline() ? StartSponsorLevel() : SkipSponsor();

    clickedStart = true;
    SoundManager::PlaySound(SoundNames::Pop);
    CloseAndStartLevel();
}

void UI_Main::StartSponsorLevel() {
    clickedStart = true;
    // A device can be online without an ad being ready. The popup then opens and this screen stays
    // open beneath the attempt, with no level started.
    if (!sdk::Ads().IsRewardedReady()) return CanvasController::Instance()->Open(Popups::NoInternet);

    const Level& level = *GameManager::CurrentLevel();
    // The level is started from the callback alone, so handing the offer over does not yet close
    // the screen.
    StartOffer(level.levelType, level.vipClient).Take(this, [this] {
        SoundManager::PlaySound(SoundNames::Bleep);
        CloseAndStartLevel();
        GameState::SetIsPlaying(true);
    });
}

void UI_Main::CloseAndStartLevel() {
    // The start is passed to Close as a callback, not called here. It captures nothing, so it does
    // not depend on this screen still existing.
    Close([] { GameManager::Instance()->StartLevel(); });
}

void UI_Main::SkipSponsor() {
    // Must come before the next level is selected, while the current level is still the skipped
    // one; otherwise the wrong type's counter could be raised.
    CountAsSkipped(GameManager::CurrentLevel()->levelType);
    level_progress::SelectNextLevel();

    engine::log::Error("UI_Main: Skip - Loading next level");
    GameManager::Instance()->LoadLevel();
    PlayerData::SetHasShownUnlockScreen(false);
    Close([] { CanvasController::Instance()->Open(Panels::Main); });
}

void UI_Main::StartLevelRVTracking() {
    const Level& level = *GameManager::CurrentLevel();
    // Set even if the card makes no offer, so it tells that this method ran, not that an
    // impression was reported. It is not tested here: a second call reports again.
    hasTrackedRVImpression = true;
    isBonusLevel = level.levelType == LevelType::Bonus;
    isSponsorLevel = level.levelType == LevelType::Sponsor;
    if (const std::optional<RewardedOffer> offer = OfferOnCard(level)) offer->ReportImpression();
}

}  // namespace game
