#pragma once

#include "engine/base/service.h"
#include "sdk/advertising.h"
#include "sdk/analytics.h"
#include "sdk/native_campaign.h"
#include "sdk/pages.h"
#include "sdk/remote_config.h"

/// The publisher's services, as the game reaches them. The host provides them; see sdk/local/.
namespace sdk {

inline Advertising& Ads() {
    return engine::Service<Advertising>();
}
inline Analytics& Reports() {
    return engine::Service<Analytics>();
}
inline RemoteConfig& Remote() {
    return engine::Service<RemoteConfig>();
}
inline NativeCampaign& Campaign() {
    return engine::Service<NativeCampaign>();
}
inline Pages& PublisherPages() {
    return engine::Service<Pages>();
}

/// What most rewarded offers ask before they let themselves be taken.
inline bool CanShowRewarded() {
    return Ads().IsOnline() && Ads().IsRewardedReady();
}

}  // namespace sdk
