#pragma once

#include "engine/device/input.h"
#include "engine/gui/pointer.h"

namespace game {

/// A press in this frame that no button or screen has taken.
inline bool PointerWentDownOnTable() {
    return engine::input::PointerWentDown() && !engine::IsPointerOverInterface();
}

}  // namespace game
