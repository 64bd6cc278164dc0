#pragma once

#include "sdk/native_campaign.h"

namespace sdk {

/// A campaign that is there whenever the device is online and has advertisements ready.
class LocalNativeCampaign : public NativeCampaign {
public:
    bool Show(std::string_view placement) override;
    bool Hide() override;
    std::shared_ptr<engine::Texture> Picture() const override;

private:
    bool isShown = false;
};

}  // namespace sdk
