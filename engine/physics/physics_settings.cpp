/*
 * Describes the layer exceptions to the schema and decides from them whether two layers collide.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/describe.h"

namespace engine {

void PhysicsSettings::Exception::Describe(Schema<Exception>& schema) {
    schema.Field("layers", &Exception::layers);
    schema.Field("passThrough", &Exception::passThrough);
}

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("exceptions", &PhysicsSettings::exceptions);
}

bool PhysicsSettings::Collide(int layer, int otherLayer) const {
    // Tried both ways round: an exception of layer 3 through layer 5 also lets 5 through 3, while
    // 3 still collides with 3.
    return std::ranges::none_of(exceptions, [=](const Exception& exception) {
        return (exception.layers.Contains(layer) && exception.passThrough.Contains(otherLayer)) ||
               (exception.layers.Contains(otherLayer) && exception.passThrough.Contains(layer));
    });
}

}  // namespace engine
