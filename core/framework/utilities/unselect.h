#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks an object as generated rather than authored.
class Unselect : public engine::Component {};

}  // namespace game
