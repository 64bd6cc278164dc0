#pragma once

#include "engine/render/shader.h"

namespace engine {

class Object;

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

/// What a component that draws with `material` hands out as its own: a copy of the shared material, made the first time
/// and kept in `material`, with `copy` to know it by. Throws, naming `owner`, when there is no material.
const std::shared_ptr<Material>& OwnCopy(std::shared_ptr<Material>& material, std::weak_ptr<Material>& copy,
                                         const Object& owner);

}  // namespace engine
