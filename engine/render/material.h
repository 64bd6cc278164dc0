#pragma once

#include "engine/render/shader.h"

namespace engine {

/// A shader with values for its properties, which start as the shader's defaults. Copy one with Clone.
class Material : public Asset, public Properties, public Counted<Material> {
public:
    /// Without a shader it draws nothing.
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Material> WithShader(std::string_view shaderName);

    /// {"shader": name} and the fields of Properties::ReadFields.
    void Read(const Data& record);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    const std::shared_ptr<Shader>& GetShader() const { return shader; }

private:
    std::shared_ptr<Shader> shader;
};

}  // namespace engine
