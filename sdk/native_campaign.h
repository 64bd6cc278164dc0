#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace sdk {

/// A campaign that is shown inside a view of the game's own interface.
class NativeCampaign {
public:
    virtual ~NativeCampaign() = default;

    /// Whether it is shown.
    virtual bool Show(std::string_view placement) = 0;
    /// Whether there was one to hide.
    virtual bool Hide() = 0;

    /// The view should appear.
    engine::Event<> onWillShow;
    /// The view should go.
    engine::Event<> onWillHide;
};

}  // namespace sdk
