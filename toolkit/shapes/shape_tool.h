#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class Material;
class MeshRenderer;
class PolygonCollider2D;
}  // namespace engine

namespace game {

/// Turns a box, a circle or a polygon with curved edges into a 2D collider, and into an outline on the child "Outline".
/// It builds them when it starts, unless it has already; after changing a field, call UpdateMesh.
class ShapeTool : public engine::Component {
public:
    enum class ShapeType { Box, Circle, Polygon };
    enum class MeshType { Simple, Advanced, AdvancedTight };
    enum class PointType { Corner, LinearBezier, MirrorBezier, BrokenBezier };
    using Points = std::vector<engine::Vec2>;
    using MaterialPtr = std::shared_ptr<engine::Material>;

    struct ShapePoint {
        static void Describe(engine::Schema<ShapePoint>& schema);

        /// Two offsets, towards the next point and the previous one, neither too short to have a direction.
        Points& handles();
        /// Zero for a corner.
        engine::Vec2 GetHandle(int handleIdx);

        engine::Vec2 position;
        PointType pointType = PointType::Corner;
        Points _handles;
    };

    static void Describe(engine::Schema<ShapeTool>& schema);

    void UpdateMesh();
    void OnValidateTest() { UpdateMesh(); }
    void SetTheme(engine::Color fillColor, engine::Color outlineColor, MaterialPtr fillMat, MaterialPtr outlineMat,
                  float thickness, bool lineOnlyOutline);
    void SetMaterials(MaterialPtr fillMaterial, int fillSortingOrder, MaterialPtr outlineMaterial,
                      int outlineSortingOrder);
    void SetMeshType(MeshType newMeshType) { meshType = newMeshType; }
    /// Only in play, which is while its object is active.
    void SetStencilID(int id);
    /// The one that suits the shape, once that is built.
    engine::Ref<engine::Collider2D> ShapeCollider() const;
    bool IsTemplate() const { return false; }

    Points GetShape();
    Points GetPolyShape(int resolution);
    /// The control points of the edge from point i to point u.
    Points GetBezierHandlesList(int i, int u);
    /// Both ends included, so at least two.
    static Points GetPointsForBezierLine(const Points& p, int resolution);
    static engine::Vec2 GetBezierPos(const Points* p, float t);
    /// A corner before point u; before point 0 means at the end.
    void InsertPoint(int u, engine::Vec2 position);

    ShapeType shapeType = ShapeType::Box;
    MeshType meshType = MeshType::Simple;
    std::vector<ShapePoint> points{{{0, -1}}, {{1, 0}}, {{-1, 0}}};
    int meshResolution = 5;  ///< Samples for each curved edge.
    int colliderResolution = 5;
    float circleRadius = 0;
    int circleSegments = 0;
    engine::Vec2 boxSize;
    engine::Vec2 pivot;  ///< The centre of a box or circle.

    engine::Color fillColor = engine::kWhite;
    engine::Color outlineColor = engine::kBlack;
    MaterialPtr fillMaterial;
    MaterialPtr outlineMaterial;
    float outlineThickness = 0.1f;
    bool lineOnlyOutline = false;  ///< A loose quad for each edge.

    // Nothing reads these.
    float bezierHandleStrength = 0;
    bool overrideColorUI = false;

private:
    void OnStart() override;

    void ValidateComponents();
    void ValidateOutline();
    void EnsureMeshesAreNotNull();
    void UpdateBoxMesh();
    void UpdateCircleMesh();
    void UpdatePolyMesh();

    // A renderer holds its own mesh: `mf` and `outlineMF` are the same renderers as `mr` and `outlineMR`, for the
    // mesh that they draw.
    engine::Ref<engine::MeshRenderer> mf;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::MeshRenderer> outlineMF;
    engine::Ref<engine::MeshRenderer> outlineMR;
    engine::Ref<engine::PolygonCollider2D> polyCollider;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::CircleCollider2D> circleCollider;
};

}  // namespace game
