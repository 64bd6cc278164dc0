#pragma once

#include "engine/scene/component.h"

namespace game {

/// Gives the particles of its object the colour of the ingredient that it is part of, or else of the mix.
class MixTint : public engine::Component {
public:
    static void Describe(engine::Schema<MixTint>& schema);

private:
    void OnEnabled() override { Tint(); }
    void OnFrame() override { Tint(); }

    void Tint() const;

    float paleness = 0;  ///< The share of white.
};

}  // namespace game
