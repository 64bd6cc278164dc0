/*
 * Turns a mesh into a collision shape, either one convex hull or a search tree over its triangles,
 * and finds the texture coordinate at a point on a triangle. Build makes the tree when it is first
 * needed and reuses it until OnFieldsChanged drops it. TextureCoordinate reads the same cached
 * triangles, so it needs a non-convex Build to have come before.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider_shape.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A search tree over a copy of the mesh, which may be rebuilt meanwhile.
struct MeshCollider::Triangles {
    explicit Triangles(const Geometry& geometry) {
        // A last group of fewer than three indices makes no triangle.
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return geometry.indices[i + k]; };
            soup.addTriangle(ToBullet(geometry.positions[corner(0)]), ToBullet(geometry.positions[corner(1)]),
                             ToBullet(geometry.positions[corner(2)]));
        }
        // One corner per index rather than per vertex, so triangle n has its corners at 3n, 3n + 1
        // and 3n + 2.
        for (const std::uint32_t vertex : geometry.indices) {
            corners.push_back({geometry.positions[vertex], geometry.uvs.empty() ? Vec2() : geometry.uvs[vertex]});
        }
        tree.emplace(&soup, /*useQuantizedAabbCompression=*/true);
    }

    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    std::vector<Corner> corners;
    btTriangleMesh soup;
    // Optional because it can be built only once the soup is full. It points into the soup, so it
    // is declared after it and destroyed before it.
    std::optional<btBvhTriangleMeshShape> tree;
};

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>();
    schema.Field("mesh", &MeshCollider::mesh);
    schema.Field("convex", &MeshCollider::convex);
}

std::shared_ptr<Mesh> MeshCollider::GetMesh() const {
    const Ref<Renderer> renderer = object().GetComponent<Renderer>();
    return mesh || !renderer ? mesh : renderer->GetMesh();
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    this->mesh = std::move(mesh);
    OnFieldsChanged();
}

void MeshCollider::SetConvex(bool convex) {
    this->convex = convex;
    OnFieldsChanged();
}

void MeshCollider::OnFieldsChanged() {
    Collider::OnFieldsChanged();
    triangles = nullptr;
}

Vec2 MeshCollider::TextureCoordinate(int triangle, const Vec3& point) const {
    const Triangles::Corner* corner = &triangles->corners.at(static_cast<std::size_t>(triangle) * 3);
    const Vec3 local = transform().ToLocal(point);

    // Each corner weighs as much as the area that the point spans with the other two.
    Vec2 sum;
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        // This is twice the area, but the factor cancels in the division. A point on corner 0
        // gives the other two no area and so gets exactly corner 0's coordinate.
        const float area = Length(Cross(corner[(i + 1) % 3].position - local, corner[(i + 2) % 3].position - local));
        sum += corner[i].uv * area;
        total += area;
    }
    // A triangle without area has no weights to divide by, so its first corner stands for all of
    // it.
    return total > 0 ? sum / total : corner->uv;
}

void MeshCollider::Build(ColliderShape& shape, const Vec3& scale) {
    const std::shared_ptr<Mesh> source = GetMesh();
    if (!source || source->GetGeometry().indices.empty()) return;

    if (convex) {
        std::vector<Vec3> points = source->GetGeometry().positions;
        for (Vec3& point : points) point *= scale;
        return shape.AddHull(points);
    }
    if (!triangles) triangles = std::make_shared<Triangles>(source->GetGeometry());
    // The scaled shape only points to the tree. Its deleter holds a share of the triangles, so a
    // shape still in use outlives a change of mesh.
    const auto keepingTriangles = [kept = triangles](btCollisionShape* scaled) { delete scaled; };
    shape.Add({new btScaledBvhTriangleMeshShape(&*triangles->tree, ToBullet(scale)), keepingTriangles}, {});
}

}  // namespace engine
