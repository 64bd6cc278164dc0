#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks an object that the Slicer may cut, and says how.
class Sliceable : public engine::Component {
public:
    static void Describe(engine::Schema<Sliceable>& schema);

    bool IsSolid = true;                ///< The cut is closed with a cap.
    bool ReverseWireTriangles = false;  ///< What is not solid gets an inside.
    bool UseGravity = false;
    bool ShareVertices = false;
    bool SmoothVertices = false;
};

}  // namespace game
