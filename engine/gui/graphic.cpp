/*
 * Lists a graphic's fields for its schema and makes its own material on demand.
 */
#include "engine/gui/graphic.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("catchesPointer", &Graphic::catchesPointer);
    schema.Field("opaque", &Graphic::opaque);
    schema.Field("material", &Graphic::material);
}

// The weak ownCopy does not by itself keep the copy alive.
const std::shared_ptr<Material>& Graphic::OwnMaterial() {
    return OwnCopy(material, ownCopy, object());
}

}  // namespace engine
