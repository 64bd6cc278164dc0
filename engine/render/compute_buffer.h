#pragma once

#include <vector>

#include "engine/render/resource.h"

namespace engine {

/// Numbers on the device, for a compute kernel to fill. They start at zero.
class ComputeBuffer {
public:
    explicit ComputeBuffer(int count) : count(count) {}

    int Count() const { return count; }
    /// Waits for all kernels that write to it.
    std::vector<float> Read() const;
    DeviceSlot& Slot() const { return slot; }

private:
    int count;
    mutable DeviceSlot slot;
};

}  // namespace engine
