/*
 * Paints stamps into a splat map and reads the pixels back, first through SplatMapper itself and
 * then through the SplatMap component in a spawned scene. The painted texture is reached through
 * the material's "_Splat" slot, which ties painter and surface together. Init has to come before
 * any stamp, and Dispose has to release the map.
 */
#include "core/framework/splat/splat_mapper.h"

#include "engine/device/screen.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "tests/support/drawing_test.h"

using namespace engine;
using namespace game;

using SplatMapperTest = DrawingTest;

TEST_F(SplatMapperTest, StampsLandWhereAskedAndChannelsKeepEachOthersPaint) {
    const auto material = std::make_shared<Material>();
    SplatMapper painter;
    painter.Init({64, 64}, material, nullptr);
    painter.SplatAtCoordinate({0.25f, 0.75f}, {1, 0, 0, 0}, 4);
    painter.SplatAtCoordinate({0.25f, 0.75f}, {0, 0, 0, 1}, 4);

    const Image map = material->GetTexture("_Splat")->ReadPixels();
    // On a 64 pixel map 0.25 and 0.75 fall on 16 and 48. Red from the first stamp and alpha from
    // the second must both be there, so a stamp may not overwrite the other channels.
    EXPECT_TRUE(IsNear(map.At(16, 48), {1, 0, 0, 1}, 12));
    // The stamp would land here if the vertical axis were flipped.
    EXPECT_TRUE(IsNear(map.At(16, 16), kClear));
    EXPECT_TRUE(IsNear(map.At(29, 48), kClear));
}

TEST_F(SplatMapperTest, StartingAgainGivesABlankMapAndKeepsNoOldOne) {
    const auto material = std::make_shared<Material>();
    SplatMapper painter;
    painter.Init(material, nullptr);
    painter.SplatAtCoordinate({0.5f, 0.5f}, kWhite, 1);
    const int textures = Counted<Texture>::LiveCount();
    painter.Dispose();
    painter.Dispose();
    EXPECT_TRUE(IsNear(painter.Init(material, nullptr)->ReadPixels().At(256, 256), kClear));
    // The count was taken with one map alive, so it only matches if the first map's textures went
    // before the second was made. The second Dispose has nothing left to release and must do no
    // harm.
    EXPECT_EQ(Counted<Texture>::LiveCount(), textures);
}

TEST_F(SplatMapperTest, TheSnowPrototypeLeavesARedTrailInAFloatMap) {
    const Ref<Object> snow = Spawn(R"({
        "components": { "MeshRenderer": { "material": { "shader": "Unlit" } }, "MeshCollider": {},
                        "SplatMap": { "_Camera": "Eye", "_DrawShader": "Unlit/SplatMap" } },
        "children": { "Eye": { "position": [0.25, 0.75, -5], "components": { "Camera": {} } } } })");
    // A unit square whose texture coordinates equal its x and y, so a hit point can be read
    // directly as a place on the map.
    snow->GetComponent<MeshCollider>()->SetMesh(
        std::make_shared<Mesh>(Geometry{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                        .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                        .indices = {0, 1, 2, 0, 2, 3}}));
    // The middle of the screen looks straight along the camera's axis and meets the square at
    // 0.25, 0.75. On the map that is pixel 256, 768, as 0.25 and 0.75 of 1024.
    Press(Vec2(screen::Size()) / 2.0f);

    const auto map =
        std::static_pointer_cast<RenderTexture>(snow->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_Splat"));
    EXPECT_EQ(map->GetFormat(), RenderTexture::Format::Floats);
    const Image trail = map->ReadPixels();
    EXPECT_TRUE(IsNear(trail.At(256, 768), {1, 0, 0, 1}, 12));
    EXPECT_TRUE(IsNear(trail.At(768, 256), kClear));
}
