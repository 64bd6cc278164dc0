#pragma once

#include <memory>
#include <string_view>

#include "engine/base/event.h"

namespace engine {
class Texture;
}

namespace sdk {

/// A campaign that is shown inside a view of the game's own interface.
class NativeCampaign {
public:
    virtual ~NativeCampaign() = default;

    /// Whether it is shown.
    virtual bool Show(std::string_view placement) = 0;
    /// Whether there was one to hide.
    virtual bool Hide() = 0;
    /// What a NativeCampaignPlayer shows.
    virtual std::shared_ptr<engine::Texture> Picture() const = 0;

    /// The view should appear.
    engine::Event<> onWillShow;
    /// The view should go.
    engine::Event<> onWillHide;
};

}  // namespace sdk
