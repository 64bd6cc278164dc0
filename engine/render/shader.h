#pragma once

#include "engine/assets/asset.h"
#include "engine/render/properties.h"
#include "engine/render/resource.h"

namespace engine {

/// A GLSL program with its default properties, compiled when it is first drawn with. See docs/rendering.md.
class Shader : public Asset {
public:
    Shader(std::string file, std::string source, Properties defaults)
        : file(std::move(file)), source(std::move(source)), defaults(std::move(defaults)) {}
    /// Shaders/NAME.glsl.
    static std::shared_ptr<Shader> Import(const std::string& name);

    const std::string& File() const { return file; }
    /// Both stages, with what they include worked in.
    const std::string& Source() const { return source; }
    const Properties& Defaults() const { return defaults; }
    DeviceSlot& Slot() const { return slot; }

private:
    std::string file;
    std::string source;
    Properties defaults;
    mutable DeviceSlot slot;
};

}  // namespace engine
