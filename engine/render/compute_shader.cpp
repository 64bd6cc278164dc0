/*
 * Loads a compute file, splits it into kernels and runs them by index. Import makes one program
 * per kernel; FindKernel gives the index that SetTexture, SetBuffer and Dispatch take. Values are
 * kept once for the whole shader and go to the device along with the chosen kernel.
 */
#include "engine/render/compute_shader.h"

#include <algorithm>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/service.h"
#include "engine/render/device.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Shaders/Compute/";
constexpr std::string_view kExtension = ".comp";
// The leading line break makes it match only at the start of a line.
constexpr std::string_view kKernelLine = "\n#kernel ";

/// Each is the text above the first "#kernel NAME" line, followed by its own section.
std::vector<ComputeKernel> SplitIntoKernels(const std::string& text, const std::string& file) {
    // "A\n#kernel Fill\nB" gives one kernel "Fill" with the source "A\nB". Without any kernel line
    // the list stays empty.
    std::vector<ComputeKernel> kernels;
    std::size_t start = text.find(kKernelLine);
    const std::string shared = text.substr(0, start);
    while (start != text.npos) {
        const std::size_t nameStart = start + kKernelLine.size();
        // A name that ends the file has no line break after it, and its section is empty.
        const std::size_t body = std::min(text.find('\n', nameStart), text.size());
        // The search starts on the line break that ends the name, as the next kernel line may
        // begin with that very one.
        start = text.find(kKernelLine, body);
        const std::string name = text.substr(nameStart, body - nameStart);
        // After the last kernel `start` is npos, and substr then stops at the end of the text.
        const std::string source = shared + text.substr(body, start - body);
        std::string label = file;
        label += ", kernel ";
        label += name;
        kernels.push_back({name, std::make_shared<Shader>(std::move(label), source, Properties())});
    }
    return kernels;
}

}  // namespace

std::shared_ptr<ComputeShader> ComputeShader::Import(const std::string& name) {
    const std::string path = std::string(kFolder) + name;
    const std::optional<std::string> text = resources::ReadFile(path, kExtension);
    if (!text) return nullptr;
    auto shader = std::make_shared<ComputeShader>();
    shader->file = path + std::string(kExtension);
    shader->kernels = SplitIntoKernels(*text, shader->file);
    return shader;
}

int ComputeShader::FindKernel(std::string_view name) const {
    // Of two kernels with one name, the first is found.
    const auto found = std::ranges::find(kernels, name, &ComputeKernel::name);
    if (found == kernels.end()) throw DataError(file + ": there is no kernel '" + std::string(name) + "'");
    return static_cast<int>(found - kernels.begin());
}

void ComputeShader::SetTexture(int kernel, std::string_view name, std::shared_ptr<Texture> texture) {
    kernels.at(kernel).textures.SetTexture(name, std::move(texture));
}

void ComputeShader::SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer) {
    kernels.at(kernel).buffers[name] = std::move(buffer);
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) const {
    // Without a device nothing runs, and the index is not checked either.
    if (RenderDevice* device = FindService<RenderDevice>()) {
        device->Dispatch(kernels.at(kernel), values, {groupsX, groupsY, groupsZ});
    }
}

}  // namespace engine
