/*
 * Checks where rectangles end up, in screen pixels, on a canvas of 200 by 400 units. A test builds
 * its interface from JSON with Show, looks objects up by name and compares their rectangles,
 * usually after a Step has let the layouts run. Two paths are kept apart: changes to a
 * RectTransform must be visible at once, while rows, columns, grids and fitters settle in a frame
 * or in a direct call of LayOut. Boxes writes the list of children that the line and grid tests
 * share.
 */
#include "engine/gui/layout/layout.h"

#include "engine/base/faults.h"
#include "engine/gui/label.h"
#include "tests/engine/gui/gui_test.h"

namespace engine {
namespace {

using GuiLayoutTest = WithCanvas<WorldTest>;

/// Children named A, B, C and so on.
std::string Boxes(const std::vector<std::string>& sizes) {
    // Each size is pasted in as raw JSON, so "[20, 10]" and "99" are both valid. The result brings
    // its own "children" key and has to be joined to the parent's other fields with a comma.
    std::string children;
    for (char name = 'A'; const std::string& size : sizes) {
        children += std::string(name == 'A' ? "\"" : ", \"") + name;
        children += R"(": {"components": {"RectTransform": {"size": )" + size + "}}}";
        ++name;
    }
    return R"("children": {)" + children + "}";
}

TEST_F(GuiLayoutTest, AnchorsFollowTheScreen) {
    // Corner's centre is 30 left of and 20 below the top right corner, at (170, 380), so its left
    // bottom is (150, 370). Footer stretches between margins: 200 - 10 - 30 leaves a width of 160.
    // It is inactive and below a plain object, yet must be placed too.
    Show(R"(
        "Corner": {"components": {"RectTransform": {"anchor": "topRight", "position": [-30, -20], "size": [40, 20]}}},
        "Plain": {"children": {"Footer": {"active": false, "components": {"RectTransform": {
            "anchor": "bottomEdge", "pivot": [0.5, 0], "margin": [10, 5, 30, -5], "size": [0, 50]}}}}})");
    EXPECT_TRUE(IsAt("Corner", {150, 370, 40, 20}));
    EXPECT_TRUE(IsAt("Footer", {10, 5, 160, 50}));

    // The scale is the smaller of 400 / 200 and 1000 / 400, so 2, and the canvas becomes 200 by
    // 500 units. Corner's centre is then at (170, 480) units, or (340, 960) pixels.
    screen::SetSize({400, 1000});  // Taller, and twice as fine.
    Step();
    EXPECT_TRUE(IsAt("Corner", {300, 940, 80, 40}));
    EXPECT_TRUE(IsAt("Footer", {20, 10, 320, 100}));

    // Height limits the scale to 1 here, and the canvas widens to 300 units. Corner keeps its size
    // and follows the right edge.
    screen::SetSize({300, 400});  // Wider.
    Step();
    EXPECT_TRUE(IsAt("Corner", {250, 370, 40, 20}));

    EXPECT_THROW(Show(R"("A": {"components": {"RectTransform": {"anchor": "up"}}})"), DataError);
}

TEST_F(GuiLayoutTest, TransformAndRectangleAgreeAtOnce) {
    Show(R"(
        "Box": {"components": {"RectTransform": {"size": 100}}, "children": {
            "Dot": {"components": {"RectTransform": {"anchor": "right", "size": 10}}}}},
        "Other": {"components": {"RectTransform": {"anchor": "bottomLeft", "pivot": 0, "size": 40}}})");
    RectTransform& dot = RectOf("Dot");
    // No Step comes between the change and the check. Box is centred on x = 100, so a width of 160
    // puts its right edge, and Dot with it, at 180.
    RectOf("Box").SetWidth(160);
    EXPECT_TRUE(IsNear(dot.transform().Position(), {180, 200, 0}));

    // Moving the transform rewrites the anchored position: 150 - 180 = -30. That offset then
    // survives the next change of width, 150 - 30 = 120.
    dot.transform().SetPosition({150, 230, 0});
    EXPECT_TRUE(IsNear(dot.AnchoredPosition(), {-30, 30}));
    RectOf("Box").SetWidth(100);
    EXPECT_TRUE(IsNear(dot.transform().Position(), {120, 230, 0}));

    // A plain SetParent keeps the place on screen and recomputes the offset. The middle of Other's
    // right edge is (40, 20), so (120, 230) becomes (80, 210).
    dot.object().SetParent(Named("Other"));
    Step();
    EXPECT_TRUE(IsNear(dot.transform().Position(), {120, 230, 0}));
    EXPECT_TRUE(IsNear(dot.AnchoredPosition(), {80, 210}));

    dot.SetAnchoredPosition({});
    // With false the offset is kept instead of the place, so a zero offset lands on Box's right
    // edge at (150, 200).
    dot.object().SetParent(Named("Box"), false);
    Step();
    EXPECT_TRUE(IsNear(dot.transform().Position(), {150, 200, 0}));
}

TEST_F(GuiLayoutTest, LinesPlaceTheirActiveChildren) {
    // The expected places are the left bottom corners of A and C. In the first row 20 + 10 + 40 =
    // 70 is centred in 200, so A starts at 65 and C at 65 + 20 + 10 = 95.
    const struct {
        std::string layout;
        Vec2 first, last;
    } cases[] = {
        {R"("RowLayout": {"spacing": 10})", {65, 195}, {95, 190}},
        {R"("RowLayout": {"alignment": "topLeft", "padding": [5, 0, 0, 7]})", {5, 383}, {25, 373}},
        {R"("RowLayout": {"spreads": true, "alignment": "bottom"})", {0, 0}, {160, 0}},
        {R"("ColumnLayout": {"spacing": 10, "alignment": "topRight"})", {180, 390}, {160, 360}},
    };
    for (const auto& [layout, first, last] : cases) {
        Show(R"("Line": {"components": {)" + layout + "}, " + Boxes({"[20, 10]", "99", "[40, 20]"}) + "}");
        // B's 99 units would shift both neighbours if an inactive child still took up room or
        // spacing.
        Named("B").SetActive(false);
        Step();
        EXPECT_TRUE(IsAt("A", {first, 20, 10})) << layout;
        EXPECT_TRUE(IsAt("C", {last, 40, 20})) << layout;
    }
}

TEST_F(GuiLayoutTest, GridFillsRowsAndGrowsDownwards) {
    Show(R"("Grid": {"components": {
        "RectTransform": {"anchor": "topEdge", "pivot": [0.5, 1]},
        "GridLayout": {"cellSize": [60, 40], "spacing": 10, "alignment": "top"},
        "ContentFitter": {"height": true}}, )" +
         Boxes({"0", "0", "0", "0"}) + "}");
    // Three cells and two gaps fill the width exactly, 3 * 60 + 2 * 10 = 200, so D begins a second
    // row and is centred there at 70. The fitter makes the grid 40 + 10 + 40 = 90 high, and the
    // pivot at the top makes it grow downwards from 400.
    LayOut(Named("Grid"));
    EXPECT_TRUE(IsAt("Grid", {0, 310, 200, 90}));
    EXPECT_TRUE(IsAt("C", {140, 360, 60, 40}));
    EXPECT_TRUE(IsAt("D", {70, 310, 60, 40}));

    Named("D").SetActive(false);
    Step();
    EXPECT_TRUE(IsAt("Grid", {0, 360, 200, 40}));
}

