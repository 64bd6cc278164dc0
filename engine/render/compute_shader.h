#pragma once

#include <map>

#include "engine/render/shader.h"

namespace engine {

class ComputeBuffer;

/// One program of a compute shader, with what it reads and writes.
struct ComputeKernel {
    std::string name;
    std::shared_ptr<Shader> program;
    Properties textures;
    std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers;
};

/// Kernels that run on the graphics device, outside any drawing. See docs/rendering.md.
class ComputeShader : public Asset {
public:
    /// Shaders/Compute/NAME.comp.
    static std::shared_ptr<ComputeShader> Import(const std::string& name);

    /// Its place in the file. Throws when there is none of that name.
    int FindKernel(std::string_view name) const;

    // Values are the same for all kernels; textures and buffers are each kernel's own.
    void SetFloat(std::string_view name, float value) { values.SetFloat(name, value); }
    void SetVector(std::string_view name, const Vec4& value) { values.SetVector(name, value); }
    /// One that the kernel writes must be a half-float render texture.
    void SetTexture(int kernel, std::string_view name, std::shared_ptr<Texture> texture);
    void SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer);

    /// Runs that many groups of threads. Whatever comes afterwards sees the results.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ = 1) const;

private:
    std::string file;
    std::vector<ComputeKernel> kernels;
    Properties values;
};

}  // namespace engine
