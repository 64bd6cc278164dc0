#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

class LineController;

/// Makes a line for each touch, on the plane that faces along its object's z axis.
class LinesController : public engine::Component {
public:
    static void Describe(engine::Schema<LinesController>& schema);

    /// The point under the finger, in its object's space; zero when the finger misses the plane.
    engine::Vec3 GetWorldPos() const;

    engine::Ref<LineController> lineTemplate;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Extend(const engine::Vec3& point);

    engine::Ref<LineController> currentLine;
    engine::Vec3 lastPos;
    engine::Ref<engine::Camera> cam;
};

}  // namespace game
