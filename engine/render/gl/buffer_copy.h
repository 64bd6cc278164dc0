#pragma once

#include "engine/render/compute_buffer.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

/// A compute buffer on the device.
class BufferCopy : public DeviceCopy {
public:
    /// Made at first use.
    static GLuint IdOf(const ComputeBuffer& buffer);
    static std::vector<float> Read(const ComputeBuffer& buffer);

private:
    Name id{Name::Kind::Buffer};
};

}  // namespace engine::gl
