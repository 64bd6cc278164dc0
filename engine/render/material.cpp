#include "engine/render/material.h"

#include "engine/assets/describe.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader)
    : Properties(shader ? shader->Defaults() : Properties()), shader(std::move(shader)) {}

std::shared_ptr<Material> Material::WithShader(std::string_view shaderName) {
    return std::make_shared<Material>(resources::Load<Shader>(shaderName));
}

void Material::Read(const Data& record) {
    if (record["shader"].IsNull()) record.Fail("a material needs a 'shader'");
    shader = ReadValue<std::shared_ptr<Shader>>(record["shader"]);
    static_cast<Properties&>(*this) = shader->Defaults();
    Data fields = record;
    fields.Remove("shader");
    ReadFields(fields);
}

}  // namespace engine
