/*
 * Binds a shader to a set of property values that start out as the shader's defaults, and gives
 * objects materials of their own on demand.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/scene/object.h"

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
    // The defaults are in place by now, so the record need only name what differs.
    Data fields = record;
    fields.Remove("shader");
    ReadFields(fields);
}

const std::shared_ptr<Material>& OwnCopy(std::shared_ptr<Material>& material, std::weak_ptr<Material>& copy,
                                         const Object& owner) {
    if (!material) throw std::logic_error(owner.Path() + " has no material");
    // Clones only when the material is not the copy made earlier, so repeated calls return the
    // same one and a newly assigned material is cloned afresh.
    if (material != copy.lock()) copy = material = material->Clone();
    return material;
}

}  // namespace engine
