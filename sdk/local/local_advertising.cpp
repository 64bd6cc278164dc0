#include "sdk/local/local_advertising.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/phase.h"

namespace sdk {

LocalAdvertising::LocalAdvertising(AdsMode mode) : mode(mode) {
    engine::OnPhase(engine::Phase::Interface).Subscribe(this, &LocalAdvertising::EndView);
}

void LocalAdvertising::ShowRewarded(std::string_view placement, std::function<void(bool)> onDone) {
    if (view || !IsRewardedReady()) {
        if (onDone) onDone(false);
        return;
    }
    engine::log::Info("Rewarded view at {}", placement);
    view = {std::move(onDone), mode == AdsMode::Reward};
    onPauseGame.Raise(true);
}

void LocalAdvertising::ShowInterstitial(std::string_view placement, engine::Action next) {
    engine::log::Info("Interstitial at {}", placement);
    if (next) next();
}

void LocalAdvertising::ShowBanners() {
    engine::log::Info("Banners shown");
}

void LocalAdvertising::EndView() {
    if (!view) return;
    const View ended = *std::exchange(view, std::nullopt);
    onPauseGame.Raise(false);
    if (ended.onDone) ended.onDone(ended.shouldReward);
}

}  // namespace sdk
