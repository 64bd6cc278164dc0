#include "engine/gui/graphic.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("catchesPointer", &Graphic::catchesPointer);
    schema.Field("opaque", &Graphic::opaque);
    schema.Field("material", &Graphic::material);
}

const std::shared_ptr<Material>& Graphic::OwnMaterial() {
    if (!material) throw std::logic_error(object().Path() + " has no material");
    if (material != ownCopy.lock()) ownCopy = material = material->Clone();
    return material;
}

}  // namespace engine
