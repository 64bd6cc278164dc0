/*
 * Registers the card components and provides a local implementation for each SDK service. LocalAds
 * and LocalRemote then reach two of those services by their concrete types, so ProvideLocalSdk has
 * to run before them.
 */
#include "sdk/local/local_sdk.h"

#include "engine/assets/type_registry.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_native_campaign.h"
#include "sdk/local/local_pages.h"
#include "sdk/local/reward_card.h"
#include "sdk/sdk.h"

namespace sdk {

void ProvideLocalSdk(const LocalSdkDef& def) {
    engine::Service<engine::TypeRegistry>().Add<Card, RewardCard>();
    engine::Provide<Advertising>(std::make_shared<LocalAdvertising>(def.ads));
    engine::Provide<Analytics>(std::make_shared<LocalAnalytics>());
    engine::Provide<NativeCampaign>(std::make_shared<LocalNativeCampaign>());
    engine::Provide<Pages>(std::make_shared<LocalPages>());
    engine::Provide<RemoteConfig>(std::make_shared<LocalRemoteConfig>(def.remoteValues));
}

LocalAdvertising& LocalAds() {
    // Casting the reference throws std::bad_cast when the service provided is of another class.
    return dynamic_cast<LocalAdvertising&>(Ads());
}
LocalRemoteConfig& LocalRemote() {
    return dynamic_cast<LocalRemoteConfig&>(Remote());
}

}  // namespace sdk
