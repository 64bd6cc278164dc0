#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks the board's collider, for a ray to know it by.
class CuttingBoard : public engine::Component {};

}  // namespace game
