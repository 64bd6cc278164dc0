#pragma once

#include "engine/gui/graphic.h"

namespace engine {

/// Draws the particles of the system beside it as part of the interface, whose units its lengths are then in.
class ParticleGraphic final : public Graphic {
public:
    bool CatchesPointer() const override { return false; }
    void BuildMesh(GraphicMesh& mesh) const override;
};

}  // namespace engine
