#pragma once

#include "engine/scene/component.h"

namespace game {

/// Fades its canvas group in while the brush is armed and the player leaves it alone.
class BrushHint final : public engine::Component {
private:
    void OnEnabled() override;
    void OnFrame() override;

    float patience = 0;  ///< Seconds until it shows.
};

}  // namespace game
