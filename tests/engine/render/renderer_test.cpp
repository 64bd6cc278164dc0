/*
 * Checks renderers and what they hold: materials that are shared until a renderer asks for its
 * own, meshes that can drop their geometry and read it again, and skinned poses. Most scenes are
 * spawned from JSON, so the tests also cover how templates override a model and how wrong data is
 * reported. Nothing is drawn here; results are read from the objects, from a count of live
 * materials and from counters in the callbacks.
 */
#include "engine/render/renderer.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

using namespace engine;

namespace {

using RendererTest = WorldTest;

TEST_F(RendererTest, AMaterialIsCopiedOnceAndGoesWithItsRenderer) {
    const Ref<Object> original = Spawn(R"({"components": {"MeshRenderer": {"material": {"shader": "Toy"}}}})");
    const Ref<Renderer> other = original->GetComponent<Renderer>();
    const Ref<Renderer> renderer = Instantiate(*other);
    // Taken after Instantiate, so the difference below shows just what OwnMaterial creates.
    const int materialCount = Material::LiveCount();

    renderer->OwnMaterial()->SetFloat("_Gloss", 0.125f);
    // A name unknown to the shader is accepted, and this second call must return the copy made by
    // the first.
    renderer->OwnMaterial()->SetFloat("_NoShaderHasThis", 1);
    EXPECT_EQ(Material::LiveCount(), materialCount + 1);
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_Gloss"), 0.125f);
    EXPECT_NE(other->SharedMaterial()->GetFloat("_Gloss"), 0.125f);

    renderer->SetMaterial(other->SharedMaterial());
    // Once a shared material is set again, the next OwnMaterial must make a new copy. Handing out
    // the shared one would let changes reach the other renderer.
    EXPECT_NE(renderer->OwnMaterial(), other->SharedMaterial());
    Destroy(renderer->object());
    Step();
    EXPECT_EQ(Material::LiveCount(), materialCount);
}

TEST_F(RendererTest, ATemplateOverridesSingleValuesOfAModel) {
    const auto wallOf = [this](std::string_view json) {
        return Spawn(json)->FindDescendant("Wall")->GetComponent<Renderer>();
    };
    const Ref<Renderer> plain = wallOf(R"({"extends": "kitchen/room"})");
    const Ref<Renderer> red = wallOf(R"({"extends": "kitchen/room", "children": {
        "Wall": {"components": {"MeshRenderer": {"material": {"_Color": "#FF0000"}}}}}})");

    EXPECT_EQ(red->SharedMaterial()->MainColor(), Color::Hex(0xFF0000));
    // Checked after the red wall was spawned, so an override written into the model's shared
    // material would show here.
    EXPECT_EQ(plain->SharedMaterial()->MainColor(), kWhite);
    EXPECT_EQ(red->SharedMaterial()->MainTexture(), resources::Load<Texture>("kitchen/tiles"));
    EXPECT_EQ(red->GetMesh(), resources::Load<Mesh>("kitchen/room#Wall"));

    // The wall stands behind the table and faces the camera.
    const Geometry& wall = red->GetMesh()->GetGeometry();
    // Goes through the index list, so corners 0, 1 and 2 are the first triangle in its winding
    // order.
    const auto corner = [&wall](int i) { return wall.positions[wall.indices[i]]; };
    EXPECT_GT(red->WorldBounds().min.z, 0);
    // The winding has to agree with the stored normals. Corners (0, 0), (0, 1), (1, 1) give a
    // cross product of (0, 0, -1), which points at a viewer who looks along +z.
    EXPECT_TRUE(IsNear(Normalize(Cross(corner(1) - corner(0), corner(2) - corner(0))), -kForward));
    EXPECT_TRUE(IsNear(wall.normals[0], -kForward));
}

TEST_F(RendererTest, MistakesInTheDataAreNamed) {
    AddFile("Broken.glb", "glTF and nothing more");
    // Each scene comes with the word that the error message has to contain, so whoever wrote the
    // data can find the mistake.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"components": {"MeshRenderer": {"material": {"shader": "Toj"}}}})", "Toj"},
        {R"({"components": {"MeshRenderer": {"material": {"shader": "Toy", "_MainTex": "tilez"}}}})", "tilez"},
        {R"({"components": {"MeshRenderer": {"material": {"shader": "Toy", "blend": "Soft"}}}})", "Soft"},
        {R"({"components": {"MeshRenderer": {"mesh": "kitchen/room#Roof"}}})", "Roof"},
        {R"({"extends": "Broken"})", "Broken.glb"},
    };
    for (const auto& [json, culprit] : mistakes) {
        try {
            Spawn(json);
            // Reached only if Spawn accepted the scene. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << json;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(culprit), std::string::npos) << error.what();
        }
    }
    // Two positions allow the indices 0 and 1, so 2 is out of range. This mesh comes from code and
    // not from data, hence the other type of exception.
    EXPECT_THROW(Mesh({.positions = {{}, {}}, .indices = {0, 1, 2}}), std::invalid_argument);
}

