/*
 * Sets the texture of the raw picture on its own object each time the campaign is about to show,
 * preferring a test picture in development builds.
 */
#include "sdk/native_campaign_player.h"

#include "engine/device/platform.h"
#include "engine/gui/raw_picture.h"
#include "sdk/sdk.h"

namespace sdk {

void NativeCampaignPlayer::OnCreated() {
    Campaign().onWillShow.Subscribe(this, [this] { Play(); });
}

void NativeCampaignPlayer::Play() const {
    const bool isTest = testPicture && engine::platform::IsDevelopmentBuild();
    object().GetComponent<engine::RawPicture>()->SetTexture(isTest ? testPicture : Campaign().Picture());
}

}  // namespace sdk
