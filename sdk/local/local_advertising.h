#pragma once

#include <optional>

#include "sdk/advertising.h"

namespace sdk {

class RewardCard;

enum class AdsMode {
    Card,     ///< A rewarded view is a card that the player watches to its end, or closes.
    Reward,   ///< It ends by itself in the next frame, with the reward.
    Decline,  ///< The same without the reward.
    None,     ///< Online, with nothing ready.
    Offline,
};

/// Advertising without a network: interstitials continue at once, and banners take no space.
class LocalAdvertising : public Advertising, public engine::Tracked {
public:
    explicit LocalAdvertising(AdsMode mode);

    /// May change at any time, as a connection does.
    void SetMode(AdsMode mode) { this->mode = mode; }

    bool IsOnline() const override { return mode != AdsMode::Offline; }
    bool IsRewardedReady() const override { return mode != AdsMode::Offline && mode != AdsMode::None; }
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onDone) override;
    void ShowInterstitial(std::string_view placement, engine::Action next) override;
    void ShowBanners() override;
    bool HandleBackKey() override;

private:
    struct View {
        std::function<void(bool)> onDone;
        bool shouldReward;
        engine::Ref<RewardCard> card;  ///< The view lasts until this has gone.
    };

    void EndView();

    AdsMode mode;
    std::optional<View> view;
};

}  // namespace sdk
