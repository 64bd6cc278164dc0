/*
 * Sends a texture through a compute kernel once, on creation, then reads the results back and logs
 * their rounded-up average. Without a shader or a texture it does nothing.
 */
#include "core/framework/splat/down_sample.h"

#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/render/compute_buffer.h"
#include "engine/render/compute_shader.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr int kGroups = 8;  ///< Each way. The kernel shares out a picture of any size among them.

}  // namespace

void DownSample::Describe(engine::Schema<DownSample>& schema) {
    schema.Field("cs", &DownSample::cs);
    schema.Field("source", &DownSample::source);
}

void DownSample::OnCreated() {
    if (!cs || !source) return;
    const int kernel = cs->FindKernel("CSMain");
    // One element per pixel: a 64 by 32 texture needs 2048.
    const auto buffer = std::make_shared<engine::ComputeBuffer>(source->Width() * source->Height());
    cs->SetTexture(kernel, "Input", source);
    cs->SetBuffer(kernel, "computeBuffer", buffer);
    cs->Dispatch(kernel, kGroups, kGroups);
    data = buffer->Read();

    engine::log::Error("Length {}", data.size());
    float sum = 0;
    for (const float value : data) {
        engine::log::Error("{}", value);
        // Rounding up makes any value above 0 and up to 1 count as a whole pixel: 0, 0.2, 0.9 and
        // 0 sum to 2, a share of 0.5.
        sum += std::ceil(value);
    }
    engine::log::Error("Result1: {}", sum / static_cast<float>(data.size()));
}

}  // namespace game
