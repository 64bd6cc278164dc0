/*
 * Registers the slicing options under their members' names; slicer.cpp reads them during the cut,
 * so later changes leave finished pieces alone.
 */
#include "level/stations/slicer/sliceable.h"

#include "engine/assets/describe.h"

namespace game {

void Sliceable::Describe(engine::Schema<Sliceable>& schema) {
    schema.Field("IsSolid", &Sliceable::IsSolid);
    schema.Field("ReverseWireTriangles", &Sliceable::ReverseWireTriangles);
    schema.Field("UseGravity", &Sliceable::UseGravity);
    schema.Field("ShareVertices", &Sliceable::ShareVertices);
    schema.Field("SmoothVertices", &Sliceable::SmoothVertices);
}

}  // namespace game
