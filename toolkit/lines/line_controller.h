#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// One freehand line. It shows only once it is finished, and then not for long.
class LineController : public engine::Component {
public:
    void AddPoint(const engine::Vec3& p);
    void FinishLine();

    std::vector<engine::Vec3> GetWorldPositions() const;
    /// Where the finger was at each point, in screen heights from the middle of the screen.
    const std::vector<engine::Vec2>& GetViewportPositions() const { return viewPortCoords; }

private:
    void OnCreated() override;

    engine::Ref<engine::LineRenderer> lr;
    std::vector<engine::Vec2> viewPortCoords;
};

}  // namespace game
