#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Material;
class SceneTriangles;

/// Draws a line through its points while it is enabled. The texture's u runs from the first point to the last.
class LineRenderer final : public Component {
public:
    static void Describe(Schema<LineRenderer>& schema);

    std::vector<Vec3> points;
    bool useWorldSpace = false;  ///< Otherwise the points are in its object's space.
    float width = 0.1f;          ///< World units.
    Color color = kWhite;
    std::shared_ptr<Material> material;  ///< Without one, just the colour.

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(const Camera& camera, SceneTriangles& triangles);
};

}  // namespace engine
