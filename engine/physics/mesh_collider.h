#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

/// A mesh's triangles, or their convex hull, which is what a moving body needs. Without a mesh of its own it takes
/// that of its object's renderer.
class MeshCollider : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    std::shared_ptr<Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);
    bool IsConvex() const { return convex; }
    void SetConvex(bool convex);

    /// At a point of the world that lies on one of the mesh's triangles.
    Vec2 TextureCoordinate(int triangle, const Vec3& point) const;

    void OnFieldsChanged() override;

private:
    struct Triangles;

    void Build(ColliderShape& shape, const Vec3& scale) override;

    std::shared_ptr<Mesh> mesh;
    bool convex = false;
    std::shared_ptr<Triangles> triangles;  ///< Slow to make, so kept when only the scale changes.
};

}  // namespace engine
