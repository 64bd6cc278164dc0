#include "sdk/local/local_native_campaign.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "sdk/sdk.h"

namespace sdk {

// Every request raises the event, shown already or not: a view that was rebuilt meanwhile is waiting for it.
bool LocalNativeCampaign::Show(std::string_view placement) {
    if (!CanShowRewarded()) {
        Hide();
        return false;
    }
    engine::log::Info("Native campaign at {}", placement);
    isShown = true;
    onWillShow.Raise();
    return true;
}

bool LocalNativeCampaign::Hide() {
    if (!std::exchange(isShown, false)) return false;
    onWillHide.Raise();
    return true;
}

std::shared_ptr<engine::Texture> LocalNativeCampaign::Picture() const {
    return engine::resources::Load<engine::Texture>("menus/campaign");
}

}  // namespace sdk