TEST(MeshTest, AMeshThatLetsGoOfItsGeometryReadsItAgainOnlyWhenNeededAndKeepsItIfReadAfterDrawing) {
    // A start at index 3 splits the six indices into two sub-meshes of three, and the second
    // begins with vertex 2.
    const Geometry triangle{
        .positions = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}, .indices = {0, 1, 2, 2, 1, 0}, .subMeshStarts = {3}};
    int reads = 0;
    Mesh mesh(triangle);
    mesh.Unload([&] {
        ++reads;
        return triangle;
    });
    // Count, bounds and ranges are answered from what the mesh keeps after Unload, without calling
    // the reader.
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.LocalBounds().max, Vec3(1, 2, 0));
    EXPECT_EQ(mesh.SubMeshRange(1), (std::pair<std::size_t, std::size_t>(3, 3)));
    EXPECT_EQ(reads, 0);

    // The first look at the indices calls the reader once, and the positions after it come from
    // that same read.
    EXPECT_EQ(mesh.SubMesh(1)[0], 2U);
    EXPECT_EQ(mesh.GetGeometry().positions, triangle.positions);
    mesh.UnloadUnused();  // As a device does once it has its copy.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(mesh.GetGeometry().indices, triangle.indices);
    mesh.UnloadUnused();  // Something reads it after drawing, so it stays.
    mesh.GetGeometry();
    EXPECT_EQ(reads, 2);

    // New geometry replaces what the reader stands for. Asking the reader again would bring the
    // old triangle back.
    mesh.SetGeometry({});
    mesh.UnloadUnused();
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(reads, 2);
}

TEST_F(RendererTest, BlendShapesApplyBeforeBonesInTheRenderersOwnSpace) {
    const Ref<Object> rig = Spawn(R"({"position": [10, 0, 0], "components": {"SkinnedMeshRenderer": {
        "bones": ["Root", "Arm"]}}, "children": {"Root": {}, "Arm": {"position": [1, 0, 0]}}})");
    const Ref<SkinnedMeshRenderer> renderer = rig->GetComponent<SkinnedMeshRenderer>();
    // The first vertex hangs on Arm alone, the second half on Root and half on Arm. Arm's bind
    // pose takes away its rest position of (1, 0, 0), so at rest both vertices stay at x = 2, not
    // at 12, as the pose leaves out the rig's own position.
    renderer->SetMesh(std::make_shared<Mesh>(Geometry{.positions = {{2, 0, 0}, {2, 0, 0}},
                                                      .skin = {{{1}, {1, 0, 0, 0}}, {{0, 1}, {0.5f, 0.5f, 0, 0}}},
                                                      .bindPoses = {Mat4(1), Compose({-1, 0, 0})},
                                                      .blendShapes = {{"Reach", {{0, {2, 0, 0}}}}}}));
    EXPECT_TRUE(IsNear(renderer->Pose().positions[0], Vec3(2, 0, 0)));

    rig->FindChild("Arm")->transform().SetLocalRotation(FromEuler({0, 0, 90}));
    // Arm turns the vertex from (2, 0) to (1, 1), Root leaves it at (2, 0), and the mean is (1.5,
    // 0.5).
    EXPECT_TRUE(IsNear(renderer->Pose().positions[1], Vec3(1.5f, 0.5f, 0)));
    renderer->SetBlendShapeWeight("Reach", 0.5f);
    renderer->SetBlendShapeWeight("Missing", 1);
    // Half of Reach moves the vertex to (3, 0), which is 2 from the arm's joint, and the turn
    // takes it to (1, 2). Applied after the bones, the shape would give (2, 1) instead.
    EXPECT_TRUE(IsNear(renderer->Pose().positions[0], Vec3(1, 2, 0)));
    // At rest every vertex has y = 0, so the bounds must follow the pose.
    EXPECT_GE(renderer->WorldBounds().max.y, 2 - 1e-4f);
}

}  // namespace
