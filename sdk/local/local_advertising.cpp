/*
 * Plays the part of an advertising service that has at most one rewarded view pending.
 * ShowRewarded stores the view and raises the pause, and EndView looks at it in each Interface
 * phase until it may end.
 */
#include "sdk/local/local_advertising.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/scene/phase.h"
#include "sdk/local/reward_card.h"

namespace sdk {

LocalAdvertising::LocalAdvertising(AdsMode mode) : mode(mode) {
    engine::OnPhase(engine::Phase::Interface).Subscribe(this, &LocalAdvertising::EndView);
}

void LocalAdvertising::ShowRewarded(std::string_view placement, std::function<void(bool)> onDone) {
    // A request that comes while a view is pending is declined at once, without a pause.
    if (view || !IsRewardedReady()) {
        if (onDone) onDone(false);
        return;
    }
    engine::log::Info("Rewarded view at {}", placement);
    engine::Ref<RewardCard> card;
    if (mode == AdsMode::Card) {
        card = Card::Open("Reward").As<RewardCard>();
        card->onWatched.Subscribe(this, [this] { view->shouldReward = true; });
    }
    view = {std::move(onDone), mode == AdsMode::Reward, card};
    onPauseGame.Raise(true);
}

void LocalAdvertising::ShowInterstitial(std::string_view placement, engine::Action next) {
    engine::log::Info("Interstitial at {}", placement);
    if (next) next();
}

void LocalAdvertising::ShowBanners() {
    engine::log::Info("Banners shown");
}

// A card reads the key itself.
bool LocalAdvertising::HandleBackKey() {
    return view || engine::Service<engine::InputQueue>().IsReserved();
}

void LocalAdvertising::EndView() {
    // Without a card the view ends here at the next Interface phase; with one, it waits until the
    // card has been destroyed.
    if (!view || view->card) return;
    // The view is cleared before the callbacks run, so onDone can already ask for the next one.
    const View ended = *std::exchange(view, std::nullopt);
    onPauseGame.Raise(false);
    if (ended.onDone) ended.onDone(ended.shouldReward);
}

}  // namespace sdk
