/*
 * Holds a compute buffer's floats in a shader storage buffer and reads them back by mapping it.
 */
#include "engine/render/gl/buffer_copy.h"

namespace engine::gl {
namespace {

GLsizeiptr BytesOf(const ComputeBuffer& buffer) {
    return buffer.Count() * static_cast<GLsizeiptr>(sizeof(float));
}

}  // namespace

GLuint BufferCopy::IdOf(const ComputeBuffer& buffer) {
    const auto allocate = [&buffer](const BufferCopy& copy) {
        // Without data, glBufferData would leave the contents undefined.
        const std::vector<float> zeros(buffer.Count());
        glBindBuffer(GL_SHADER_STORAGE_BUFFER, copy.id);
        glBufferData(GL_SHADER_STORAGE_BUFFER, BytesOf(buffer), zeros.data(), GL_DYNAMIC_READ);
    };
    return buffer.Slot().Refreshed<BufferCopy>(allocate).id;
}

std::vector<float> BufferCopy::Read(const ComputeBuffer& buffer) {
    // Mapping a range of length zero is an error in OpenGL.
    if (buffer.Count() == 0) return {};
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, IdOf(buffer));
    const auto* mapped =
        static_cast<const float*>(glMapBufferRange(GL_SHADER_STORAGE_BUFFER, 0, BytesOf(buffer), GL_MAP_READ_BIT));
    // A failed mapping yields Count() zeros, so the result keeps its length.
    if (!mapped) return std::vector<float>(buffer.Count());
    // Copied before unmapping, which ends the pointer's validity.
    std::vector<float> numbers(mapped, mapped + buffer.Count());
    glUnmapBuffer(GL_SHADER_STORAGE_BUFFER);
    return numbers;
}

}  // namespace engine::gl
