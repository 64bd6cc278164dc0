#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// Poses a sheet of jelly by its lattice of bones: peels it from the top down, and lets it swing and ripple. The sheet
/// faces -z and is about 2 units high. Animations key `peel`, `drag` and `ripple`.
class JellyMask : public engine::Component {
public:
    static void Describe(engine::Schema<JellyMask>& schema);

    bool IsAtRest() const { return isAtRest; }

    float peel = 0;     ///< 1 when the last of it lets go.
    engine::Vec2 drag;  ///< How hard it is being pulled along, -1 to 1 each way.
    float ripple = 0;   ///< The height of the waves that run out from its middle.

private:
    static constexpr int kFrameOrder = -10;  ///< Before whatever follows its vertices.

    /// Follows a target, overshoots it and swings out.
    struct Spring {
        void Step(float target, float seconds);
        bool IsStill() const;

        float value = 0;
        float speed = 0;
    };

    void OnCreated() override;
    void OnLateFrame() override;
    int FrameOrder() const override { return kFrameOrder; }

    void PlaceBones() const;
    /// The height down to which it has come away, at one x.
    float FoldHeight(float x) const;
    /// The depth of the sheet at rest, at a height of one column.
    float RestDepth(int column, float y) const;
    engine::Vec3 Peeled(int bone) const;
    engine::Vec3 Wobble(const engine::Vec3& restPoint) const;
    engine::Quat Facing(const std::vector<engine::Vec3>& points, int bone) const;

    engine::Ref<engine::SkinnedMeshRenderer> sheet;
    int columns = 2;                   ///< The bones run row by row from the top left.
    float foldAngle = 155;             ///< Degrees by which the flap turns over.
    float tipCurl = 75;                ///< Degrees by which its end curls back.
    engine::Ref<engine::Object> fold;  ///< Optional: kept at the middle of the line along which it lets go.

    std::vector<engine::Vec3> rest;
    Spring swing;  ///< Of the loose flap.
    Spring lagX;
    Spring lagY;
    float lastPeel = 0;
    float clock = 0;
    bool isAtRest = false;
};

}  // namespace game
