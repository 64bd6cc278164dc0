#pragma once

#include "engine/gui/graphic.h"

namespace game {

/// Draws nothing, but catches the pointer.
class NoImage : public engine::Graphic {
public:
    void BuildMesh(engine::GraphicMesh&) const override {}
};

}  // namespace game
