/*
 * Draws small canvases and checks the result by its pixels and its cost in draw calls and
 * triangles. Most tests put their pictures on a white ground, so that whatever is not white was
 * drawn by them. Count and Cost each capture a new picture, so they see changes made just before.
 * The canvas is 200 by 400 pixels with its middle at (100, 200) and y pointing up.
 */
#include "tests/support/drawing_test.h"

#include "engine/gui/button.h"
#include "engine/gui/picture.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
// Ends in a comma so that more children can follow. Coming first, it lies beneath them.
constexpr std::string_view kGround = R"("Ground": {"components": {"Picture": {"opaque": true}}}, )";

bool IsAlike(Pixel pixel, const Color& color) {
    // Allows a difference of about 15 of 255 levels in one channel, enough for rounding but not
    // for a soft edge.
    return Distance(pixel.ToColor().ToVector(), color.ToVector()) < 0.06f;
}

class GuiDrawingTest : public WithCanvas<DrawingTest> {
protected:
    void ShowOnWhite(const std::string& children) { Show(std::string(kGround) + children); }

    /// How many pixels have that colour.
    int Count(const Color& color) const {
        const Image picture = Capture();
        return std::ranges::count_if(picture.Pixels(), [&color](Pixel pixel) { return IsAlike(pixel, color); });
    }

    DrawStatistics Cost() const {
        // Draws first, so that the statistics belong to the present state of the canvas.
        Capture();
        return Service<RenderDevice>().Statistics();
    }
};

TEST_F(GuiDrawingTest, FillsAndMasksCoverTheRightPart) {
    // The square covers x 50 to 150 and y 150 to 250, so its 10000 pixels times the fill amount
    // give the area. Filling right by 0.3 ends at x = 80, between the points 60 and 90. Turns
    // start at the top: 0.375 clockwise is 135 degrees. The mask's radius exceeds half the side,
    // which leaves a circle of about pi * 50 * 50 = 7854.
    const struct {
        std::string fields, extra;
        int area;
        IVec2 inside, outside;
    } cases[] = {
        {R"("fill": "Right", "fillAmount": 0.3)", "", 3000, {60, 200}, {90, 200}},
        {R"("fill": "Down", "fillAmount": 0.3)", "", 3000, {100, 240}, {100, 210}},
        {R"("fill": "Clockwise", "fillAmount": 0.375)", "", 3750, {140, 190}, {110, 160}},
        {R"("fill": "Anticlockwise", "fillAmount": 0.75)", "", 7500, {110, 160}, {110, 210}},
        {R"("fill": "None")", R"(, "ClipMask": {"cornerRadius": 99})", 7800, {147, 200}, {145, 245}},
    };
    for (const auto& [fields, extra, area, inside, outside] : cases) {
        // The brace after fields closes the Picture, so that extra can add a second component
        // beside it.
        ShowOnWhite(R"("A": {"components": {"RectTransform": {"size": 100}, "Picture": {"color": "#FF0000", )" +
                    fields + "}" + extra + "}}");
        EXPECT_NEAR(Count(kRed), area, 100) << fields;
        EXPECT_TRUE(IsNear(Capture().At(inside.x, inside.y), kRed)) << fields;
        EXPECT_TRUE(IsNear(Capture().At(outside.x, outside.y), kWhite)) << fields;
    }
}

TEST_F(GuiDrawingTest, AShortBarKeepsItsRoundEnd) {
    // Half of 200 ends the fill at x = 100. Near that end the bar is black in the middle but white
    // at the corner, where a straight cut would have left it black.
    ShowOnWhite(R"("Bar": {"components": {"RectTransform": {"size": [200, 48]},
        "Picture": {"sprite": "interface/bar_fill_pink", "color": "#000000", "fill": "Right", "fillAmount": 0.5}}})");
    const Image picture = Capture();
    EXPECT_TRUE(IsNear(picture.At(95, 200), kBlack));
    EXPECT_TRUE(IsNear(picture.At(70, 220), kBlack));
    EXPECT_TRUE(IsNear(picture.At(95, 220), kWhite));
}

