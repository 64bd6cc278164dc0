/*
 * Applies one data field to a draw state, chosen by its key, and returns false for a key that is
 * not its own.
 */
#include "engine/render/draw_state.h"

#include "engine/data/codec.h"

namespace engine {

bool DrawState::Read(const Data& field) {
    const std::string& key = field.Key();
    if (key == "blend") {
        blend = ReadValue<Blend>(field);
        // Fields take effect in the order read: "blend" Alpha sets depthWrite false and
        // Pass::Transparent, so a "pass" or "depthWrite" read earlier is overwritten.
        depthWrite = blend == Blend::Opaque;
        pass = depthWrite ? Pass::Opaque : Pass::Transparent;
    } else if (key == "cull") {
        cull = ReadValue<Cull>(field);
    } else if (key == "pass") {
        pass = ReadValue<Pass>(field);
    } else if (key == "order") {
        order = field.AsInt();
    } else if (key == "depthTest") {
        depthTest = field.AsFlag();
    } else if (key == "depthWrite") {
        depthWrite = field.AsFlag();
    } else if (key == "stencil") {
        stencil = ReadValue<Stencil>(field);
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
