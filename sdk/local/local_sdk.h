#pragma once

#include "sdk/local/local_advertising.h"
#include "sdk/local/local_remote_config.h"

namespace sdk {

struct LocalSdkDef {
    AdsMode ads = AdsMode::Card;
    LocalRemoteConfig::Values remoteValues;
};

/// Gives the world every service of sdk.h, none of which uses the network.
void ProvideLocalSdk(const LocalSdkDef& def);

// The providers themselves, for whoever plays the outside world.
LocalAdvertising& LocalAds();
LocalRemoteConfig& LocalRemote();

}  // namespace sdk