TEST_F(GuiLayoutTest, ABubbleGrowsWithItsTextInOneFrame) {
    Show(R"("Bubble": {
        "components": {"RectTransform": {}, "ColumnLayout": {"padding": 5},
                       "ContentFitter": {"width": true, "height": true}},
        "children": {
            "Tail": {"components": {"RectTransform": {"size": 300}, "IgnoreLayout": {}}},
            "Words": {"components": {"RectTransform": {}, "Label": {"text": "Hello you", "size": 20},
                                     "ContentFitter": {"width": true, "height": true, "maxSize": [120, 999]}}}}})");
    Step();
    // The bubble is its text plus 5 of padding on each side, with 24 for one line. Tail, at 300,
    // would dominate if IgnoreLayout did not take it out of the sum.
    EXPECT_TRUE(IsNear(RectOf("Bubble").Size(), {Get<Label>("Words").PreferredWidth() + 10, 24 + 10}, 0.01f));

    Get<Label>("Words").SetText("Hello you, hello again");
    Step();
    // The text now reaches its maximum width of 120 and wraps to two lines, 48 high. One Step must
    // settle the inner fitter before the outer one, or the bubble would be sized from the old
    // text.
    EXPECT_TRUE(IsAt("Bubble", {35, 171, 130, 58}));
    EXPECT_TRUE(IsAt("Words", {40, 176, 120, 48}));
}

}  // namespace
}  // namespace engine
