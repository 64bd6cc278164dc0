#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows a piece that has been dropped in the bowl: it scatters, rides on the mix, and dissolves as that is mixed.
class FloatingPiece : public engine::Component {
public:
    static void Describe(engine::Schema<FloatingPiece>& schema);

private:
    void OnStart() override;
    void OnLateFrame() override;

    engine::Ref<engine::Object> model;
    engine::Vec3 toss;       ///< Added to its velocity, in its own axes.
    float scatter = 0;       ///< At most this much more, in any level direction.
    float floatSeconds = 0;  ///< It merges with the mix in this time; at 0, only when that is mixed.

    engine::Vec3 fullScale;
    float age = 0;
    float secondsAfloat = 0;
};

}  // namespace game
