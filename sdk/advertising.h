#pragma once

#include <functional>
#include <string_view>

#include "engine/base/event.h"

namespace sdk {

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual bool IsOnline() const = 0;
    virtual bool IsRewardedReady() const = 0;

    /// `onDone` always runs, after the pause has ended, and says whether to give the reward.
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool shouldReward)> onDone) = 0;
    /// `next` always runs: at once when nothing is shown.
    virtual void ShowInterstitial(std::string_view placement, engine::Action next = {}) = 0;
    virtual void ShowBanners() = 0;

    /// Offers a press of the back key to whatever the SDK is showing. True when that took it.
    virtual bool HandleBackKey() = 0;

    /// True when a full-screen advertisement starts, false when it ends.
    engine::Event<bool> onPauseGame;
};

}  // namespace sdk
