#pragma once

#include <memory>

#include "engine/base/counted.h"

namespace engine {

/// What the graphics device has made of a texture, a mesh or a shader.
struct DeviceCopy {
    virtual ~DeviceCopy() = default;
};

/// Where something keeps its DeviceCopy. The device fills it when it first draws the thing.
struct DeviceSlot {
    /// The copy, after `refresh` has been called with it if it is new or stale.
    template <class Copy, class Refresh>
    Copy& Refreshed(Refresh refresh) {
        if (isStale) {
            // Out of the slot meanwhile, so that a failure leaves nothing half made.
            std::unique_ptr<DeviceCopy> fresh = copy ? std::move(copy) : std::make_unique<Copy>();
            refresh(static_cast<Copy&>(*fresh));
            copy = std::move(fresh);
            isStale = false;
        }
        return static_cast<Copy&>(*copy);
    }

    /// Deletes the copy, so that the next Refreshed makes it anew.
    void Release() {
        copy.reset();
        isStale = true;
    }

    std::unique_ptr<DeviceCopy> copy;
    bool isStale = true;  ///< The thing has changed since the copy was made.
};

}  // namespace engine
