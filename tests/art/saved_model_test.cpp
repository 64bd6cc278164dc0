// What the baker writes is what the engine reads, although the file between them has other axes.

#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/mesh/shapes.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/world_test.h"

namespace art {
namespace {

class SavedModel : public WorldTest {
protected:
    // Goes through a real file in the resource folder, so that saving and loading are tested
    // together.
    Ref<Object> SaveAndLoad(const Model& model) {
        SaveModel(Output(folder + "/resources/things"), "thing", model);
        return Spawn(R"({"extends": "things/thing"})");
    }
};

Mesh Lopsided() {
    // Off centre, with three different radii and a turn, so that a swapped or mirrored axis can't
    // go unnoticed.
    return Ball({1, 2, 3}, {1, 0.5f, 2}, 6).Move(TurnZ(20));
}

TEST_F(SavedModel, KeepsPivotsAxesAndVertices) {
    Node lid{.name = "Lid", .parent = "Box", .pivot = {0, 1, 2}, .rotation = FromEuler({10, 20, 30})};
    lid.mesh = Lopsided().Paint([](const Vertex& v) { return Vec3(v.uv, 0.5f); });
    // Colour and light derive from the UVs, so a vertex that gets another one's data shows up.
    for (Vertex& vertex : lid.mesh.vertices) vertex.light = vertex.uv * 0.5f;
    Model model;
    // The parent is moved and turned as well, since a child of an unmoved parent would pass even
    // if its place were never made relative.
    model.Add(Node{.name = "Box", .pivot = {4, 5, 6}, .rotation = FromEuler({0, 50, 0})});
    model.Add(lid);

    const Ref<Object> loaded = SaveAndLoad(model)->FindDescendant("Lid");
    // A node's pivot and rotation are given in the model's space, not its parent's, so they must
    // come back as world values.
    EXPECT_TRUE(IsNear(loaded->transform().Position(), lid.pivot));
    EXPECT_TRUE(IsNear(loaded->transform().Forward(), lid.rotation * kForward));

    const Geometry& geometry = loaded->GetComponent<Renderer>()->GetMesh()->GetGeometry();
    ASSERT_EQ(geometry.positions.size(), lid.mesh.vertices.size());
    for (std::size_t i = 0; i < geometry.positions.size(); ++i) {
        const Vertex& made = lid.mesh.vertices[i];
        // Mesh vertices are made in the model's space but stored relative to the pivot, so the
        // loaded ones are taken back to the world first.
        EXPECT_TRUE(IsNear(TransformPoint(loaded->transform().LocalToWorld(), geometry.positions[i]), made.position));
        EXPECT_TRUE(IsNear(lid.rotation * geometry.normals[i], made.normal));
        EXPECT_TRUE(IsNear(Vec3(geometry.colors[i]), made.color));
        EXPECT_TRUE(IsNear(Vec4(geometry.uvs[i], geometry.light[i]), Vec4(made.uv, made.light)));
    }
    const auto corner = [&](int k) { return geometry.positions[geometry.indices[k]]; };
    // Changing the handedness of the axes flips the winding, so the first triangle must still face
    // the way its normal points.
    EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), geometry.normals[geometry.indices[0]]), 0);
}

TEST_F(SavedModel, BonesAndBlendShapesMoveItAsTheyDoAtBakeTime) {
    Node skin{.name = "Skin", .mesh = Lopsided()};
    for (Vertex& vertex : skin.mesh.vertices) {
        vertex.bones = {0, 1, 0, 0};
        // The weights add up to 1 and shift from one bone to the other with uv.y, so the joint
        // bends gradually.
        vertex.weights = {vertex.uv.y, 1 - vertex.uv.y, 0, 0};
    }
    skin.blendShapes = {{"Smile", skin.mesh.Moved(At({0, 0, 1}, 1.5f))}};
    const Vec3 elbow(1, 1, 2);
    Model model{.bones = {"Shoulder", "Elbow"}};
    model.Add("Shoulder", {}, {0, 3, -1});
    model.Add("Elbow", {}, elbow, "Shoulder");
    model.Add(skin);

    const Ref<Object> loaded = SaveAndLoad(model);
    const Ref<SkinnedMeshRenderer> renderer = loaded->GetComponentInChildren<SkinnedMeshRenderer>();
    renderer->SetBlendShapeWeight("Smile", 0.5f);
    // The bones have no rotation of their own, so a local turn of 40 degrees about x is the same
    // turn that Pose makes about the elbow below.
    loaded->FindDescendant("Elbow")->transform().RotateLocal({40, 0, 0});
    // The blend comes before the pose: the shape belongs to the unbent mesh, and the bones then
    // carry the result.
    const Mesh& expected = model.Blend("Smile", 0.5f).Pose("Elbow", About(elbow, TurnX(40))).Find("Skin").mesh;

    const std::vector<Vec3>& positions = renderer->Pose().positions;
    ASSERT_EQ(positions.size(), expected.vertices.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_TRUE(IsNear(positions[i], expected.vertices[i].position, 1e-3f));
}

}  // namespace
}  // namespace art