TEST_F(GuiDrawingTest, SkippingClearAndFlatPartsDoesNotShow) {
    for (const std::string sprite : {"panel", "ring", "polaroid"}) {
        // The odd size at scale 0.3 puts the seams between parts off whole pixels, and the
        // half-clear colour would show any overlap or gap.
        ShowOnWhite(R"("A": {"scale": 0.3, "components": {"RectTransform": {"size": [613, 1007]},
                             "Picture": {"color": "#80C0FFC0", "sprite": "interface/)" +
                    sprite + R"("}}})");
        const Image patched = Capture();
        const int triangles = Cost().triangles;
        // With this material the sprite is drawn whole, as the picture to compare with.
        Get<Picture>("A").SetMaterial(Material::WithShader("Sprite"));
        const Image whole = Capture();
        // Proves that the first picture really was made of more parts; otherwise both would be
        // alike for no reason.
        EXPECT_LT(Cost().triangles, triangles) << sprite;
        EXPECT_TRUE(std::ranges::equal(patched.Pixels(), whole.Pixels(), [](Pixel a, Pixel b) {
            return IsAlike(a, b.ToColor());
        })) << sprite;
    }
}

TEST_F(GuiDrawingTest, LettersAreSharpAtAnyScaleAndWearTheirOutline) {
    for (const std::string text : {"O", "国"}) {
        ShowOnWhite(R"("A": {"components": {"Label": {"size": 40, "color": "#FF0000", "outline": 0.1, "text": ")" +
                    text + R"("}}})");
        const int small = Count(kRed);
        // Four times the scale means 16 times the area. Sharp letters gain even more pure red,
        // since their soft rims take up a smaller share; a stretched small image would not.
        Named("A").transform().SetLocalScale(Vec3(4));
        const int red = Count(kRed), black = Count(kBlack);
        // Pixels that are none of the three colours are blends at the edges.
        const int soft = 200 * 400 - Count(kWhite) - red - black;
        EXPECT_GT(small, 100) << text;
        EXPECT_GT(red, 16 * small) << text;
        EXPECT_GT(black, red / 2) << text;
        EXPECT_LT(soft, red / 3) << text;
    }
}

TEST_F(GuiDrawingTest, AButtonSquashesAndGreysWhileTheGameIsPaused) {
    ShowOnWhite(R"("A": {"components": {"RectTransform": {"size": 100}, "Picture": {"color": "#FF0000"},
                                        "Button": {}}})");
    // Both effects must run on real time, as game time stands still from here on.
    time::SetScale(0);
    Press({100, 200});
    Step(20);
    // Below 9000 of 10000 pixels, so the sides have shrunk by at least five in a hundred.
    EXPECT_LT(Count(kRed), 9000);
    Release();
    Step(90);
    EXPECT_EQ(Count(kRed), 10000);

    Get<Button>("A").SetInteractable(false);
    Step(20);
    const Pixel greyed = Capture().At(100, 200);
    // The picture is pure red, so red and green this close together mean that it has turned grey.
    EXPECT_LT(std::abs(greyed.r - greyed.g), 20);
}

TEST_F(GuiDrawingTest, BatchingSavesDrawsAndKeepsTheOrder) {
    ShowOnWhite(R"("Grid": {"components": {"GridLayout": {"cellSize": 50}}, "children": {"Cell": {
        "components": {"RectTransform": {}, "Picture": {"sprite": "interface/circle", "color": "#0000FF"}},
        "children": {"Number": {"components": {"Label": {"text": "8", "size": 30, "color": "#FF0000"}}}}}}},
        "Lid": {"active": false, "components": {"Picture": {"sprite": "interface/circle"}}, "scale": 2})");
    Step();
    const int drawsForOne = Cost().drawCalls;
    // Twenty cells of 50 fill four columns and five rows, so no cell covers another.
    for (int i = 0; i < 19; ++i) Instantiate(Named("Cell"), Named("Grid"));
    Step();
    // All discs have to go in one draw and all numbers in another, although the tree alternates
    // between them.
    EXPECT_EQ(Cost().drawCalls, drawsForOne);
    EXPECT_GT(Count(kRed), 0);

    Named("Lid").SetActive(true);
    EXPECT_EQ(Count(kRed), 0) << "the lid shares the cells' texture, but lies over their numbers";
}

