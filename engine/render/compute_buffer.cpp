/*
 * Fetches a buffer's numbers through the device, or gives `count` zeros when there is none.
 */
#include "engine/render/compute_buffer.h"

#include "engine/base/service.h"
#include "engine/render/device.h"

namespace engine {

std::vector<float> ComputeBuffer::Read() const {
    RenderDevice* device = FindService<RenderDevice>();
    return device ? device->Read(*this) : std::vector<float>(count);
}

}  // namespace engine
