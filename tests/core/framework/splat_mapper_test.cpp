#include "core/framework/splat/splat_mapper.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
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
    EXPECT_TRUE(IsNear(map.At(16, 48), {1, 0, 0, 1}, 12));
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
    EXPECT_EQ(Counted<Texture>::LiveCount(), textures);
}