TEST_F(GuiDrawingTest, BatchingLooksPastClearMarginsAndReordersWhatDoesNotTouch) {
    // Each cell: a disc, a picture of its own, a mark whose clear margin reaches over the neighbours' discs, and a
    // number over all of them.
    const std::string owns[] = {"glow", "glyph_avatar", "glyph_back", "glyph_camera", "glyph_check", "glyph_gift"};
    // In cells of 50, a mark of 64 reaches 7 pixels into its neighbours and one of 120 reaches 35,
    // too far for the draws to be reordered.
    const struct {
        int markSize;
        bool isBatched;
    } cases[] = {{64, true}, {120, false}};
    for (const auto [markSize, isBatched] : cases) {
        // Aligned to the top left, the first cell stays where it is when others join, which the
        // comparison of pixels below needs.
        ShowOnWhite(R"("Grid": {"components": {"GridLayout": {"cellSize": 50, "alignment": "topLeft"}}, "children": {
            "Cell": {"components": {"RectTransform": {}, "Picture": {"sprite": "interface/circle", "color": "#0000FF"}},
            "children": {
                "Own": {"components": {"RectTransform": {"size": 20}, "Picture": {"sprite": "interface/glow"}}},
                "Mark": {"components": {"RectTransform": {"size": )" +
                    std::to_string(markSize) + R"(}, "Picture": {"sprite": "interface/glyph_close"}}},
                "Number": {"components": {"Label": {"text": "8", "size": 30, "color": "#FF0000"}}}}}}})");
        Step();
        const int drawsForOne = Cost().drawCalls;
        const Image one = Capture();
        const int redInOne = Count(kRed);
        // Skips the glow, which the first cell already wears, so five copies make six cells with a
        // different picture each.
        for (const std::string& own : std::span(owns).subspan(1)) {
            Instantiate(Named("Cell"), Named("Grid"))
                ->Child(0)
                .GetComponent<Picture>()
                ->SetSprite(Sprite::Import("interface/" + own));
        }
        Step();
        const Image many = Capture();
        EXPECT_GE(Count(kRed), 6 * redInOne - 10) << "every number shows, " << markSize;
        if (!isBatched) {
            EXPECT_GT(Cost().drawCalls, drawsForOne + 10) << markSize;
            continue;
        }
        EXPECT_EQ(Cost().drawCalls, drawsForOne + 5) << "one more for each picture of its own";
        for (std::size_t i = 0; i < one.Pixels().size(); ++i) {
            // White is where the single cell drew nothing and where the other cells may now be.
            if (one.Pixels()[i] == Pixel::From(kWhite)) continue;
            ASSERT_EQ(one.Pixels()[i], many.Pixels()[i]) << i;
        }
    }
}

TEST_F(GuiDrawingTest, NothingIsDrawnBehindWhatCoversTheScreen) {
    Spawn(R"({"extends": "Kitchen/Room", "children": {"Eye": {
        "position": [0, 12, -14], "lookAt": [0, 0, 0], "components": {"Camera": {}}}}})");
    ShowOnWhite(R"("Cover": {"components": {"Picture": {"opaque": true, "color": "#FF0000"}}})");
    // Two triangles are the cover's own rectangle; neither the ground nor the room may add any.
    EXPECT_EQ(Cost().triangles, 2);

    // The ground would hide the room by itself, so it has to go before the cover is moved. Five
    // pixels aside, the cover leaves a strip through which the room shows.
    Named("Ground").SetActive(false);
    RectOf("Cover").SetAnchoredPosition({0, 5});
    EXPECT_GT(Cost().triangles, 100);

    RectOf("Cover").SetAnchoredPosition({});
    // A colour that lets light through outweighs the "opaque" field, so the room has to be drawn
    // again.
    Get<Picture>("Cover").SetColor(kRed.WithAlpha(0.9f));
    EXPECT_GT(Cost().triangles, 100);
}

TEST_F(GuiDrawingTest, TheSceneLeavesOutWhatAnOpaquePanelHides) {
    Spawn(R"({"extends": "Kitchen/Room", "children": {"Eye": {
        "position": [0, 12, -14], "lookAt": [0, 0, 0], "components": {"Camera": {}}}}})");
    // Shown without the white ground, which would hide the whole room. The panel leaves a border
    // of the scene in view.
    Show(R"("Panel": {"components": {"RectTransform": {"size": [180, 300]}, "Picture": {"color": "#FF0000"}}})");
    const Image hiding = Capture();
    const int drawsHiding = Cost().drawCalls;

    // Looks the same but no longer counts as opaque, so the scene is drawn in full. The equal
    // pictures prove that nothing visible had been left out.
    Get<Picture>("Panel").SetColor(kRed.WithAlpha(0.999f));
    EXPECT_GT(Cost().drawCalls, drawsHiding) << "all but opaque";
    EXPECT_TRUE(std::ranges::equal(hiding.Pixels(), Capture().Pixels(),
                                   [](Pixel a, Pixel b) { return IsAlike(a, b.ToColor()); }));

    // The colour goes back first, so that the turn alone explains the extra draws.
    Get<Picture>("Panel").SetColor(kRed);
    Named("Panel").transform().RotateLocal({0, 0, 1});
    EXPECT_GT(Cost().drawCalls, drawsHiding) << "turned";
}

}  // namespace
}  // namespace engine
